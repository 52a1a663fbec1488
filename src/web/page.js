//# allFunctionsCalledOnLoad
// The page's side of Arcwinder in a browser: the canvas and its fit to the
// window, the cursor, the keyboard, the on-screen keys, the text copy of the
// screen, the display setting kept in the page's local storage, the end of
// the program. Starts the program with arcwinder.js, which the build makes
// from it and the page loads after this script.
//
// (The first line asks browsers that read it to compile every function of
// this file while it loads: nearly all of them run as the page starts.)
//
// URL parameters: display=N chooses the display setting for this visit
// (otherwise the one kept in local storage, 9 at first); test runs the
// program on a virtual clock, as the tests need.
(function () {
  'use strict';
  // The build's version of the page's files, stamped in by the build.
  const version = '@VERSION@';
  const params = new URLSearchParams(window.location.search);
  const embedded = document.body.classList.contains('embedded');
  const element = (id) => document.getElementById(id);

  // Where the program comes from: carried inside the single-file page, not
  // at all from a file (the browser does not let the page load it) or
  // without WebAssembly, otherwise from the server. From the server it is
  // fetched and compiled at once, while the page sets itself up and
  // arcwinder.js loads, rather than after them.
  const inside = element('arcwinder-wasm');
  const programFrom = typeof WebAssembly !== 'object' ? 'nowhere' :
                      inside ? 'inside' :
                      window.location.protocol === 'file:' ? 'file' : 'server';
  const compiledProgram = programFrom === 'server' ? compileProgram(`arcwinder.wasm?v=${version}`) : null;
  function compileProgram(url) {
    const whole = () => fetch(url, { credentials: 'same-origin' }).then((response) => {
      if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
      return response.arrayBuffer();
    }).then((bytes) => WebAssembly.compile(bytes));
    // Compiled as it arrives where the browser can; from the whole file
    // (fetched again, from the cache) where it cannot, as from a server that
    // does not say application/wasm.
    if (typeof WebAssembly.compileStreaming !== 'function') return whole();
    return WebAssembly.compileStreaming(fetch(url, { credentials: 'same-origin' })).catch(whole);
  }
  const canvas = element('display');
  const context = canvas.getContext('2d');
  const box = element('box');
  const room = element('screen');
  const cursor = element('cursor');
  const keypad = element('keypad');

  // The presentations the page offers: the display setting, and the height
  // of the box every screen of it is shown in (its tallest screen: the
  // 640 x 480 pictures of 12, 400 lines for the others, where the 200-line
  // pictures show each row twice and the 43- and 50-row screens use 8 x 8
  // cells, as the PC showed them).
  const presentations = { 9: 400, 2: 400, 12: 480 };
  const defaultSetting = '9';
  const storedSetting = () => {
    try {
      return window.localStorage.getItem('arcwinder.display');
    } catch (error) {
      return null;
    }
  };
  const offered = (value) => value !== null && Object.hasOwn(presentations, value);
  function chooseSetting() {
    const asked = params.get('display');
    if (asked !== null && !offered(asked)) {
      const notice = element('setting-notice');
      notice.textContent = `There is no display setting "${asked}" (the page offers 9, 2 and 12); ` +
                           `showing setting ${defaultSetting}, the colour text menu, instead.`;
      notice.hidden = false;
      // Starting again then starts with a setting that works.
      params.delete('display');
    }
    if (offered(asked)) return asked;
    const stored = storedSetting();
    return offered(stored) ? stored : defaultSetting;
  }
  const setting = chooseSetting();
  const boxWidth = 640;
  let boxHeight = presentations[setting];

  // What the canvas shows: its pixels' rows are shown `rowStretch` times.
  let rowStretch = 1;
  let cursorPlace = null;
  let firstFrame = true;

  // The display at the largest whole number of device pixels per emulated
  // pixel that lets the whole box fit the room the page leaves it, the same
  // for every screen of the presentation; below one device pixel per pixel,
  // smoothly scaled to fit. Places are rounded to whole device pixels, so
  // that every emulated pixel covers the same number of them.
  let cssPerPixel = 1;
  let canvasTop = 0;  // the canvas's top in the box, in CSS pixels
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const width = room.clientWidth;
    const height = room.clientHeight;
    const fitting = Math.min((width * ratio) / boxWidth, (height * ratio) / boxHeight);
    const devicePerPixel = fitting >= 1 ? Math.floor(fitting) : fitting;
    canvas.classList.toggle('smooth', fitting < 1);
    cssPerPixel = devicePerPixel / ratio;
    const snap = (value) => Math.round(value * ratio) / ratio;
    const boxCssWidth = boxWidth * cssPerPixel;
    const boxCssHeight = boxHeight * cssPerPixel;
    box.style.width = `${boxCssWidth}px`;
    box.style.height = `${boxCssHeight}px`;
    box.style.left = `${snap(Math.max(0, (width - boxCssWidth) / 2))}px`;
    // Above the key pad when it shows, so that the keys are under the
    // display; in the middle of the room otherwise.
    const spare = Math.max(0, height - boxCssHeight);
    box.style.top = `${snap(keypad.hidden ? spare / 2 : spare)}px`;
    const shownHeight = canvas.height * rowStretch;
    canvas.style.width = `${canvas.width * cssPerPixel}px`;
    canvas.style.height = `${shownHeight * cssPerPixel}px`;
    canvasTop = snap(Math.floor((boxHeight - shownHeight) / 2) * cssPerPixel);
    canvas.style.top = `${canvasTop}px`;
    placeCursor();
  }

  // The adapter's cursor blinks on for 16 of its 60 frames a second and
  // off for 16: a page timer turns it on and off while it shows (cheaper
  // than an animation, which draws every frame). As in desktop programs, it
  // stays on after 10 s without a key, so that an idle page draws nothing
  // for it, and blinks again at the next key.
  const blinkMs = 267;
  const blinksForMs = 10000;
  let blinking = null;
  let activeMs = performance.now();  // the last key or move of the cursor
  function blink(shown) {
    if (shown && blinking === null && performance.now() - activeMs < blinksForMs) {
      blinking = setInterval(() => {
        if (performance.now() - activeMs >= blinksForMs) {
          cursor.classList.remove('off');
          blink(false);
          return;
        }
        cursor.classList.toggle('off');
      }, blinkMs);
    } else if (!shown && blinking !== null) {
      clearInterval(blinking);
      blinking = null;
    }
  }
  function blinkAgain() {
    activeMs = performance.now();
    if (blinking === null && cursorPlace && cursorPlace.visible) placeCursor();
  }
  const reducedMotion = window.matchMedia('(prefers-reduced-motion: reduce)');
  function placeCursor() {
    blink(Boolean(cursorPlace && cursorPlace.visible && !reducedMotion.matches && running()));
    if (!cursorPlace || !cursorPlace.visible) {
      if (!cursor.hidden) cursor.hidden = true;
      return;
    }
    setCursorStyle('transform', `translate(${cursorPlace.x * cssPerPixel}px, ` +
                                `${canvasTop + cursorPlace.y * rowStretch * cssPerPixel}px)`);
    setCursorStyle('width', `${8 * cssPerPixel}px`);
    setCursorStyle('height', `${cursorPlace.height * rowStretch * cssPerPixel}px`);
    setCursorStyle('background', `#${cursorPlace.colour.toString(16).padStart(6, '0')}`);
    if (cursor.hidden) cursor.hidden = false;
  }
  // The cursor's style as last set, compared here rather than read back
  // from the element, which costs more than setting it.
  const cursorStyle = {};
  function setCursorStyle(property, value) {
    if (cursorStyle[property] === value) return;
    cursorStyle[property] = value;
    cursor.style[property] = value;
  }

  // Tells a page that embeds this one the display's natural size: the box
  // at one CSS pixel per emulated pixel.
  function tellParentSize() {
    if (!embedded || window.parent === window) return;
    window.parent.postMessage({ arcwinder: 'size', width: boxWidth, height: boxHeight }, '*');
  }

  // The text copy of the screen: each row as the program last drew it, in
  // an element of its own for screen readers, and the rows that a key or a
  // new screen changed, announced politely. Changes without a key (the
  // menu's clock) are kept in the copy but not announced.
  const screenText = element('screen-text');
  const announce = element('announce');
  const rows = [];
  const changedRows = new Set();
  let lastKeyMs = -Infinity;
  const spoken = (text) => text.replace(/[\u2500-\u259f\u25a0]/g, ' ').replace(/\s+/g, ' ').trim();
  // The page's text follows the screen once the keys pause (for a quarter
  // of a second, and never more than a second behind), not at every key of
  // a typist: each change lays the page out. A change without a key (the
  // menu's clock each second) is written in the animation frame that draws
  // it, so that it costs the browser one frame, not two.
  const textSettlesMs = 250;
  const textLatestMs = 1000;
  let textTimer = null;
  let textBehindSinceMs = null;  // when the text first lagged the screen
  let drawingFrame = false;
  function rowText(row, text) {
    rows[row] = text;
    changedRows.add(row);
    if (!drawingFrame) showTextSoon();
  }
  function showTextSoon() {
    if (changedRows.size === 0) return;
    const now = performance.now();
    if (textBehindSinceMs === null) textBehindSinceMs = now;
    const dueMs = Math.min(lastKeyMs + textSettlesMs, textBehindSinceMs + textLatestMs);
    if (dueMs <= now && drawingFrame) {
      showText();
      return;
    }
    if (textTimer !== null) clearTimeout(textTimer);
    textTimer = setTimeout(showText, Math.max(dueMs - now, 0));
  }
  function showText() {
    if (textTimer !== null) clearTimeout(textTimer);
    textTimer = null;
    textBehindSinceMs = null;
    while (screenText.children.length > canvasRows) screenText.lastChild.remove();
    for (const row of changedRows) {
      if (row >= canvasRows) continue;
      while (screenText.children.length <= row) {
        screenText.appendChild(document.createElement('div'));
      }
      screenText.children[row].textContent = (rows[row] || '').trimEnd();
    }
    announceChanges();
  }
  function announceChanges() {
    const keyed = performance.now() - lastKeyMs < 1500;
    if (changedRows.size > 0 && (keyed || changedRows.size >= 3)) {
      const lines = [...changedRows].sort((a, b) => a - b).map((row) => spoken(rows[row] || ''))
                                    .filter((line) => line !== '');
      if (lines.length > 0) {
        announce.replaceChildren(...lines.map((line) => {
          const item = document.createElement('div');
          item.textContent = line;
          return item;
        }));
      }
    }
    changedRows.clear();
  }
  function screenAsText() {
    return rows.slice(0, canvasRows).map((row) => row || ''.padEnd(80)).join('\n') + '\n';
  }
  let canvasRows = 0;

  // Drawing: the back end asks for a frame, and draws at the next animation
  // frame all that changed since the last one.
  let framePending = false;
  function drawFrame() {
    framePending = false;
    drawingFrame = true;
    try {
      if (Module._arcwinder_draw) Module._arcwinder_draw();
      showTextSoon();
    } finally {
      drawingFrame = false;
    }
  }

  const keys = [];
  let wakeProgram = null;
  let wakeScheduled = false;
  function wake() {
    if (wakeProgram) {
      const wakeUp = wakeProgram;
      wakeProgram = null;
      wakeUp();
    }
  }
  // The program wakes after the event that queued a key, so that keys that
  // arrive together are worked through together.
  function scheduleWake() {
    if (wakeScheduled) return;
    wakeScheduled = true;
    queueMicrotask(() => {
      wakeScheduled = false;
      wake();
    });
  }

  function queueKey(key) {
    keys.push(key);
    lastKeyMs = performance.now();
    blinkAgain();
    Module.arcwinderWaitingForever = false;
    scheduleWake();
  }

  // The console's key string for a key named as KeyboardEvent.key names it
  // (empty for a key the program does not read), asked of the program once
  // for each name.
  const keyCodes = new Map();
  function keyCode(name, controlOrAlt) {
    const known = keyCodes.get(controlOrAlt + name);
    if (known) return known;
    const key = askKeyCode(name, controlOrAlt);
    keyCodes.set(controlOrAlt + name, key);
    return key;
  }
  function askKeyCode(name, controlOrAlt) {
    const nameBytes = Module.lengthBytesUTF8(name) + 1;
    const namePointer = Module._malloc(nameBytes + 2);
    Module.stringToUTF8(name, namePointer, nameBytes);
    const keyPointer = namePointer + nameBytes;
    const length = Module._arcwinder_key(namePointer, controlOrAlt, keyPointer);
    const key = Array.from(Module.HEAPU8.subarray(keyPointer, keyPointer + length));
    Module._free(namePointer);
    return key;
  }

  const running = () => Module.calledRun && !document.body.classList.contains('ended');

  // Types text as keys: each line break an Enter, characters the program
  // cannot take left out.
  function typeText(text) {
    if (!running()) return;
    for (const character of text.replace(/\r\n?/g, '\n')) {
      const key = keyCode(character === '\n' ? 'Enter' : character, false);
      if (key.length > 0) queueKey(key);
    }
  }

  // The coil designer keeps its saved designs in the browser's storage, one
  // item a design ("arcwinder.design.NAME", the text of NAME.coil): they go
  // out as .coil files and come in from them, as the program's files on a
  // disk would.
  const designPrefix = 'arcwinder.design.';
  const designFileBytes = 1 << 20;
  function tell(message) {
    const status = element('status');
    if (status) status.textContent = message;
  }
  function savedDesignNames() {
    const names = [];
    try {
      for (let i = 0; i < window.localStorage.length; ++i) {
        const key = window.localStorage.key(i);
        if (key.startsWith(designPrefix)) names.push(key.substring(designPrefix.length));
      }
    } catch (error) {
      return null;
    }
    return names.sort();
  }
  function downloadDesigns() {
    const names = savedDesignNames();
    if (names === null) return tell('This browser keeps no designs (its storage is off).');
    if (names.length === 0) return tell('No designs are saved here yet: F3 in the coil designer saves one.');
    for (const name of names) {
      const text = window.localStorage.getItem(designPrefix + name);
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([text], {type: 'text/plain'}));
      link.download = name + '.coil';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }
    tell(names.length === 1 ? 'Downloaded ' + names[0] + '.coil.' :
                              'Downloaded ' + names.length + ' designs.');
  }
  async function uploadDesign(input) {
    const file = input.files && input.files[0];
    input.value = '';
    if (!file) return;
    // The same plain names the designer saves under.
    const name = file.name.replace(/\.coil$/i, '');
    if (!/^[A-Za-z0-9_-][A-Za-z0-9._-]*$/.test(name)) {
      return tell(file.name + ' is not a plain design name (letters, digits, - _ and .).');
    }
    if (file.size > designFileBytes) return tell(file.name + ' is larger than a design file can be.');
    const text = await file.text();
    try {
      if (window.localStorage.getItem(designPrefix + name) !== null &&
          !window.confirm('A design named ' + name + ' is saved here already. Replace it?')) {
        return tell('Nothing uploaded.');
      }
      window.localStorage.setItem(designPrefix + name, text);
    } catch (error) {
      return tell('This browser could not keep the design (its storage is off or full).');
    }
    tell('Uploaded ' + name + ': F4 in the coil designer opens it.');
  }
  function wireDesignFiles() {
    const download = element('download-designs');
    if (download) download.addEventListener('click', downloadDesigns);
    // The file chooser's input is made when it is asked for: a file input in
    // the page costs the browser its layout before the first frame.
    const upload = element('upload-design');
    if (upload) {
      upload.addEventListener('click', () => {
        const input = document.createElement('input');
        input.type = 'file';
        input.accept = '.coil,text/plain';
        input.addEventListener('change', () => uploadDesign(input));
        input.click();
      });
    }
  }

  function copyScreen() {
    const text = screenAsText();
    const status = element('status');
    const said = (message) => {
      if (status) status.textContent = message;
    };
    const byCommand = () => {
      // Without the asynchronous clipboard: a copy command the page answers.
      copyingScreen = true;
      const done = document.execCommand('copy');
      copyingScreen = false;
      said(done ? 'Screen copied.' : 'The browser did not let the page copy.');
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(() => said('Screen copied.'), byCommand);
    } else {
      byCommand();
    }
  }
  let copyingScreen = false;

  // Keys the browser keeps: Tab and Shift+Tab move the focus on (the
  // program reads no Tab), F5 reloads, F6 goes to the address bar, F11 and
  // F12 are the browser's; keys with Control, Alt or Meta stay the
  // browser's too (the key functions leave them out), Ctrl+Shift+C copies
  // the screen.
  const browserKeys = new Set(['Tab', 'F5', 'F6', 'F11', 'F12']);
  function onKeyDown(event) {
    if (!running() || event.isComposing) return;
    const target = document.activeElement;
    if (target !== box && target !== document.body && target !== null) return;
    if (event.ctrlKey && event.shiftKey && (event.key === 'C' || event.key === 'c')) {
      event.preventDefault();
      copyScreen();
      return;
    }
    if (browserKeys.has(event.key)) return;
    // AltGr, which some keyboards need for characters, is no Control or Alt.
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    const held = !altGraph && (event.ctrlKey || event.altKey || event.metaKey);
    const key = keyCode(event.key, held);
    if (key.length === 0) return;
    event.preventDefault();
    queueKey(key);
  }

  // The on-screen keys, for a touch screen without a keyboard.
  const keypadKeys = [
    ['7', '7'], ['8', '8'], ['9', '9'], ['Escape', 'Esc'], ['Backspace', '\u232b', 'Backspace'],
    ['4', '4'], ['5', '5'], ['6', '6'], ['E', 'E'], ['-', '\u2212', 'minus'],
    ['1', '1'], ['2', '2'], ['3', '3'], ['.', '.', 'point'], ['H', 'H', 'help'],
    ['0', '0'], [' ', 'Space'], ['y', 'Y', 'yes'], ['n', 'N', 'no'], ['Enter', 'Enter'],
  ];
  const keysButton = element('keys');
  for (const [name, label, spokenName] of keypadKeys) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label;
    button.dataset.key = name;
    if (spokenName) button.setAttribute('aria-label', spokenName);
    if (name === 'Enter') button.className = 'enter';
    // The display keeps the focus (and a touch keyboard stays closed).
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', () => {
      if (!running()) return;
      const key = keyCode(name, false);
      if (key.length > 0) queueKey(key);
    });
    keypad.appendChild(button);
  }
  function showKeypad(shown) {
    if (keypad.hidden === !shown) return;
    keypad.hidden = !shown;
    if (keysButton) keysButton.setAttribute('aria-expanded', String(shown));
    fit();
  }
  if (keysButton) keysButton.addEventListener('click', () => showKeypad(keypad.hidden));
  const touchOnly = window.matchMedia('(pointer: coarse)').matches &&
                    !window.matchMedia('(any-pointer: fine)').matches;
  if (touchOnly) showKeypad(true);
  box.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'touch') showKeypad(true);
  });

  // The display is editable only while a context menu may open on it (a
  // right click, a touch, the menu key), so that the browser offers Paste
  // there; not otherwise, since an editable element costs the browser work
  // at every key. Nothing typed, dropped or pasted changes it; pasted text
  // is typed (Ctrl+V pastes whether it is editable or not).
  function offerPaste(offered) {
    if (box.isContentEditable === offered) return;
    if (offered) {
      box.contentEditable = 'true';
    } else {
      box.removeAttribute('contenteditable');
    }
  }
  box.addEventListener('pointerdown', (event) => {
    offerPaste(event.button === 2 || event.pointerType === 'touch');
  });
  box.addEventListener('keydown', (event) => {
    offerPaste(event.key === 'ContextMenu' || (event.shiftKey && event.key === 'F10'));
  }, true);
  box.addEventListener('blur', () => offerPaste(false));
  box.addEventListener('beforeinput', (event) => event.preventDefault());
  box.addEventListener('drop', (event) => event.preventDefault());
  box.addEventListener('dragstart', (event) => event.preventDefault());
  box.addEventListener('paste', (event) => {
    event.preventDefault();
    offerPaste(false);
    typeText(event.clipboardData ? event.clipboardData.getData('text/plain') : '');
  });
  document.addEventListener('copy', (event) => {
    if (!copyingScreen && document.activeElement !== box) return;
    event.preventDefault();
    event.clipboardData.setData('text/plain', screenAsText());
  });

  let bellAudio = null;
  window.Module = {
    arguments: params.has('test') ? ['--test'] : [],
    arcwinderKeys: keys,
    arcwinderWaitingForever: false,
    arcwinderFrameDue: false,
    preRun: [function (program) {
      program.FS.writeFile('/KSCRSET.CHR', setting + '\r\n');
    }],
    locateFile(path) {
      return `${path}?v=${version}`;
    },
    // The program compiled while the page set itself up, made a running
    // instance with the imports that arcwinder.js gives.
    instantiateWasm: compiledProgram && function (imports, received) {
      compiledProgram.then((compiled) => WebAssembly.instantiate(compiled, imports)
                                             .then((instance) => received(instance, compiled)))
          .catch((reason) => Module.onAbort(reason));
      return {};
    },
    arcwinderSizeCanvas(width, height, stretch) {
      canvas.width = width;
      canvas.height = height;
      rowStretch = stretch;
      canvasRows = 0;
      rows.length = 0;
      const tallest = height * stretch;
      if (tallest > boxHeight) {
        boxHeight = tallest;
        tellParentSize();
      }
      if (firstFrame) {
        firstFrame = false;
        element('loading').hidden = true;
        window.arcwinderFirstFrameMs = performance.now();
        // The page's own display takes the keys from its first frame (given
        // then, since focusing lays the page out, which can wait until the
        // program has started); an embedded one waits to be clicked or
        // tabbed to, as its page's other parts do.
        if (!embedded && document.activeElement === document.body) box.focus();
        keepForOffline();
      }
      fit();
    },
    arcwinderPut(rgba, x, y, width, height) {
      context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset,
                                                               rgba.length), width, height), x, y);
    },
    arcwinderRowText(row, text) {
      canvasRows = Math.max(canvasRows, row + 1);
      rowText(row, text);
    },
    arcwinderCursor(visible, x, y, height, colour) {
      cursorPlace = { visible, x, y, height, colour };
      activeMs = performance.now();
      placeCursor();
    },
    arcwinderRequestFrame() {
      if (framePending) return;
      framePending = true;
      requestAnimationFrame(drawFrame);
    },
    arcwinderNextTurn(wakeUp) {
      // After the next animation frame (or soon, for a page out of sight,
      // which gets none).
      let resumed = false;
      const resume = () => {
        if (resumed) return;
        resumed = true;
        wakeUp();
      };
      requestAnimationFrame(() => setTimeout(resume, 0));
      setTimeout(resume, 100);
    },
    arcwinderWaitForKey(timeoutMs, wakeUp) {
      wakeProgram = wakeUp;
      Module.arcwinderWaitingForever = timeoutMs < 0;
      if (timeoutMs >= 0) {
        setTimeout(() => {
          if (wakeProgram === wakeUp) wake();
        }, timeoutMs);
      }
    },
    arcwinderBell() {
      try {
        bellAudio = bellAudio || new AudioContext();
        const tone = bellAudio.createOscillator();
        const volume = bellAudio.createGain();
        tone.frequency.value = 800;
        volume.gain.value = 0.1;
        tone.connect(volume).connect(bellAudio.destination);
        tone.start();
        tone.stop(bellAudio.currentTime + 0.15);
      } catch (error) {
        canvas.classList.add('flash');
        setTimeout(() => canvas.classList.remove('flash'), 150);
      }
    },
    arcwinderEnded(status) {
      document.body.classList.add('ended');
      cursor.hidden = true;
      blink(false);
      element('loading').hidden = true;
      element('ended').hidden = false;
      element('again').focus();
      window.arcwinderExitStatus = status;
    },
    onAbort() {
      Module.arcwinderEnded(1);
    },
  };
  Object.defineProperty(Module, 'arcwinderFramePending', { get: () => framePending });

  document.addEventListener('keydown', onKeyDown);
  new ResizeObserver(fit).observe(room);
  window.addEventListener('resize', fit);
  // A change of the pixel ratio (zoom, another screen) without a change of size.
  const watchRatio = () => {
    window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
        .addEventListener('change', () => {
          fit();
          watchRatio();
        }, { once: true });
  };
  watchRatio();

  // The presentations as links (a select would cost the page's first
  // layout several milliseconds): each keeps the page's other parameters,
  // the shown one is marked, and a choice is kept for later visits.
  for (const link of document.querySelectorAll('#presentation a[data-display]')) {
    const next = new URL(window.location.href);
    next.searchParams.set('display', link.dataset.display);
    link.href = next.toString();
    if (link.dataset.display === setting) link.setAttribute('aria-current', 'page');
    link.addEventListener('click', () => {
      try {
        window.localStorage.setItem('arcwinder.display', link.dataset.display);
      } catch (error) {
        // Without local storage the choice holds for this visit only.
      }
    });
  }
  const copyButton = element('copy');
  if (copyButton) copyButton.addEventListener('click', copyScreen);
  wireDesignFiles();
  element('again').addEventListener('click', () => {
    const next = new URL(window.location.href);
    next.search = params.toString();
    window.location.href = next.toString();
  });
  // The first fit comes from the resize observer once the browser has laid
  // the page out, rather than by asking for the layout here, so that it is
  // done while the program still compiles.
  tellParentSize();

  // The program itself, with the notice that says why where it cannot run.
  if (programFrom === 'nowhere' || programFrom === 'file') {
    element('loading').hidden = true;
    element(programFrom === 'nowhere' ? 'no-wasm' : 'from-file').hidden = false;
    return;
  }
  if (programFrom === 'inside') {
    const bytes = atob(inside.textContent.trim());
    const binary = new Uint8Array(bytes.length);
    for (let i = 0; i < bytes.length; ++i) binary[i] = bytes.charCodeAt(i);
    Module.wasmBinary = binary;
  }
  // arcwinder.js, loaded after this script (which has set the program's
  // compiling going first), gives the program's start.
  const start = () => {
    if (typeof ArcwinderProgram !== 'function') {
      Module.onAbort('arcwinder.js did not load');
      return;
    }
    ArcwinderProgram(Module);
  };
  // (Deferred scripts run before DOMContentLoaded, in their order.)
  if (document.readyState === 'complete') {
    start();
  } else {
    document.addEventListener('DOMContentLoaded', start, { once: true });
  }

  // The service worker keeps the page's files for visits without a
  // network. It is registered once the display shows, so that its fetching
  // of the files does not hold up the first visit's first frame.
  function keepForOffline() {
    if (programFrom !== 'server' || !('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without it the page still runs; it only needs the network next time.
    });
  }
})();
