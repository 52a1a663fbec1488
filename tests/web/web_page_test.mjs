// Drives the web page in the system's Chromium, served by the page's own
// server (scripts/serve-web.py): compares what its canvas shows with the
// snapshot tool's picture of the same keys on the scripted back end (they
// must agree in every pixel outside the menu clock's cells), and checks the
// page around it: the display's fit to windows of several sizes and pixel
// ratios, a calculation on a phone's on-screen keys, the cursor, the keys
// the browser keeps, paste and copy, the text copy for screen readers, the
// page opening offline, what the server sends, the notices, embedding, and a
// storm of keys. Any console error on any page fails the run.
//
//   node web_page_test.mjs SITE_DIR SNAPSHOT_TOOL RUN_DIR OUT_DIR
//
// SITE_DIR holds the built page; RUN_DIR a native run directory with the
// data files; OUT_DIR receives the pictures of any case that differs.
// WEB_TEST_ONLY=TEXT runs only the checks whose names hold TEXT.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';

const [siteDir, snapshotTool, runDir, outDir] = process.argv.slice(2).map((p) => path.resolve(p));
if (process.argv.length < 6) {
  console.error('usage: node web_page_test.mjs SITE_DIR SNAPSHOT_TOOL RUN_DIR OUT_DIR');
  process.exit(2);
}

// The pixel cases: the display setting and the keys typed (\r is Enter):
// the 43-row text menu, and in each presentation a whole calculation from
// the main menu.
const cases = [
  { display: '9', keys: '' },
  { display: '9', keys: '1\r1000000\r' },
  { display: '2', keys: '2\r14\r10\r100\r' },
  { display: '12', keys: '1\r2500000\r' },
];

// The menu clocks' cells (row, first column, length), which tick on their own.
const clockCells = [
  { row: 5, column: 71, length: 8 },
  { row: 8, column: 67, length: 8 },
];

// A PNG file as RGBA pixels (8-bit RGB or RGBA, not interlaced: what the
// snapshot tool writes).
function decodePng(bytes) {
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString('latin1', offset + 4, offset + 8);
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('unexpected PNG form');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error('unexpected PNG colour type');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? rows[y * stride + i - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + i] : 0;
      const upLeft = y > 0 && i >= channels ? rows[(y - 1) * stride + i - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left);
        const pb = Math.abs(p - up);
        const pc = Math.abs(p - upLeft);
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      rows[y * stride + i] = (line[i] + predicted) & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let p = 0; p < width * height; ++p) {
    for (let c = 0; c < 3; ++c) rgba[p * 4 + c] = rows[p * channels + c];
    rgba[p * 4 + 3] = 255;
  }
  return { width, height, rgba };
}

