#!/usr/bin/env python3
"""A tiny HTTP server for the HTTP client's tests.

Listens on 127.0.0.1 only, on a free port that it prints as its first line of output. It exits when its
standard input closes (the test holds the other end), after --lifetime seconds at most, or when killed.

Routes (query parameters in brackets):
  /echo                    what arrived, as JSON: method, path, content type, raw body, form fields, headers
  /text                    200 "hello, world" with the header "X-Test: yes"
  /bytes[n, length]        n bytes of a fixed pattern; with length=0 no Content-Length (ends when closed)
  /status[code, body]      that status with that body
  /redirect                302 to /text
  /headers[n]              n header lines of 1 KiB each
  /drop                    closes the connection without a response
  /drop-mid-body           promises 100 bytes, sends 10, closes
  /stall[seconds]          answers only after a pause (5 s at most)
  /barrier[name, n]        answers 200 once n requests wait at the same barrier, 504 when they do not come
"""

import argparse
import json
import os
import socket
import ssl
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, parse_qsl, urlsplit

MAX_STALL_SECONDS = 5.0
BARRIER_SECONDS = 3.0

barriers = {}
barriers_lock = threading.Lock()


def pattern(n):
    unit = bytes(range(256))
    return (unit * (n // 256 + 1))[:n]


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        self.route()

    def do_POST(self):
        self.route()

    def reply(self, status, body, content_type="text/plain", headers=()):
        if isinstance(body, str):
            body = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def route(self):
        url = urlsplit(self.path)
        query = {k: v[0] for k, v in parse_qs(url.query).items()}
        length = int(self.headers.get("Content-Length") or 0)
        raw = self.rfile.read(length) if length > 0 else b""
        path = url.path

        if path == "/echo":
            text = raw.decode("utf-8")
            echo = {
                "method": self.command,
                "path": path,
                "content_type": self.headers.get("Content-Type", ""),
                "raw_body": text,
                "fields": [list(f) for f in parse_qsl(text, keep_blank_values=True, strict_parsing=False)],
                "headers": {k.lower(): v for k, v in self.headers.items()},
            }
            self.reply(200, json.dumps(echo), "application/json")
        elif path == "/text":
            self.reply(200, "hello, world", headers=[("X-Test", "yes")])
        elif path == "/bytes":
            body = pattern(int(query.get("n", "0")))
            if query.get("length", "1") == "1":
                self.reply(200, body, "application/octet-stream")
            else:
                self.close_connection = True
                self.send_response(200)
                self.send_header("Content-Type", "application/octet-stream")
                self.send_header("Connection", "close")
                self.end_headers()
                self.wfile.write(body)
        elif path == "/status":
            self.reply(int(query.get("code", "500")), query.get("body", ""))
        elif path == "/redirect":
            self.reply(302, "moved", headers=[("Location", "/text")])
        elif path == "/headers":
            filler = "x" * 1024
            self.reply(200, "many headers", headers=[("X-Filler-%d" % i, filler) for i in range(int(query.get("n", "1")))])
        elif path == "/drop":
            self.drop()
        elif path == "/drop-mid-body":
            self.send_response(200)
            self.send_header("Content-Length", "100")
            self.end_headers()
            self.wfile.write(b"0123456789")
            self.drop()
        elif path == "/stall":
            threading.Event().wait(min(float(query.get("seconds", "1")), MAX_STALL_SECONDS))
            self.reply(200, "late")
        elif path == "/barrier":
            with barriers_lock:
                barrier = barriers.setdefault(query.get("name", ""), threading.Barrier(int(query.get("n", "2"))))
            try:
                barrier.wait(BARRIER_SECONDS)
                self.reply(200, "together")
            except threading.BrokenBarrierError:
                self.reply(504, "alone")
        else:
            self.reply(404, "no such route")

    def drop(self):
        self.close_connection = True
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def exit_when_input_closes():
    sys.stdin.buffer.read()
    os._exit(0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lifetime", type=float, default=30.0)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)

    threading.Thread(target=exit_when_input_closes, daemon=True).start()
    threading.Timer(args.lifetime, lambda: os._exit(0)).start()
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
