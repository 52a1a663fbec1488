// The web page's figures, in the system's Chromium (headless), the page
// served by scripts/serve-web.py as `./web.sh --serve` serves it, on its
// real clock (no test mode):
//
//   node bench/web_bench.mjs SITE_DIR [--quick] [--label TEXT]
//
// - page CPU per typed key: the on-CPU time of every thread of the page's
//   renderer and of the GPU process (schedstat), over 60 digits and 60
//   Backspaces typed 40 ms apart at a prompt, less the same time idle at
//   that prompt, less the same for the keys typed into an empty page (what
//   the browser and the driver cost for a key), per key; beside it a page
//   that only writes each key into a paragraph (what a frame costs); and
//   the same keys counted as the renderer's main-thread tasks (DevTools'
//   TaskDuration in thread time), less those of a key to an empty page;
// - idle CPU at the menus over 10 s from 12 s after the last key (the
//   cursor blinks for 10 s after a key), beside a page that only writes
//   the time into its text once a second (the peer);
// - navigation to the first frame drawn (the first putImageData, by the
//   page's clock, which starts at navigation), a new browser context each;
// - 10,000 keys dispatched at once at the menu (the first key of a
//   selection and Backspace, alternately): the longest time without an
//   animation frame, and until every key is handled and drawn.
//
// Prints the rows of bench/README.md's table: figure, goal, median
// [min-max] of 5 runs (--quick: 2), peer, ratio.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { chromium } from '../tests/web/node_modules/playwright-core/index.mjs';

const argv = process.argv.slice(2);
const siteDir = path.resolve(argv.find((argument) => !argument.startsWith('--')) || 'build/web');
const quick = argv.includes('--quick');
const labelAt = argv.indexOf('--label');
const label = labelAt >= 0 ? ` (${argv[labelAt + 1]})` : '';
const runs = quick ? 2 : 5;
// WEB_BENCH_ONLY=key, idle, first or storm measures only those figures.
const only = process.env.WEB_BENCH_ONLY;
const measuring = (group) => !only || only.split(',').includes(group);
const repoDir = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');

async function startServer() {
  const server = spawn('python3', [path.join(repoDir, 'scripts', 'serve-web.py'), '--quiet', '--port',
                                   '0', siteDir], { stdio: ['ignore', 'pipe', 'inherit'] });
  let said = '';
  const base = await new Promise((resolve) => {
    server.stdout.on('data', (data) => {
      said += String(data);
      const address = said.match(/http:\/\/127\.0\.0\.1:\d+/);
      if (address) resolve(address[0]);
    });
  });
  return { base, stop: () => server.kill() };
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('which', ['chromium']).toString().trim();
}

// Nanoseconds on the CPU of every thread of the browser's renderer and GPU
// processes, from /proc/PID/task/*/schedstat; `.main` those of the
// renderers' main threads (where the page's script, style, layout and paint
// run; the thread keeps the process's name).
function pageCpuNs(browserPid) {
  let total = 0;
  let main = 0;
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    let stat;
    let command;
    try {
      stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      command = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
    } catch (error) {
      continue;
    }
    const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    if (!/--type=(renderer|gpu-process)/.test(command) || !descends(Number(pid), parent, browserPid)) {
      continue;
    }
    const renderer = command.includes('--type=renderer');
    for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
      try {
        const ns = Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]);
        total += ns;
        if (renderer && task === pid) main += ns;
      } catch (error) {
        // a thread that just ended
      }
    }
  }
  return { total, main };
}
const cpuSince = (before, after) => ({ total: after.total - before.total, main: after.main - before.main });

