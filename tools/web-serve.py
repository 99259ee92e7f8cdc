#!/usr/bin/env python3
"""Serves the built web site (tools/web-site.py) as a static host should.

    web-serve.py SITE_DIR [PORT [ADDED_DIR]]
PORT is 8000 unless given; 0 picks a free port, printed on the first line. Files of ADDED_DIR (the
tests put records there) are served beside the site's, as they are and asked for every time.

A file whose name carries a hash of its content may be kept for a year without asking again; the
page and its service worker are asked for every time ("no-cache", answered with 304 while
unchanged). The .br or .gz copy beside a file is sent, with its Content-Encoding, to a browser that
accepts it. A file is sent as it is read, a part at a time, so memory stays small however large the
file and however many download it at once. Only the loopback address is served.
"""
import email.utils
import http.server
import os
import pathlib
import re
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".woff2": "font/woff2",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".bmp": "image/bmp",
    ".jpg": "image/jpeg",
    ".png": "image/png",
    ".webp": "image/webp",
    ".webm": "audio/webm",
    ".flac": "audio/flac",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
    ".rec": "text/plain; charset=utf-8",
    ".po": "text/plain; charset=utf-8",
}
HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z0-9]+$")
PART = 256 << 10


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # keeps connections open between files
    root = pathlib.Path(".")
    added = None

    def log_message(self, *args):
        pass

    def file(self):
        name = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip("/") or "index.html"
        if self.added and (self.added / name).resolve().parent == self.added and (self.added / name).is_file():
            return (self.added / name).resolve()
        path = (self.root / name).resolve()
        if self.root not in path.parents or path.suffix in (".br", ".gz") or not path.is_file():
            return None
        return path

    def send(self, body):
        path = self.file()
        if path is None:
            self.send_error(404)
            return
        accepted = [e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")]
        sent, encoding = path, None
        for coding, suffix in (("br", ".br"), ("gzip", ".gz")):
            copy = path.with_name(path.name + suffix)
            if coding in accepted and copy.is_file():
                sent, encoding = copy, coding
                break
        modified = email.utils.formatdate(path.stat().st_mtime, usegmt=True)
        if not HASHED.search(path.name) and self.headers.get("If-Modified-Since") == modified:
            self.send_response(304)
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            return
        try:
            data = sent.open("rb")
        except OSError:
            self.send_error(404)
            return
        # Sent as it is read, a part at a time: parallel downloads of a large file hold a part each.
        with data:
            size = os.fstat(data.fileno()).st_size
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(path.suffix, "application/octet-stream"))
            self.send_header("Content-Length", str(size))
            if encoding:
                self.send_header("Content-Encoding", encoding)
            self.send_header("Vary", "Accept-Encoding")
            if HASHED.search(path.name):
                self.send_header("Cache-Control", "public, max-age=31536000, immutable")
            else:
                self.send_header("Cache-Control", "no-cache")
                self.send_header("Last-Modified", modified)
            self.end_headers()
            if body:
                self.copy(data, size)

    def copy(self, data, size):
        """Sends the `size` bytes promised; a file cut short meanwhile ends the connection, not the server."""
        while size > 0:
            part = data.read(min(PART, size))
            if not part:
                self.close_connection = True
                return
            self.wfile.write(part)
            size -= len(part)

    def do_GET(self):
        self.send(True)

    def do_HEAD(self):
        self.send(False)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that drops a request it no longer needs is no fault of the site.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    if len(sys.argv) not in (2, 3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    Handler.root = pathlib.Path(sys.argv[1]).resolve()
    port = int(sys.argv[2]) if len(sys.argv) >= 3 else 8000
    if len(sys.argv) == 4:
        Handler.added = pathlib.Path(sys.argv[3]).resolve()
    server = Server(("127.0.0.1", port), Handler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
