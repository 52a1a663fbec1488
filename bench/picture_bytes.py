#!/usr/bin/env python3
"""Bytes the real program sends for its pixel pictures, per presentation.

Starts the built program in a pseudo-terminal of 80 x 25 cells of 9 x 15
pixels (as xterm with its 9x15 font reports itself), once for each of
braille, sixel and kitty (chosen with ARCWINDER_GRAPHICS, so no probe is
sent), with the display setting 2, and reads everything it writes with the
time it arrived. Without keys the program shows its opening notice for 4 s,
draws the mono title picture step by step, pauses 10 s and shows the graphics
menu, whose clock then ticks once a second.

    bench/picture_bytes.py [RUN_DIRECTORY] [TICK_SECONDS]
"""
import fcntl
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

run_dir = sys.argv[1] if len(sys.argv) > 1 else "build/test/run"
tick_seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 5.0


def measure(mode):
    folder = tempfile.mkdtemp(prefix="arcwinder-bench-")
    try:
        for name in os.listdir(run_dir):
            shutil.copy(os.path.join(run_dir, name), folder)
        with open(os.path.join(folder, "KSCRSET.CHR"), "wb") as setting:
            setting.write(b"2\r\n")
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 720, 375))
        env = {k: v for k, v in os.environ.items() if k not in ("TMUX", "STY")}
        env.update(TERM="xterm-256color", LC_ALL="C.UTF-8", ARCWINDER_GRAPHICS=mode)
        child = subprocess.Popen(["./arcwinder"], cwd=folder, stdin=slave, stdout=slave,
                                 stderr=slave, env=env, start_new_session=True)
        os.close(slave)
        start = time.monotonic()
        chunks = []  # (seconds since start, bytes)
        menu_at = None
        while True:
            now = time.monotonic() - start
            if menu_at is not None and now > menu_at + 1 + tick_seconds:
                break
            if now > 60:
                break
            ready, _, _ = select.select([master], [], [], 0.05)
            if not ready:
                continue
            try:
                data = os.read(master, 65536)
            except OSError:
                break
            if not data:
                break
            chunks.append((time.monotonic() - start, len(data)))
            # The menu: the first output after the title picture's pause.
            if menu_at is None and len(chunks) > 1 and chunks[-1][0] - chunks[-2][0] > 5:
                menu_at = chunks[-1][0]
        child.send_signal(signal.SIGTERM)
        child.wait()
        os.close(master)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    if menu_at is None:
        return None
    title = [c for c in chunks if 3 < c[0] < menu_at]
    menu = [c for c in chunks if menu_at <= c[0] < menu_at + 1]
    ticks = [c for c in chunks if menu_at + 1 <= c[0] < menu_at + 1 + tick_seconds]
    return {
        "title_bytes": sum(n for _, n in title),
        "title_seconds": (title[-1][0] - title[0][0]) if title else 0,
        "menu_bytes": sum(n for _, n in menu),
        "tick_bytes": sum(n for _, n in ticks) / tick_seconds,
    }


print(f"{'as':8} {'title picture':>14} {'drawn in':>9} {'menu':>8} {'per tick':>9}")
for mode in ("braille", "sixel", "kitty"):
    result = measure(mode)
    if result is None:
        print(f"{mode:8} (the menu did not show)")
        continue
    print(f"{mode:8} {result['title_bytes']:>12} B {result['title_seconds']:>7.2f} s "
          f"{result['menu_bytes']:>6} B {result['tick_bytes']:>7.0f} B")
