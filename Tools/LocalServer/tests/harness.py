"""Starts the local server in a temporary folder and talks to it over loopback."""

import hashlib
import http.client
import json
import os
import subprocess
import sys
import tempfile
import unittest
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER_DIR = os.path.dirname(HERE)
if SERVER_DIR not in sys.path:
    sys.path.insert(0, SERVER_DIR)

SERVER = os.path.join(SERVER_DIR, "server.py")
START_TIME = 1767225600  # 2026-01-01 00:00:00 UTC
BUNDLE_TEXT = '{"gameData":{"resources":{"gems":{"id":"gems","premium":true}},"cities":{"city1":{"id":"city1"}}}}\n'
COMMON = {"version": 0.1, "protocol_version": 2, "os": "ANDROID", "time_zone_diff": 1}
FORM = "application/x-www-form-urlencoded"
# Every server a test starts stops by itself after this, whatever happens to the test.
MAX_SECONDS = 60


def sign(data, secret=""):
    return hashlib.md5((data + secret).encode("utf-8")).hexdigest()


def with_common(params):
    merged = dict(params)
    merged.update(COMMON)
    return merged


class ServerProcess:
    def __init__(self, *options, secret=None, bundle=True, bundle_text=BUNDLE_TEXT, pinned_time=START_TIME,
                 folder=None):
        self._temporary = None if folder else tempfile.TemporaryDirectory(prefix="localserver-test-")
        self.folder = folder or self._temporary.name
        self.secret = secret or ""
        self.state_dir = os.path.join(self.folder, "state")
        self.stderr_path = os.path.join(self.folder, "stderr-%d.txt" % len(os.listdir(self.folder)))
        command = [sys.executable, SERVER, "--port", "0", "--state-dir", self.state_dir,
                   "--max-seconds", str(MAX_SECONDS)]
        if pinned_time is not None:
            command += ["--time", str(pinned_time)]
        if secret is not None:
            command += ["--secret", secret]
        self.bundle_path = None
        if bundle:
            self.bundle_path = os.path.join(self.folder, "gamedata-1.json")
            with open(self.bundle_path, "w", encoding="utf-8") as stream:
                stream.write(bundle_text)
            command += ["--bundle", self.bundle_path]
        command += list(options)
        self._stderr = open(self.stderr_path, "w", encoding="utf-8")
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=self._stderr, text=True)
        first_line = self.process.stdout.readline()
        if not first_line.startswith("listening on 127.0.0.1:"):
            self.process.wait(10)
            self._stderr.close()
            raise RuntimeError("server did not start: %r\n%s" % (first_line, self.stderr()))
        self.port = int(first_line.rsplit(":", 1)[1])

    def stderr(self):
        with open(self.stderr_path, encoding="utf-8") as stream:
            return stream.read()

    def stop(self):
        """Stops it through the control interface (a signal if that fails); returns the exit code."""
        if self.process.poll() is None:
            try:
                self.control(action="stop")
            except OSError:
                self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(10)
        self.process.stdout.close()
        self._stderr.close()
        return self.process.returncode

    def cleanup(self):
        self.stop()
        if self._temporary:
            self._temporary.cleanup()

    # Talking to it

    def request(self, method, path, body=None, headers=None, timeout=10):
        """(status, content type, body bytes); raises on a connection without a reply."""
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)
        try:
            connection.request(method, path, body=body, headers=headers or {})
            response = connection.getresponse()
            return response.status, response.getheader("Content-Type"), response.read()
        finally:
            connection.close()

    def post_form(self, route, fields, content_type=FORM, entry_point="index", **options):
        body = urllib.parse.urlencode(fields).encode("ascii") if isinstance(fields, (dict, list)) else fields
        return self.request("POST", "/%s.php/%s" % (entry_point, route), body, {"Content-Type": content_type},
                            **options)

    def post_data(self, route, data, secret=None, data2=None, **options):
        """Posts a raw "data" text signed over exactly that text."""
        signature = data2 if data2 is not None else sign(data, self.secret if secret is None else secret)
        return self.post_form(route, {"data": data, "data2": signature}, **options)

    def call(self, route, params=None, **options):
        """Posts a call with the common fields appended; returns (HTTP status, parsed reply)."""
        data = json.dumps(with_common(params or {}), separators=(",", ":"))
        status, _, body = self.post_data(route, data, **options)
        return status, json.loads(body)

    def reply(self, route, params=None, **options):
        return self.call(route, params, **options)[1]

    def control(self, **request):
        status, _, body = self.request("POST", "/__control", json.dumps(request).encode("utf-8"),
                                       {"Content-Type": "application/json"})
        reply = json.loads(body)
        if status != 200:
            raise ControlRefused(reply.get("error"))
        return reply

    def register(self, **extra):
        params = {"device": "Desk Model", "lang": "EN", "country": "US", "IDFA": "ad-id", "IDFV": "vendor-id"}
        params.update(extra)
        reply = self.reply("User/Register", params)
        if reply["result"] != 1:
            raise AssertionError("registration refused: %r" % reply)
        return reply

    def login(self, id_user):
        return self.reply("User/Login", {"id_user": id_user, "lang": "EN", "country": "US", "IDFA": "ad-id",
                                         "IDFV": "vendor-id"})


class ControlRefused(Exception):
    pass


class ServerTestCase(unittest.TestCase):
    """One server per test class; each test starts with no faults and an empty request log."""

    SERVER_OPTIONS = ()
    SECRET = None
    BUNDLE_TEXT = BUNDLE_TEXT

    @classmethod
    def setUpClass(cls):
        cls.server = ServerProcess(*cls.SERVER_OPTIONS, secret=cls.SECRET, bundle_text=cls.BUNDLE_TEXT)

    @classmethod
    def tearDownClass(cls):
        cls.server.cleanup()

    def setUp(self):
        self.server.control(action="clear_faults")
        self.server.control(action="clear_log")

    def assertRefused(self, reply, error_code):
        self.assertEqual((reply["result"], reply["errorCode"]), (2, error_code), reply)

    def assertOk(self, reply):
        self.assertEqual((reply["result"], reply["errorCode"]), (1, 99), reply)
