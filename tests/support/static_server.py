#!/usr/bin/python3
"""A static web server for the site on 127.0.0.1, as any school's server
would be: .wasm as application/wasm, and a file's pre-compressed .gz sent
instead where the browser accepts gzip (as nginx's gzip_static does).
Prints the port it listens on, then serves until it is ended.
Usage: static_server.py SITE_FOLDER

Site starts it in a process of its own for a test or a benchmark.
"""

import functools
import http.server
import os
import subprocess
import sys

from engines import EngineError

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html; charset=utf-8",
         ".css": "text/css", ".svg": "image/svg+xml", ".txt": "text/plain; charset=utf-8"}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        path = self.translate_path(self.path)
        packed = path + ".gz"
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(packed):
            with open(packed, "rb") as file:
                body = file.read()
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            return _Body(body)
        return super().send_head()

    def log_message(self, *args):
        pass


class _Body:
    def __init__(self, body):
        self.body = body

    def read(self, *args):
        body, self.body = self.body, b""
        return body

    def close(self):
        pass


class Site:
    def __init__(self, folder):
        self.server = subprocess.Popen([sys.executable, os.path.abspath(__file__), folder],
                                       stdout=subprocess.PIPE, text=True, start_new_session=True)
        self.port = self.server.stdout.readline().strip()
        if not self.port:
            raise EngineError("the web server did not start")

    def url(self, page):
        return f"http://127.0.0.1:{self.port}/{page}"

    def close(self):
        self.server.terminate()
        self.server.wait(10)


def main():
    handler = functools.partial(SiteHandler, directory=sys.argv[1])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