// The snapshot tool's picture of the keys, in a scratch copy of the run
// directory holding the case's display setting.
function snapshotOf(testCase) {
  const scratch = fs.mkdtempSync(path.join(outDir, `run-${testCase.display}-`));
  for (const file of ['ARCUS.QSL', 'LC.LIB', 'KWIRE.LIB']) {
    fs.copyFileSync(path.join(runDir, file), path.join(scratch, file));
  }
  fs.writeFileSync(path.join(scratch, 'KSCRSET.CHR'), `${testCase.display}\r\n`);
  const picture = path.join(scratch, 'snapshot.png');
  const keys = testCase.keys.replaceAll('\r', '\\r');
  execFileSync(path.resolve(snapshotTool), [...(keys ? ['--keys', keys] : []), picture],
               { cwd: scratch });
  return decodePng(fs.readFileSync(picture));
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name]).toString().trim();
    } catch (error) {
      // try the next name
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

// Pixels that differ between the canvas and the snapshot, whose rows the
// canvas may show `repeat` times; the clock cells are left out.
function differingPixels(canvas, snapshot) {
  const repeat = canvas.height / snapshot.height;
  if (canvas.width !== snapshot.width || !Number.isInteger(repeat)) {
    return { count: Infinity, reason: `canvas ${canvas.width}x${canvas.height}, ` +
                                      `snapshot ${snapshot.width}x${snapshot.height}` };
  }
  // The 25-row screen has 16 pixel rows a text row, the 43-row one 8, pixel
  // screens their mode's cells.
  const cellHeight = { 200: 8, 344: 8, 350: 14 }[snapshot.height] || 16;
  const skipped = (x, y) => clockCells.some((cell) => {
    const row = Math.floor(y / cellHeight) + 1;
    const column = Math.floor(x / 8) + 1;
    return row === cell.row && column >= cell.column && column < cell.column + cell.length;
  });
  let count = 0;
  for (let y = 0; y < canvas.height; ++y) {
    const sy = Math.floor(y / repeat);
    for (let x = 0; x < canvas.width; ++x) {
      const a = (y * canvas.width + x) * 4;
      const b = (sy * snapshot.width + x) * 4;
      if (canvas.rgba[a] !== snapshot.rgba[b] || canvas.rgba[a + 1] !== snapshot.rgba[b + 1] ||
          canvas.rgba[a + 2] !== snapshot.rgba[b + 2]) {
        if (!skipped(x, sy)) ++count;
      }
    }
  }
  return { count };
}


// The page's own server (scripts/serve-web.py) on a port of its choosing.
async function startServer(directory) {
  const server = spawn('python3', [path.join(repoDir, 'scripts', 'serve-web.py'), '--quiet', '--port',
                                   '0', directory], { stdio: ['ignore', 'pipe', 'inherit'] });
  let said = '';
  const base = await new Promise((resolve, reject) => {
    server.stdout.on('data', (data) => {
      said += String(data);
      const address = said.match(/http:\/\/127\.0\.0\.1:\d+/);
      if (address) resolve(address[0]);
    });
    server.on('exit', (code) => reject(new Error(`serve-web.py ended (${code}): ${said}`)));
  });
  return { base, stop: () => server.kill() };
}

// Every console error and uncaught exception of every page, named by its page.
const consoleErrors = [];
async function openPage(context, url) {
  const page = await context.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(`${url}: ${message.text()}`);
  });
  page.on('pageerror', (error) => consoleErrors.push(`${url}: ${error}`));
  await page.goto(url);
  return page;
}

const waitForFirstFrame = (page) => page.waitForFunction(
    () => window.Module && Module.calledRun && window.arcwinderFirstFrameMs !== undefined, null,
    { timeout: 30000 });
const waitForText = (page, text) => page.waitForFunction(
    (wanted) => document.getElementById('screen-text').textContent.includes(wanted), text,
    { timeout: 30000 });
// The program waits for a key with none queued, and what it showed is drawn.
const waitForQuiet = (page) => page.waitForFunction(
    () => Module.arcwinderKeys.length === 0 && Module.arcwinderWaitingForever &&
          !Module.arcwinderFramePending, null, { timeout: 30000 });
const menuPrompt = 'Please enter the number of your selection';

function check(condition, message) {
  if (!condition) throw new Error(message);
}

async function canvasPixels(page) {
  const canvas = await page.evaluate(() => {
    const element = document.getElementById('display');
    const pixels = element.getContext('2d').getImageData(0, 0, element.width, element.height);
    let text = '';
    for (let i = 0; i < pixels.data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, pixels.data.subarray(i, i + 0x8000));
    }
    return { width: element.width, height: element.height, data: btoa(text) };
  });
  return { width: canvas.width, height: canvas.height, rgba: Buffer.from(canvas.data, 'base64') };
}

// The canvas after the keys against the snapshot tool's picture of them.
async function comparePixels(browser, base, testCase) {
  const snapshot = snapshotOf(testCase);
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await openPage(context, `${base}/embed.html?test&display=${testCase.display}`);
  await waitForFirstFrame(page);
  await page.focus('#box');
  for (const key of testCase.keys) await page.keyboard.press(key === '\r' ? 'Enter' : key);
  if (testCase.keys === '') {
    await waitForText(page, menuPrompt);
    await page.waitForFunction(() => !Module.arcwinderFramePending);
  } else {
    await waitForQuiet(page);
  }
  const canvas = await canvasPixels(page);
  await context.close();
  const { count, reason } = differingPixels(canvas, snapshot);
  if (count !== 0) {
    fs.writeFileSync(path.join(outDir, `canvas-${testCase.display}.rgba`), canvas.rgba);
    throw new Error(reason || `${count} differing pixels`);
  }
  return `${canvas.width}x${canvas.height}, 0 differing pixels`;
}

