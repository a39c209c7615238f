#!/usr/bin/python3
"""Serves a folder on loopback until interrupted. Usage: serve.py FOLDER [PORT]"""

import sys
from functools import partial
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer

USUAL_PORT = 8080
ANY_FREE_PORT = 0


class Handler(SimpleHTTPRequestHandler):
    extensions_map = {".wasm": "application/wasm", ".js": "text/javascript", ".webmanifest": "application/manifest+json"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")  # A new build shows at the next reload.
        super().end_headers()

    def log_message(self, *_):
        pass


def listen(folder, port):
    handler = partial(Handler, directory=folder)
    try:
        return ThreadingHTTPServer(("127.0.0.1", port), handler)
    except OSError as error:
        print(f"Port {port} cannot be used ({error.strerror}); the browser keeps separate saves for each port.")
        return ThreadingHTTPServer(("127.0.0.1", ANY_FREE_PORT), handler)


def main():
    server = listen(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else USUAL_PORT)
    address = f"http://127.0.0.1:{server.server_port}/"
    print(f"The demo voyage:  {address}?demo\nThe real map:     {address}\nCtrl+C stops.", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