function descends(pid, parent, ancestor) {
  for (let hops = 0; hops < 6 && parent > 1; ++hops) {
    if (parent === ancestor) return true;
    try {
      const stat = fs.readFileSync(`/proc/${parent}/stat`, 'utf8');
      parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    } catch (error) {
      return false;
    }
  }
  return false;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function summary(values, digits, unit) {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted[Math.floor((sorted.length - 1) / 2)] +
                 (sorted.length % 2 === 0 ? (sorted[sorted.length / 2] - sorted[sorted.length / 2 - 1]) / 2 : 0);
  const text = (value) => value.toFixed(digits);
  return { median, text: sorted.length > 1 ? `${text(median)} [${text(sorted[0])}–${text(sorted.at(-1))}]${unit}`
                                          : `${text(median)}${unit}` };
}

// A page at a real-clock visit of the display setting, past the opening
// (each pause ended by a key) at the menu.
async function atMenu(browser, base, display) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  await page.goto(`${base}/index.html?display=${display}`);
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 30000 });
  // Each pause ended by a Space, which the menu's selection ignores.
  for (let i = 0; i < 3; ++i) {
    await sleep(1500);
    await page.keyboard.press('Space');
  }
  await sleep(1500);
  return { context, page };
}

// The seconds of CPU the renderer's main thread spent in tasks for the page
// so far (DevTools' TaskDuration, counted in thread time): script, style,
// layout, paint and the commit of each frame.
async function mainThreadTaskS(session) {
  const { metrics } = await session.send('Performance.getMetrics');
  return metrics.find((metric) => metric.name === 'TaskDuration').value;
}

// The CPU that typing the keys 40 ms apart costs beyond being idle as long.
async function typingCpuNs(page, keys, browserPid) {
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable', { timeDomain: 'threadTicks' });
  const began = process.hrtime.bigint();
  const before = pageCpuNs(browserPid);
  const tasksBefore = await mainThreadTaskS(session);
  for (const key of keys) {
    await page.keyboard.press(key);
    await sleep(40);
  }
  await sleep(200);
  const typing = cpuSince(before, pageCpuNs(browserPid));
  const typingTasksS = (await mainThreadTaskS(session)) - tasksBefore;
  const tookNs = Number(process.hrtime.bigint() - began);
  const idleBefore = pageCpuNs(browserPid);
  const idleTasksBefore = await mainThreadTaskS(session);
  await sleep(tookNs / 1e6);
  const idle = cpuSince(idleBefore, pageCpuNs(browserPid));
  const idleTasksS = (await mainThreadTaskS(session)) - idleTasksBefore;
  await session.detach();
  return { net: typing.total - idle.total, netMain: typing.main - idle.main,
           netTasksNs: (typingTasksS - idleTasksS) * 1e9, idlePercent: (idle.total / tookNs) * 100 };
}

async function cpuPerKey(browser, base, browserPid) {
  const keys = [...'123456789012345678901234567890123456789012345678901234567890',
                ...Array(60).fill('Backspace')];
  // The same keys into a page that does nothing with them: what the
  // browser and the driver cost for a key, left out of the figure.
  const blank = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const empty = await blank.newPage();
  await empty.setContent('<p>nothing</p>');
  await sleep(1000);
  const floor = await typingCpuNs(empty, keys, browserPid);
  // And into a page that only writes each key into a paragraph: what any
  // visible change a key makes costs the browser (a frame).
  await empty.setContent('<p id="typed">&nbsp;</p><script>document.addEventListener("keydown", ' +
                         '(event) => { const typed = document.getElementById("typed"); ' +
                         'typed.textContent = event.key === "Backspace" ? typed.textContent.slice(0, -1) ' +
                         ': typed.textContent + event.key; });</script>');
  await sleep(1000);
  const echo = await typingCpuNs(empty, keys, browserPid);
  await blank.close();
  const { context, page } = await atMenu(browser, base, '2');
  for (const key of ['2', 'Enter']) await page.keyboard.press(key);
  await sleep(1500);
  const ours = await typingCpuNs(page, keys, browserPid);
  await context.close();
  return { perKeyMs: (ours.net - floor.net) / keys.length / 1e6,
           mainPerKeyMs: (ours.netMain - floor.netMain) / keys.length / 1e6,
           floorPerKeyMs: floor.net / keys.length / 1e6,
           echoPerKeyMs: (echo.net - floor.net) / keys.length / 1e6, idlePercent: ours.idlePercent,
           tasksPerKeyMs: (ours.netTasksNs - floor.netTasksNs) / keys.length / 1e6,
           echoTasksPerKeyMs: (echo.netTasksNs - floor.netTasksNs) / keys.length / 1e6 };
}