// The whole display inside the window and clear of the footer and the key
// pad, at a whole number of device pixels per emulated pixel, the largest
// that fits (or below one, smoothly, where even one does not).
async function checkFit(browser, base, viewport, ratio, touch, display) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: ratio, hasTouch: touch,
                                             isMobile: touch });
  const page = await openPage(context, `${base}/index.html?test&display=${display}`);
  await waitForFirstFrame(page);
  const shape = await page.evaluate(() => {
    const rect = (selector) => {
      const found = document.querySelector(selector);
      if (!found || found.hidden) return null;
      const { left, top, right, bottom, width, height } = found.getBoundingClientRect();
      return { left, top, right, bottom, width, height };
    };
    return { width: innerWidth, height: innerHeight, ratio: devicePixelRatio, box: rect('#box'),
             canvas: rect('#display'), room: rect('#screen'), footer: rect('footer'),
             keypad: rect('#keypad'), notices: rect('#notices'),
             smooth: document.getElementById('display').classList.contains('smooth') };
  });
  await context.close();
  const slack = 0.51;
  const inside = (inner, outer) => inner.left >= outer.left - slack && inner.top >= outer.top - slack &&
      inner.right <= outer.right + slack && inner.bottom <= outer.bottom + slack;
  const apart = (a, b) => !b || b.height === 0 || a.bottom <= b.top + slack || b.bottom <= a.top + slack;
  const window = { left: 0, top: 0, right: shape.width, bottom: shape.height };
  check(inside(shape.box, window), `the display ${JSON.stringify(shape.box)} leaves the window`);
  check(inside(shape.canvas, shape.box), 'the canvas leaves the display box');
  check(apart(shape.box, shape.footer), 'the footer covers the display');
  check(apart(shape.box, shape.keypad), 'the key pad covers the display');
  check(apart(shape.box, shape.notices), 'a notice covers the display');
  check(!touch || shape.keypad, 'no key pad on a touch screen');
  const boxHeight = display === '12' ? 480 : 400;
  const perPixel = (shape.box.width * shape.ratio) / 640;
  const fits = (scale) => (640 * scale) / shape.ratio <= shape.room.width + slack &&
                          (boxHeight * scale) / shape.ratio <= shape.room.height + slack;
  if (fits(1)) {
    check(Math.abs(perPixel - Math.round(perPixel)) < 1e-3 && !shape.smooth,
          `${perPixel} device pixels per pixel is not a whole number`);
    check(!fits(Math.round(perPixel) + 1), `${perPixel} device pixels per pixel, but more fit`);
  } else {
    check(shape.smooth && perPixel < 1, 'below one device pixel per pixel the display is not smooth');
  }
  return `${Math.round(perPixel * 100) / 100} device px per pixel`;
}

// A whole calculation on the on-screen keys of a phone, the cursor at its
// prompt, and the result in the text copy and announced.
async function checkPhoneCalculation(browser, base) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 },
                                             deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const page = await openPage(context, `${base}/index.html?test&display=2`);
  await waitForText(page, menuPrompt);
  await page.tap('#keys');
  check(await page.isHidden('#keypad'), 'the Keys button does not close the key pad');
  await page.tap('#box');
  check(await page.isVisible('#keypad'), 'tapping the display does not open the key pad');
  const tap = (key) => page.tap(`#keypad button[data-key="${key}"]`);
  for (const key of ['1', 'Enter']) await tap(key);
  await waitForText(page, 'Please enter the Frequency in Hertz?');
  await waitForQuiet(page);
  const cursor = await page.evaluate(async () => {
    const shown = document.getElementById('cursor');
    const at = shown.getBoundingClientRect();
    const canvas = document.getElementById('display').getBoundingClientRect();
    const seen = new Set();
    for (let i = 0; i < 16; ++i) {
      seen.add(getComputedStyle(shown).opacity);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return { hidden: shown.hidden, inside: at.left >= canvas.left && at.right <= canvas.right &&
             at.top >= canvas.top && at.bottom <= canvas.bottom && at.width > 0 && at.height > 0,
             seen: [...seen] };
  });
  check(!cursor.hidden && cursor.inside, 'no cursor on the display at the prompt');
  check(cursor.seen.includes('1') && cursor.seen.includes('0'),
        `the cursor does not blink (${cursor.seen.join(', ')})`);
  for (const key of '1000000') await tap(key);
  await tap('Enter');
  await waitForText(page, '300 meters');
  await waitForQuiet(page);
  const spoken = await page.evaluate(() => document.getElementById('announce').textContent);
  check(spoken.includes('300 meters') && spoken.includes('246.063 feet'),
        `the result is not announced: ${spoken}`);
  check(await page.isHidden('#cursor'), 'the cursor shows where the program hides it');
  await context.close();
  return 'wavelength of 1 MHz: 300 meters, announced';
}

