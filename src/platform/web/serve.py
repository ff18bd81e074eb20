"""Serves the page (build/web/) on 127.0.0.1 with the headers it needs: cross-origin isolation
(the game's threads share memory, which browsers allow only to isolated pages) and no caching.
A POST to /report/NAME writes its body to NAME in the folder given by --reports (the browser
test's page sends its console and its canvas there)."""
import argparse
import functools
import http.server
import os


class PageHandler(http.server.SimpleHTTPRequestHandler):
    reports = None
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_POST(self):
        name = os.path.basename(self.path.split("?")[0])
        if not self.reports or not self.path.startswith("/report/") or not name:
            self.send_error(404)
            return
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        with open(os.path.join(self.reports, name), "wb") as out:
            out.write(body)
        self.send_response(204)
        self.end_headers()

    def log_message(self, format, *args):
        if not self.reports:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8024)
    parser.add_argument("--reports")
    args = parser.parse_args()
    PageHandler.reports = args.reports
    handler = functools.partial(PageHandler, directory=args.folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        print("web: serving %s on http://127.0.0.1:%d/woffin.html" % (args.folder, server.server_address[1]), flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
