#!/usr/bin/env python3
"""The page's files, compressed and served.

  web_serve.py compress <folder>          writes <file>.gz (and <file>.br where Python has brotli)
                                          beside every file of the page that compresses well
  web_serve.py check <host> <port>        says (in one line) and fails when the port is taken
  web_serve.py serve <folder> <host> <port>
                                          serves the folder: a browser that accepts brotli or gzip
                                          gets the precompressed copy, with the right types

Any static web server can host the page the same way: serve the folder as it is, and answer a
request for torqueyard.wasm with torqueyard.wasm.br (Content-Encoding: br) or .gz (gzip) when the
browser accepts it. The .wasm must go out as application/wasm.
"""
import errno
import gzip
import http.server
import os
import socket
import sys

try:
    import brotli
except ImportError:
    brotli = None

COMPRESSED = ('torqueyard.html', 'torqueyard.js', 'torqueyard.wasm', 'torqueyard.data', 'manifest.webmanifest',
              'service_worker.js')
TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
         '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
         '.webmanifest': 'application/manifest+json'}


def compress(folder):
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if not os.path.isfile(path) or name not in COMPRESSED:
            continue
        with open(path, 'rb') as f:
            data = f.read()
        stamp = os.path.getmtime(path)
        targets = [('.gz', lambda d: gzip.compress(d, 9, mtime=0))]
        if brotli:
            targets.append(('.br', lambda d: brotli.compress(d, quality=11)))
        for suffix, squeeze in targets:
            target = path + suffix
            if os.path.exists(target) and os.path.getmtime(target) >= stamp:
                continue
            with open(target + '.part', 'wb') as f:
                f.write(squeeze(data))
            os.replace(target + '.part', target)


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def answer(self, body):
        name = self.path.split('?', 1)[0].split('#', 1)[0].lstrip('/') or 'torqueyard.html'
        path = os.path.join(self.directory, os.path.normpath(name))
        if not os.path.realpath(path).startswith(os.path.realpath(self.directory)) or not os.path.isfile(path):
            self.send_error(404)
            return
        # A browser that has the file already (the page's offline copy is one) asks whether it changed.
        modified = self.date_time_string(int(os.path.getmtime(path)))
        if self.headers.get('If-Modified-Since') == modified:
            self.send_response(304)
            self.send_header('Last-Modified', modified)
            self.end_headers()
            return
        accepted = self.headers.get('Accept-Encoding', '')
        encoding, served = None, path
        for suffix, token in (('.br', 'br'), ('.gz', 'gzip')):
            if token in accepted and os.path.isfile(path + suffix):
                encoding, served = token, path + suffix
                break
        size = os.path.getsize(served)
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(os.path.splitext(name)[1], 'application/octet-stream'))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Cache-Control', 'no-cache')
        self.send_header('Last-Modified', modified)
        self.send_header('Content-Length', str(size))
        self.end_headers()
        if body:
            with open(served, 'rb') as f:
                self.wfile.write(f.read())


def open_server(folder, host, port):
    handler = lambda *a, **k: Handler(*a, directory=folder, **k)
    try:
        return http.server.ThreadingHTTPServer((host, port), handler)
    except OSError as e:
        if e.errno == errno.EADDRINUSE:
            sys.exit(f'web.sh: port {port} on {host} is taken; choose another with PORT=<number>')
        sys.exit(f'web.sh: cannot serve on {host}:{port}: {e.strerror}')


def serve(folder, host, port):
    server = open_server(folder, host, port)
    shown = host
    if host in ('0.0.0.0', ''):
        try:
            with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
                s.connect(('192.0.2.1', 9))  # no packet is sent: this only picks the outward address
                shown = s.getsockname()[0]
        except OSError:
            shown = socket.gethostname()
    elif host == '127.0.0.1':
        shown = 'localhost'
    print(f'Torque Yard in your browser: http://{shown}:{port}/torqueyard.html (Ctrl+C stops the server)', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


def main():
    if len(sys.argv) == 3 and sys.argv[1] == 'compress':
        compress(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == 'check':
        open_server('.', sys.argv[2], int(sys.argv[3])).server_close()
    elif len(sys.argv) == 5 and sys.argv[1] == 'serve':
        serve(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main()