// While keys keep coming the text copy waits for them to pause, but never
// falls more than a second behind; once they pause it holds them all.
async function checkTextWhileTyping(browser, base) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await openPage(context, `${base}/index.html?test&display=2`);
  await waitForText(page, menuPrompt);
  await page.focus('#box');
  for (const key of ['1', 'Enter']) await page.keyboard.press(key);
  await waitForText(page, 'Please enter the Frequency in Hertz?');
  await waitForQuiet(page);
  const typed = '12345678901234';
  const textNow = () => page.evaluate(() => document.getElementById('screen-text').textContent);
  const began = Date.now();
  let midway = null;
  for (const key of typed) {
    if (midway === null && Date.now() - began >= 1300) midway = await textNow();
    await page.keyboard.press(key);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  check(midway !== null && midway.includes('Hertz? 1'),
        `after 1.3 s of keys the text copy still lacks them: ${midway && midway.slice(-80)}`);
  await waitForText(page, `Hertz? ${typed}`);
  await context.close();
  return 'written within a second while typing, whole once the keys paused';
}

// Tab leaves the display and comes back, the browser's keys stay the
// browser's, paste types, the screen's text copies.
async function checkKeys(browser, base) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await openPage(context, `${base}/index.html?test&display=9`);
  await waitForText(page, menuPrompt);
  const copy = await page.evaluate(() => document.getElementById('screen-text').textContent);
  check(copy.includes(menuPrompt), 'the text copy lacks the menu prompt');
  await page.focus('#box');
  await page.keyboard.press('Tab');
  check(await page.evaluate(() => document.activeElement.id !== 'box'), 'Tab stays on the display');
  await page.keyboard.press('Shift+Tab');
  const back = await page.evaluate(() => ({
    id: document.activeElement.id, outline: getComputedStyle(document.activeElement).outlineStyle }));
  check(back.id === 'box', 'Shift+Tab does not come back to the display');
  check(back.outline !== 'none', 'the focused display shows no focus');
  const left = await page.evaluate(() => {
    const box = document.getElementById('box');
    const keys = [['Tab'], ['Tab', { shiftKey: true }], ['F5'], ['F6'], ['F12'], ['l', { ctrlKey: true }],
                  ['w', { ctrlKey: true }], ['t', { ctrlKey: true }], ['r', { ctrlKey: true }]];
    return keys.filter(([key, held]) => {
      const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true, ...held });
      box.dispatchEvent(event);
      return event.defaultPrevented;
    }).map(([key]) => key);
  });
  check(left.length === 0, `the page takes the browser's keys ${left.join(', ')}`);
  // The display is editable (so that its context menu offers Paste) from a
  // right click until the next key, and not otherwise.
  const editable = await page.evaluate(() => {
    const box = document.getElementById('box');
    const before = box.isContentEditable;
    box.dispatchEvent(new PointerEvent('pointerdown', { button: 2, bubbles: true }));
    const menu = box.isContentEditable;
    box.dispatchEvent(new KeyboardEvent('keydown', { key: 'Shift', bubbles: true, cancelable: true }));
    return { before, menu, after: box.isContentEditable };
  });
  check(!editable.before && editable.menu && !editable.after,
        `the display's editable state (before, at a right click, after a key) is ${JSON.stringify(editable)}`);
  // Pasted text typed as keys: entry 1, its first prompt.
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData('text/plain', '1\r\n');
    document.getElementById('box').dispatchEvent(
        new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  });
  await waitForText(page, 'Please enter the Frequency in Hertz?');
  await waitForQuiet(page);
  const expected = await page.evaluate(() => document.getElementById('screen-text').textContent);
  for (const how of ['button', 'keys']) {
    await page.evaluate(() => navigator.clipboard.writeText(''));
    if (how === 'button') {
      await page.click('#copy');
    } else {
      await page.focus('#box');
      await page.keyboard.press('Control+Shift+C');
    }
    const copied = await page.waitForFunction(() => navigator.clipboard.readText(), null,
                                              { timeout: 5000 }).then((text) => text.jsonValue());
    const lines = copied.split('\n').slice(0, -1);
    check(lines.length === 25 && lines.every((line) => line.length === 80),
          `Copy screen (${how}) gives ${lines.length} lines, not 25 of 80 characters`);
    check(copied.includes('Please enter the Frequency in Hertz?') &&
          expected.replace(/\s/g, '') === copied.replace(/\s/g, ''),
          `Copy screen (${how}) gives another text than the screen's`);
  }
  await context.close();
  return 'Tab and Shift+Tab, browser keys left alone, paste typed, screen copied (button, Ctrl+Shift+C)';
}