async function idleCpu(browser, base, browserPid, display) {
  let context;
  let page;
  if (display === null) {
    context = await browser.newContext();
    page = await context.newPage();
    await page.setContent(`<p id="clock"></p><script>
        setInterval(() => { document.getElementById('clock').textContent =
            new Date().toLocaleTimeString(); }, 1000);</script>`);
    await sleep(3000);
  } else {
    // Idle: 12 s after the last key, when the cursor has stopped blinking.
    ({ context, page } = await atMenu(browser, base, display));
    await sleep(12000);
  }
  const before = pageCpuNs(browserPid);
  await sleep(10000);
  const used = cpuSince(before, pageCpuNs(browserPid)).total;
  await context.close();
  return used / 1e8;  // per cent of a core over the 10 s
}

// The floor for the first frame: a page whose one deferred script puts one
// 640 x 400 picture on its canvas, from the same server's address.
const floorPage = '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>floor</title>' +
                  '<script src="floor.js" defer></script></head><body><canvas id="c" width="640" ' +
                  'height="400"></canvas></body></html>';
const floorScript = "document.getElementById('c').getContext('2d').putImageData(new ImageData(640, 400), 0, 0);";
async function firstFrame(browser, base, display) {
  const context = await browser.newContext();
  if (display === null) {
    await context.route('**/floor/*', (route) => route.fulfill(route.request().url().endsWith('.js')
        ? { contentType: 'text/javascript', body: floorScript } : { contentType: 'text/html', body: floorPage }));
  }
  const page = await context.newPage();
  await page.addInitScript(() => {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...given) {
      if (window.benchFirstPut === undefined) window.benchFirstPut = performance.now();
      return put.apply(this, given);
    };
  });
  await page.goto(display === null ? `${base}/floor/index.html` : `${base}/index.html?display=${display}`);
  const ms = await page.waitForFunction(() => window.benchFirstPut, null, { timeout: 30000 })
                       .then((value) => value.jsonValue());
  await context.close();
  return ms;
}

