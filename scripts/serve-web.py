#!/usr/bin/env python3
"""Serves the built web page on this machine only (127.0.0.1).

    serve-web.py [--port N] SITE_DIR

Sends the brotli or gzip copy the build made beside a file when the browser
takes that encoding, lets browsers keep the versioned files (asked with
?v= and the build's version) for good and asks them to check everything
else each time (ETag), and sends the page's content security policy. Only
the files directly in SITE_DIR are served. Prints the address it serves on
(with --port 0, the port the system chose) and serves until stopped.
"""
import argparse
import email.utils
import hashlib
import http.server
import sys
import urllib.parse
from pathlib import Path

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
}
# The encodings in the order the server prefers them, with their files' suffixes.
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]
POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'"


def accepted_encodings(header):
    """The content codings an Accept-Encoding header takes (q=0 refuses one)."""
    taken = set()
    for part in (header or "").split(","):
        name, _, parameters = part.strip().partition(";")
        quality = 1.0
        for parameter in parameters.split(";"):
            key, _, value = parameter.strip().partition("=")
            if key == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            taken.add(name.strip().lower())
    return taken


class SiteHandler(http.server.BaseHTTPRequestHandler):
    server_version = "arcwinder-serve"
    site: Path = Path(".")
    version = ""

    def do_GET(self):
        self.answer(with_body=True)

    def do_HEAD(self):
        self.answer(with_body=False)

    def answer(self, with_body):
        address = urllib.parse.urlsplit(self.path)
        name = urllib.parse.unquote(address.path).lstrip("/") or "index.html"
        # One plain name in the site's folder, nothing below or above it.
        if "/" in name or "\\" in name or name.startswith(".") or Path(name).suffix not in TYPES:
            self.send_error(404)
            return
        path = self.site / name
        if not path.is_file():
            self.send_error(404)
            return
        encoding, sent = None, path
        taken = accepted_encodings(self.headers.get("Accept-Encoding"))
        for coding, suffix in ENCODINGS:
            copy = path.with_name(path.name + suffix)
            if coding in taken and copy.is_file():
                encoding, sent = coding, copy
                break
        body = sent.read_bytes()
        tag = '"%s"' % hashlib.sha256(body).hexdigest()[:20]
        query = urllib.parse.parse_qs(address.query)
        versioned = self.version and query.get("v") == [self.version]
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_common(tag, versioned)
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES[path.suffix])
        self.send_header("Content-Length", str(len(body)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_common(tag, versioned)
        if name in ("index.html", "embed.html") and self.version:
            # The program's fetch starts with the page rather than when
            # page.js runs (a <link> in the page would also be fetched from
            # a file, where the browser refuses it).
            self.send_header("Link", f"<arcwinder.wasm?v={self.version}>; rel=preload; as=fetch; crossorigin")
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def send_common(self, tag, versioned):
        self.send_header("ETag", tag)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control",
                         "public, max-age=31536000, immutable" if versioned else "no-cache")
        self.send_header("Content-Security-Policy", POLICY)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Date", email.utils.formatdate(usegmt=True))

    def log_message(self, format, *args):
        if not self.server.quiet:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description="Serves the built web page on 127.0.0.1.")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    parser.add_argument("site")
    options = parser.parse_args()
    site = Path(options.site).resolve()
    if not (site / "index.html").is_file():
        sys.exit(f"serve-web.py: {site} holds no built page (run ./web.sh first)")
    version_file = site / "version.txt"
    SiteHandler.site = site
    SiteHandler.version = version_file.read_text().strip() if version_file.is_file() else ""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), SiteHandler)
    server.quiet = options.quiet
    server.daemon_threads = True
    print(f"Serving Arcwinder on http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C ends)",
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