// The page opens again from its service worker with the server gone.
// A design file uploaded is kept in the browser's storage, where the coil
// designer's F4 finds it, and the saved designs download as .coil files.
async function checkDesignFiles(browser, base) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 },
                                             acceptDownloads: true });
  const page = await openPage(context, `${base}/index.html?test&display=2`);
  await waitForFirstFrame(page);
  const text = '[supply]\nvoltage = 12 kV\ncurrent = 30 mA\nline = 60 Hz\n';
  const upload = async (file) => {
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#upload-design')]);
    await chooser.setFiles(file);
  };
  await upload({ name: 'my-coil.coil', mimeType: 'text/plain', buffer: Buffer.from(text) });
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('Uploaded'));
  const kept = await page.evaluate(() => window.localStorage.getItem('arcwinder.design.my-coil'));
  check(kept === text, `the uploaded design is kept as ${JSON.stringify(kept)}`);
  await upload({ name: '../x.coil', mimeType: 'text/plain', buffer: Buffer.from(text) });
  await page.waitForFunction(() =>
      document.getElementById('status').textContent.includes('not a plain design name'));
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download-designs')]);
  check(download.suggestedFilename() === 'my-coil.coil',
        `the download is named ${download.suggestedFilename()}`);
  const stream = await download.createReadStream();
  let body = '';
  for await (const piece of stream) body += piece;
  check(body === text, 'the downloaded design is not the one kept');
  await context.close();
  return 'my-coil.coil uploaded, a path refused, downloaded again';
}

async function checkOffline(browser) {
  const own = await startServer(siteDir);
  const context = await browser.newContext();
  const url = `${own.base}/index.html?test&display=2`;
  const page = await openPage(context, url);
  await waitForFirstFrame(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                             { timeout: 30000 });
  own.stop();
  await new Promise((resolve) => setTimeout(resolve, 200));
  await page.reload();
  await waitForText(page, menuPrompt);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    return (await fetch(link.href)).json();
  });
  check(manifest.start_url && manifest.icons.some((icon) => icon.sizes === '512x512'),
        'the manifest does not make the page installable');
  // From a file: the single-file page runs, the normal one says what to do.
  const single = await openPage(context, `file://${siteDir}/arcwinder-single.html?test`);
  await waitForText(single, menuPrompt);
  const normal = await openPage(context, `file://${siteDir}/index.html`);
  await normal.waitForSelector('#from-file:not([hidden])');
  check(await normal.isHidden('#loading'), 'from a file the page still says it is loading');
  await context.close();
  return 'reloaded with no server, from the service worker; from a file: the single-file page runs';
}