async function keyStorm(browser, base, display) {
  const { context, page } = await atMenu(browser, base, display);
  const storm = await page.evaluate(async () => {
    const began = performance.now();
    let last = began;
    let longest = 0;
    let dispatched = false;
    const drained = new Promise((resolve) => {
      const tick = () => {
        const now = performance.now();
        longest = Math.max(longest, now - last);
        last = now;
        const pending = Module.arcwinderKeys.length > 0 || Module.arcwinderFramePending;
        if (dispatched && !pending) resolve(now); else requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    });
    const target = document.activeElement || document;
    for (let i = 0; i < 10000; ++i) {
      const key = i % 2 === 0 ? '1' : 'Backspace';
      target.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
    }
    dispatched = true;
    const done = await drained;
    return { longest, total: done - began };
  });
  await context.close();
  return storm;
}

const server = await startServer();
const browser = await chromium.launch({
  executablePath: chromiumPath(),
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
// The browser is this process's child; its renderers and GPU process descend from it.
const browserPid = process.pid;
const row = (...cells) => console.log(`| ${cells.join(' | ')} |`);
try {
  const perKey = [];
  const mainPerKey = [];
  const floorPerKey = [];
  const echoPerKey = [];
  const promptIdle = [];
  const tasksPerKey = [];
  const echoTasksPerKey = [];
  for (let i = 0; i < (measuring('key') ? runs : 0); ++i) {
    const measured = await cpuPerKey(browser, server.base, browserPid);
    tasksPerKey.push(measured.tasksPerKeyMs);
    echoTasksPerKey.push(measured.echoTasksPerKeyMs);
    perKey.push(measured.perKeyMs);
    mainPerKey.push(measured.mainPerKeyMs);
    floorPerKey.push(measured.floorPerKeyMs);
    echoPerKey.push(measured.echoPerKeyMs);
    promptIdle.push(measured.idlePercent);
  }
  const key = summary(perKey, 2, ' ms');
  if (measuring('key')) {
    row(`web: page CPU per typed key, a prompt (inductance, setting 2)${label}`, '≤ 0.5 ms',
        `${key.text} ${key.median <= 0.5 ? '✓' : '✗ missed'}`,
        `of it the renderer's main thread ${summary(mainPerKey, 2, ' ms').text} (the rest its compositor ` +
        `and the GPU process); a page that only writes each key into a paragraph ` +
        `${summary(echoPerKey, 2, ' ms').text}; both beyond ${summary(floorPerKey, 2, ' ms').text} for a key to an ` +
        `empty page; idle at the ` +
        `prompt ${summary(promptIdle, 3, ' %').text} of a core`, `${(key.median / 0.5).toFixed(2)} × goal`);
    const tasks = summary(tasksPerKey, 2, ' ms');
    row(`web: the renderer's main-thread tasks per typed key, a prompt (setting 2)${label}`, '≤ 0.5 ms',
        `${tasks.text} ${tasks.median <= 0.5 ? '✓' : '✗ missed'}`,
        `a page that only writes each key into a paragraph ${summary(echoTasksPerKey, 2, ' ms').text}; ` +
        `both beyond a key to an empty page`, `${(tasks.median / 0.5).toFixed(2)} × goal`);
  }
  const peer = [];
  for (let i = 0; i < (measuring('idle') ? runs : 0); ++i) peer.push(await idleCpu(browser, server.base, browserPid, null));
  const peerSummary = summary(peer, 3, ' %');
  for (const [display, name] of measuring('idle') ? [['2', 'graphics menu (setting 2)'],
                                                     ['9', 'text menu (setting 9)']] : []) {
    const idle = [];
    for (let i = 0; i < runs; ++i) idle.push(await idleCpu(browser, server.base, browserPid, display));
    const ours = summary(idle, 3, ' %');
    const ratio = ours.median / peerSummary.median;
    row(`web: idle page CPU, ${name}${label}`, '≤ the clock page', `${ours.text} of a core ${ratio <= 1 ? '✓' : '✗ missed'}`,
        `clock page ${peerSummary.text}`, `${ratio.toFixed(2)} × clock page`);
  }
  const floorFrames = [];
  for (let i = 0; i < (measuring('first') ? runs : 0); ++i) floorFrames.push(await firstFrame(browser, server.base, null));
  for (const display of measuring('first') ? ['2', '9', '12'] : []) {
    const frames = [];
    for (let i = 0; i < runs; ++i) frames.push(await firstFrame(browser, server.base, display));
    const first = summary(frames, 1, ' ms');
    row(`web: navigation to the first frame, setting ${display}${label}`, '< 100 ms',
        `${first.text} ${first.median < 100 ? '✓' : '✗ missed'}`,
        `floor ${summary(floorFrames, 1, ' ms').text}: a page whose one deferred script draws its canvas`,
        `${(first.median / 100).toFixed(2)} × goal`);
  }
  for (const display of measuring('storm') ? ['2', '12', '9'] : []) {
    const longest = [];
    const total = [];
    for (let i = 0; i < runs; ++i) {
      const storm = await keyStorm(browser, server.base, display);
      longest.push(storm.longest);
      total.push(storm.total);
    }
    row(`web: 10,000 keys at once at the menu, setting ${display}${label}`, 'report: longest time without a frame',
        summary(longest, 0, ' ms').text, `all handled and drawn in ${summary(total, 0, ' ms').text}`, '–');
  }
} finally {
  await browser.close();
  server.stop();
}
