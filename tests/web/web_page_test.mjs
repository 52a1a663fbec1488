// Drives the web page in the system's Chromium and compares what its canvas
// shows with the snapshot tool's picture of the same keys on the scripted
// back end: they must agree in every pixel outside the menu clock's cells.
//
//   node web_page_test.mjs SITE_DIR SNAPSHOT_TOOL RUN_DIR OUT_DIR
//
// SITE_DIR holds the built page (embed.html, arcwinder.js, arcwinder.wasm);
// RUN_DIR a native run directory with the data files; OUT_DIR receives the
// pictures of any case that differs.
import { execFileSync } from 'node:child_process';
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

// One case per presentation: the display setting and the keys typed (\r is
// Enter), each a whole calculation from the main menu.
const cases = [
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
  execFileSync(path.resolve(snapshotTool), ['--keys', keys, picture], { cwd: scratch });
  return decodePng(fs.readFileSync(picture));
}

function serve(directory) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://localhost').pathname) || 'index.html';
    const file = path.join(directory, name);
    if (!fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    response.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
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
  // Character screens have 16 pixel rows a text row, pixel screens their mode's cells.
  const cellHeight = { 200: 8, 350: 14 }[snapshot.height] || 16;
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

async function runCase(browser, base, testCase) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(`${base}/embed.html?test&display=${testCase.display}`);
  await page.waitForFunction(() => window.Module && window.Module.calledRun, null, { timeout: 30000 });
  await page.focus('#display');
  for (const key of testCase.keys) await page.keyboard.press(key === '\r' ? 'Enter' : key);
  await page.waitForFunction(
      () => Module.arcwinderKeys.length === 0 && Module.arcwinderWaitingForever, null,
      { timeout: 30000 });
  const canvas = await page.evaluate(() => {
    const element = document.getElementById('display');
    const pixels = element.getContext('2d').getImageData(0, 0, element.width, element.height);
    let text = '';
    for (let i = 0; i < pixels.data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, pixels.data.subarray(i, i + 0x8000));
    }
    return { width: element.width, height: element.height, data: btoa(text) };
  });
  await page.close();
  return { width: canvas.width, height: canvas.height, rgba: Buffer.from(canvas.data, 'base64'),
           errors };
}

fs.mkdirSync(outDir, { recursive: true });
const server = await serve(siteDir);
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({
  executablePath: chromiumPath(),
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
let failed = false;
try {
  for (const testCase of cases) {
    const snapshot = snapshotOf(testCase);
    const canvas = await runCase(browser, base, testCase);
    const { count, reason } = differingPixels(canvas, snapshot);
    const name = `display ${testCase.display}, keys ${JSON.stringify(testCase.keys)}`;
    if (canvas.errors.length > 0 || count !== 0) {
      failed = true;
      console.log(`FAIL ${name}: ${reason || `${count} differing pixels`} ${canvas.errors.join('; ')}`);
      fs.writeFileSync(path.join(outDir, `canvas-${testCase.display}.rgba`), canvas.rgba);
    } else {
      console.log(`ok   ${name}: ${canvas.width}x${canvas.height}, 0 differing pixels`);
    }
  }
  // End Program, then a key at the end notice: the page says it has ended.
  const page = await browser.newPage();
  await page.goto(`${base}/embed.html?test&display=2`);
  await page.waitForFunction(() => window.Module && window.Module.calledRun, null, { timeout: 30000 });
  for (const key of ['1', '1', 'Enter', 'Space']) await page.keyboard.press(key);
  const ended = await page.waitForFunction(
      () => document.body.classList.contains('ended') && window.arcwinderExitStatus !== undefined, null,
      { timeout: 30000 }).then(() => page.evaluate(() => window.arcwinderExitStatus), () => null);
  if (ended !== 0) {
    failed = true;
    console.log(`FAIL End Program: the page did not end with status 0 (${ended})`);
  } else {
    console.log('ok   End Program: the page shows that the program has ended, status 0');
  }
  await page.close();
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