// What the server sends: the compressed copies, the caching, the policy.
async function checkServing(base) {
  const version = fs.readFileSync(path.join(siteDir, 'version.txt'), 'utf8').trim();
  const get = (name, encoding) => new Promise((resolve, reject) => {
    http.get(`${base}/${name}`, { headers: encoding ? { 'Accept-Encoding': encoding } : {} },
             (response) => {
               const parts = [];
               response.on('data', (part) => parts.push(part));
               response.on('end', () => resolve({ status: response.statusCode,
                                                  headers: response.headers,
                                                  body: Buffer.concat(parts) }));
             }).on('error', reject);
  });
  const wasm = fs.readFileSync(path.join(siteDir, 'arcwinder.wasm'));
  const gzipped = await get(`arcwinder.wasm?v=${version}`, 'gzip, deflate');
  check(gzipped.headers['content-encoding'] === 'gzip' &&
        zlib.gunzipSync(gzipped.body).equals(wasm), 'the wasm is not served gzipped');
  check(/immutable/.test(gzipped.headers['cache-control']), 'the versioned wasm is not kept');
  const brotli = await get('page.js', 'gzip, deflate, br');
  check(brotli.headers['content-encoding'] === 'br' &&
        zlib.brotliDecompressSync(brotli.body).equals(fs.readFileSync(path.join(siteDir, 'page.js'))),
        'page.js is not served as brotli');
  const plain = await get('index.html');
  check(!plain.headers['content-encoding'] && plain.headers['cache-control'] === 'no-cache' &&
        /script-src 'self' 'wasm-unsafe-eval'/.test(plain.headers['content-security-policy']),
        'the page is not served plainly, unkept, with its policy');
  check((await get('favicon.ico')).status === 200, 'no favicon');
  for (const missing of ['nothing.html', '..%2fCMakeLists.txt', '.%2e/web.sh', 'sw.js.gz']) {
    check((await get(missing)).status === 404, `${missing} is not refused`);
  }
  return 'gzip and brotli, versioned files kept, the policy sent, favicon, 404s';
}

// The notices: no WebAssembly, an unknown display setting, the end.
async function checkNotices(browser, base) {
  const context = await browser.newContext();
  const bare = await context.newPage();
  await bare.addInitScript(() => { delete window.WebAssembly; });
  await bare.goto(`${base}/index.html?test`);
  await bare.waitForSelector('#no-wasm:not([hidden])');
  await bare.waitForTimeout(300);
  check(await bare.isHidden('#ended') && await bare.isHidden('#loading'),
        'without WebAssembly more than its notice shows');
  const odd = await openPage(context, `${base}/index.html?test&display=toString`);
  await waitForFirstFrame(odd);
  check(await odd.isVisible('#setting-notice'), 'display=toString is taken for a setting');
  await odd.close();
  const unknown = await openPage(context, `${base}/index.html?test&display=77`);
  await waitForText(unknown, menuPrompt);
  check(await unknown.isVisible('#setting-notice') &&
        await unknown.evaluate(() =>
            document.querySelector('#presentation a[aria-current]').dataset.display) === '9',
        'an unknown display setting does not fall back to 9 with a notice');
  // End Program (10, Enter at the text menu), then a key at the end notice.
  await unknown.focus('#box');
  for (const key of ['1', '0', 'Enter']) await unknown.keyboard.press(key);
  await unknown.waitForFunction(() => window.arcwinderExitStatus !== undefined ||
                                      document.body.classList.contains('ended'), null,
                                { timeout: 5000 }).catch(() => null);
  for (let i = 0; i < 5 && await unknown.isHidden('#ended'); ++i) {
    await unknown.keyboard.press('Space');
    await unknown.waitForTimeout(200);
  }
  await unknown.waitForSelector('#ended:not([hidden])', { timeout: 30000 });
  const ended = await unknown.evaluate(() => ({ status: window.arcwinderExitStatus,
                                                focus: document.activeElement.id }));
  check(ended.status === 0 && ended.focus === 'again',
        `the end: status ${ended.status}, focus on "${ended.focus}" instead of Start again`);
  await Promise.all([unknown.waitForNavigation(), unknown.keyboard.press('Enter')]);
  check(!unknown.url().includes('display=77'), 'Start again asks for the unknown setting again');
  await context.close();
  return 'no WebAssembly: only its notice; display=77: 9 and a notice; the end: Start again focused';
}

