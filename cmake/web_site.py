#!/usr/bin/env python3
"""Puts the web page together beside the program's arcwinder.js and .wasm.

    web_site.py SOURCE_DIR SITE_DIR

SOURCE_DIR holds the page's files (src/web); SITE_DIR the built program.
Writes the pages, the style, the script, the service worker and the web app
manifest with the build's version stamped in (the version is a hash of
everything the page loads, so a changed file is a new version and the
versioned files can be kept by browsers for good), the icons, the
single-file page for opening from a file (arcwinder-single.html: the
program and its wasm inside), and beside every file that compresses a
gzip (.gz) and, where the brotli command is installed, a brotli (.br) copy
for the server to send as they are.
"""
import base64
import gzip
import hashlib
import shutil
import struct
import subprocess
import sys
import zlib
from pathlib import Path

STAMPED = ["index.html", "embed.html", "page.js", "page.css", "sw.js", "manifest.webmanifest"]
COMPRESSED = [".html", ".js", ".css", ".wasm", ".webmanifest"]

# The icon: a Tesla coil on its base under its top load, with a spark, as
# 32 x 32 cells of the PC palette's colours ('.' black).
ICON_COLOURS = {
    ".": (0x00, 0x00, 0x00),
    "b": (0x55, 0x55, 0xFF),
    "c": (0x55, 0xFF, 0xFF),
    "w": (0xFF, 0xFF, 0xFF),
    "g": (0xAA, 0xAA, 0xAA),
    "d": (0x55, 0x55, 0x55),
    "o": (0xAA, 0x55, 0x00),
    "y": (0xFF, 0xFF, 0x55),
}
ICON = [
    "................................",
    "...........................c....",
    "..........................cw....",
    ".........................cw.....",
    ".....c..................cw......",
    "......c................wc.......",
    ".......wc.............cw........",
    "........wc...gggggg..cw.........",
    ".........cwgggggggggwc..........",
    "..........gwwgggggggggg.........",
    "..........gggggggggggggg........",
    "...........gggggggggggg.........",
    ".............gggggggg...........",
    "...............gg...............",
    "..............yooy..............",
    "..............oyyo..............",
    "..............yooy..............",
    "..............oyyo..............",
    "..............yooy..............",
    "..............oyyo..............",
    "..............yooy..............",
    "..............oyyo..............",
    "..............yooy..............",
    "..............oyyo..............",
    "..............yooy..............",
    "..............oyyo..............",
    "..............bbbb..............",
    "........dddddddddddddddd........",
    ".......dddddddddddddddddd.......",
    ".......dbbbbbbbbbbbbbbbbd.......",
    ".......dddddddddddddddddd.......",
    "................................",
]


def png(scale):
    """The icon as a PNG file, each cell `scale` pixels square."""
    size = len(ICON) * scale
    raw = bytearray()
    for line in ICON:
        row = bytearray([0])
        for cell in line:
            row += bytes(ICON_COLOURS[cell]) * scale
        raw += bytes(row) * scale

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def ico(picture, size):
    """An icon file holding one PNG picture of size x size."""
    entry = struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(picture), 22)
    return struct.pack("<HHH", 0, 1, 1) + entry + picture


def single_file(site, version):
    """The page with its style, scripts and wasm inside, for opening from a file."""
    page = (site / "index.html").read_text()
    style = (site / "page.css").read_text()
    script = (site / "page.js").read_text()
    program = (site / "arcwinder.js").read_text()
    wasm = base64.b64encode((site / "arcwinder.wasm").read_bytes()).decode()
    for text in (script, program):
        if "</script" in text:
            raise SystemExit("web_site.py: a script holds </script and cannot go inside the page")
    page = page.replace('<link rel="manifest" href="manifest.webmanifest">\n', "")
    page = page.replace(f'<link rel="stylesheet" href="page.css?v={version}">',
                        f"<style>\n{style}</style>")
    page = page.replace(f'<script src="arcwinder.js?v={version}" defer></script>\n', "")
    page = page.replace(f'<script src="page.js?v={version}" defer></script>\n', "")
    page = "".join(line for line in page.splitlines(keepends=True) if 'rel="preload"' not in line)
    inside = (f'<script id="arcwinder-wasm" type="application/octet-stream">{wasm}</script>\n'
              f"<script>\n{script}</script>\n<script>\n{program}</script>\n</body>")
    if 'src="page.js' in page or 'src="arcwinder.js' in page or "</body>" not in page:
        raise SystemExit("web_site.py: index.html is not laid out as expected")
    return page.replace("</body>", inside)


def compress(path):
    """The gzip and brotli copies of a file, each kept only where it is smaller."""
    data = path.read_bytes()
    Path(f"{path}.gz").write_bytes(gzip.compress(data, compresslevel=9, mtime=0))
    if shutil.which("brotli"):
        subprocess.run(["brotli", "-q", "11", "-f", "-o", f"{path}.br", str(path)], check=True)
    for copy in (Path(f"{path}.gz"), Path(f"{path}.br")):
        if copy.is_file() and copy.stat().st_size >= len(data):
            copy.unlink()


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: web_site.py SOURCE_DIR SITE_DIR")
    source, site = Path(sys.argv[1]), Path(sys.argv[2])
    loaded = [site / "arcwinder.js", site / "arcwinder.wasm"] + [source / name for name in STAMPED]
    digest = hashlib.sha256()
    for path in loaded:
        digest.update(path.read_bytes())
    version = digest.hexdigest()[:12]
    for name in STAMPED:
        text = (source / name).read_text().replace("@VERSION@", version)
        (site / name).write_text(text)
    (site / "icon-192.png").write_bytes(png(6))
    (site / "icon-512.png").write_bytes(png(16))
    (site / "favicon.ico").write_bytes(ico(png(1), 32))
    (site / "arcwinder-single.html").write_text(single_file(site, version))
    for stale in list(site.glob("*.gz")) + list(site.glob("*.br")):
        stale.unlink()
    for path in sorted(site.iterdir()):
        if path.suffix in COMPRESSED:
            compress(path)
    (site / "version.txt").write_text(version + "\n")


if __name__ == "__main__":
    main()
