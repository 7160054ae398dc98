#!/usr/bin/env python3
"""A forwarding proxy in front of the test's Radicale that makes it look like
two kinds of servers Radicale is not:
  - one without sync-collection: a REPORT whose body asks for it is answered
    403 with the DAV error such servers give (supported-report), so the
    client has to list the collection some other way;
  - one whose disk is full: while FLAG-FILE exists every PUT is answered
    507 Insufficient Storage and never reaches Radicale.
Everything else goes through unchanged: method, path, headers (Authorization
too) and body one way, status, headers and body the other. Only the headers
that belong to one connection (Connection, Keep-Alive, Transfer-Encoding...)
are not passed on, as for any proxy; each request gets its own connection
to Radicale.
  limited_server.py UPSTREAM-URL FLAG-FILE PORT-FILE
It listens on a free loopback port and writes that port to PORT-FILE once it
accepts connections. One line a request goes to stderr:
  METHOD PATH depth=D -> STATUS [forwarded|refused]
"""
import http.client
import http.server
import os
import sys
import urllib.parse

HOP_BY_HOP = {"connection", "keep-alive", "proxy-connection", "te", "trailer",
              "transfer-encoding", "upgrade"}
NO_SYNC_COLLECTION = (b'<?xml version="1.0" encoding="utf-8"?>\n'
                      b'<D:error xmlns:D="DAV:"><D:supported-report/></D:error>')
FULL = b"Insufficient Storage\n"


def main():
    upstream, flag, port_file = sys.argv[1:]
    target = urllib.parse.urlsplit(upstream)

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"  # keeps the client's connection open, as Radicale's clients expect

        def __getattr__(self, name):
            if name.startswith("do_"):
                return self.forward
            raise AttributeError(name)

        def log_message(self, *args):
            pass  # one line per request of its own, below

        def note(self, status, how):
            sys.stderr.write(f"{self.command} {self.path} depth={self.headers.get('Depth', '-')} "
                             f"-> {status} {how}\n")
            sys.stderr.flush()

        def answer(self, status, reason, headers, body):
            self.send_response_only(status, reason)
            has_length = False
            for name, value in headers:
                if name.lower() in HOP_BY_HOP:
                    continue
                has_length = has_length or name.lower() == "content-length"
                self.send_header(name, value)
            if not has_length and status >= 200 and status not in (204, 304):
                self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if self.command != "HEAD":
                self.wfile.write(body)

        def forward(self):
            if "chunked" in self.headers.get("Transfer-Encoding", "").lower():
                # The client sends whole bodies with their length; anything
                # else would be a change worth seeing, not one to paper over.
                self.close_connection = True
                self.answer(501, "Not Implemented", [("Content-Type", "text/plain")], b"chunked body\n")
                self.note(501, "refused")
                return
            body = self.rfile.read(int(self.headers.get("Content-Length", 0) or 0))
            if self.command == "REPORT" and b"sync-collection" in body:
                self.answer(403, "Forbidden", [("Content-Type", "application/xml; charset=utf-8")],
                            NO_SYNC_COLLECTION)
                self.note(403, "refused")
                return
            if self.command == "PUT" and os.path.exists(flag):
                self.answer(507, "Insufficient Storage", [("Content-Type", "text/plain")], FULL)
                self.note(507, "refused")
                return
            try:
                conn = http.client.HTTPConnection(target.hostname, target.port, timeout=30)
                conn.putrequest(self.command, self.path, skip_host=True, skip_accept_encoding=True)
                for name, value in self.headers.items():
                    if name.lower() not in HOP_BY_HOP:
                        conn.putheader(name, value)
                conn.endheaders(body if body else None)
                got = conn.getresponse()
                data = got.read()
                headers = got.getheaders()
                conn.close()
            except OSError as e:
                self.close_connection = True
                self.answer(502, "Bad Gateway", [("Content-Type", "text/plain")], f"{e}\n".encode())
                self.note(502, f"upstream failed: {e}")
                return
            self.answer(got.status, got.reason, headers, data)
            self.note(got.status, "forwarded")

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    with open(port_file + ".new", "w") as f:
        f.write(f"{server.server_address[1]}\n")
    os.replace(port_file + ".new", port_file)
    server.serve_forever()


main()