// embed.html fits its frame and tells its parent its natural size.
async function checkEmbedding(browser, base) {
  const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
  const page = await context.newPage();
  page.on('pageerror', (error) => consoleErrors.push(`embedding page: ${error}`));
  await page.setContent(`<script>window.told = []; addEventListener('message', (event) =>
      told.push(event.data));</script><iframe src="${base}/embed.html?test&display=12" width="330"
      height="260" style="border:0"></iframe>`);
  await page.waitForFunction(() => window.told.some((said) => said.arcwinder === 'size'), null,
                             { timeout: 30000 });
  const frame = page.frames().find((candidate) => candidate.url().includes('embed.html'));
  await frame.waitForFunction(() => window.arcwinderFirstFrameMs !== undefined, null,
                              { timeout: 30000 });
  const said = await page.evaluate(() => window.told.find((message) => message.arcwinder === 'size'));
  const box = await frame.evaluate(() => {
    const { left, top, right, bottom } = document.getElementById('box').getBoundingClientRect();
    return { left, top, right, bottom };
  });
  check(said.width === 640 && said.height === 480, `the natural size told is ${JSON.stringify(said)}`);
  check(box.left >= 0 && box.top >= 0 && box.right <= 330 && box.bottom <= 260,
        `the display ${JSON.stringify(box)} does not fit its 330 x 260 frame`);
  await context.close();
  return 'natural size 640 x 480 told, fits a 330 x 260 frame';
}

// 10,000 keys at once: worked through over many animation frames, the page
// drawing between them.
async function checkKeyStorm(browser, base, display) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await openPage(context, `${base}/embed.html?test&display=${display}`);
  await waitForText(page, menuPrompt);
  const storm = await page.evaluate(async () => {
    const box = document.getElementById('box');
    box.focus();
    for (let i = 0; i < 10000; ++i) {
      const key = i % 2 === 0 ? '1' : 'Backspace';
      box.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
    }
    let frames = 0;
    while (Module.arcwinderKeys.length > 0 && frames < 10000) {
      await new Promise((resolve) => requestAnimationFrame(resolve));
      ++frames;
    }
    return { frames, left: Module.arcwinderKeys.length };
  });
  await context.close();
  check(storm.left === 0, `${storm.left} keys of the storm left after ${storm.frames} frames`);
  check(storm.frames >= 2, 'the storm was worked through without a frame drawn');
  return `worked through in ${storm.frames} animation frames`;
}

const repoDir = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..');
fs.mkdirSync(outDir, { recursive: true });
const server = await startServer(siteDir);
const base = server.base;
const browser = await chromium.launch({
  executablePath: chromiumPath(),
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
const checks = [
  ...cases.map((testCase) => [`pixels, display ${testCase.display}, keys ${JSON.stringify(testCase.keys)}`,
                               () => comparePixels(browser, base, testCase)]),
];
for (const [name, viewport, touch] of [['1920 x 1080', { width: 1920, height: 1080 }, false],
                                       ['1280 x 720', { width: 1280, height: 720 }, false],
                                       ['800 x 600', { width: 800, height: 600 }, false],
                                       ['390 x 844 touch', { width: 390, height: 844 }, true]]) {
  for (const [ratio, display] of [[1, '12'], [1.5, '9'], [2, '12']]) {
    checks.push([`fit ${name} at pixel ratio ${ratio}, display ${display}`,
                 () => checkFit(browser, base, viewport, ratio, touch, display)]);
  }
}
checks.push(['a calculation on the on-screen keys of a phone', () => checkPhoneCalculation(browser, base)],
            ['the text copy while typing', () => checkTextWhileTyping(browser, base)],
            ['keys, paste and copy', () => checkKeys(browser, base)],
            ['design files', () => checkDesignFiles(browser, base)],
            ['offline', () => checkOffline(browser)],
            ['serving', () => checkServing(base)],
            ['notices and the end', () => checkNotices(browser, base)],
            ['embedding', () => checkEmbedding(browser, base)],
            ['key storm, display 2', () => checkKeyStorm(browser, base, '2')],
            ['key storm, display 12', () => checkKeyStorm(browser, base, '12')]);
const only = process.env.WEB_TEST_ONLY;
let failed = false;
try {
  for (const [name, run] of checks) {
    if (only && !name.includes(only)) continue;
    try {
      const said = await run();
      console.log(`ok   ${name}: ${said}`);
    } catch (error) {
      failed = true;
      console.log(`FAIL ${name}: ${String(error.message || error).split('\n')[0]}`);
    }
  }
  if (consoleErrors.length > 0) {
    failed = true;
    console.log(`FAIL console errors:\n  ${consoleErrors.join('\n  ')}`);
  } else {
    console.log('ok   no console error on any page');
  }
} finally {
  await browser.close();
  server.stop();
}
process.exit(failed ? 1 : 0);
