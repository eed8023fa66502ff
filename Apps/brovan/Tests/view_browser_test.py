#!/usr/bin/env python3
"""The runner's page in a real browser: `brovan --view` plays a new game in real time; headless Chromium, driven
over its DevTools pipe, loads the page, screenshots it (a PNG of the window's size, not blank), clicks the HUD's
shop button where the page drew it, and the game's own snapshot then shows the shop; Ctrl-C ends the run as the
quit notice does. Each step waits for its event (a line of the runner, the page's load, a promise of the page's,
a reply); the test sets no time limit of its own (ctest's bounds it). Skipped where no Chromium is found."""
import base64
import json
import os
import queue
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import urllib.request
import zlib

binary = sys.argv[1]
SKIPPED = 77
WIDTH, HEIGHT = 540, 960
SHOP_BUTTON = "Canvas/UI/MainMenu/bottomContent/shopButton"
SHOP_MENU = "Canvas/UI/Menus/ShopMenu"


def find_chromium():
    configured = os.environ.get("BROVAN_CHROMIUM")
    if configured:
        return configured if shutil.which(configured) else None
    for name in ("chromium-headless-shell", "chrome-headless-shell", "chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Runner:
    """brovan --view, its stdout read line by line on a thread of its own."""

    def __init__(self, folder):
        # Its log goes to a file: a pipe nobody reads would fill and stop the game.
        self.log = open(os.path.join(folder, "stderr.txt"), "w+")
        self.process = subprocess.Popen(
            [binary, "--view", "--view-port", "0", "--data-dir", os.path.join(folder, "data"), "--seed", "3"],
            stdout=subprocess.PIPE, stderr=self.log, text=True)
        self.lines = queue.Queue()
        self.seen = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def wait_for(self, pattern):
        while True:
            line = self.lines.get()
            if line is None:
                raise AssertionError("the runner ended before printing /%s/:\n%s\n%s" % (
                    pattern, "\n".join(self.seen), self.errors()))
            self.seen.append(line)
            match = re.search(pattern, line)
            if match:
                return match

    def end(self):
        self.process.send_signal(signal.SIGINT)
        rest = []
        while True:
            line = self.lines.get()
            if line is None:
                break
            rest.append(line)
        self.process.wait()
        return self.process.returncode, rest, self.errors()

    def errors(self):
        self.log.flush()
        self.log.seek(0)
        return "\n".join(line.rstrip() for line in self.log if not line.startswith("[Log]"))[-4000:]


class DevTools:
    """Chromium over --remote-debugging-pipe: JSON messages ending in a NUL byte, on its fds 3 (in) and 4 (out)."""

    def __init__(self, chromium, folder):
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()
        flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--remote-debugging-pipe",
                 "--user-data-dir=" + os.path.join(folder, "chromium"), "--window-size=%d,%d" % (WIDTH, HEIGHT)]
        # Chromium refuses to start as root with its sandbox; users are not root.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")

        def pipes():
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)

        self.process = subprocess.Popen([chromium, *flags, "about:blank"], pass_fds=(3, 4), preexec_fn=pipes,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.reader = os.fdopen(self.from_browser, "rb")
        self.next_id = 0
        self.events = []
        self.session = None

    def _receive(self):
        data = b""
        while True:
            byte = self.reader.read(1)
            if not byte:
                raise AssertionError("the browser closed its pipe")
            if byte == b"\0":
                return json.loads(data)
            data += byte

    def send(self, method, params=None, session=True):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            reply = self._receive()
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise AssertionError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            self.events.append(reply)

    def wait_event(self, method):
        while True:
            for i, event in enumerate(self.events):
                if event.get("method") == method:
                    return self.events.pop(i)
            self.events.append(self._receive())

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", {"expression": expression, "awaitPromise": True,
                                                "returnByValue": True})
        if "exceptionDetails" in result:
            raise AssertionError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def close(self):
        try:
            self.send("Browser.close", session=False)
        except AssertionError:
            pass
        self.process.wait()


def png_facts(data):
    """(width, height, distinct pixel rows) of a PNG, from its header and its decompressed scanlines."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    width, height = struct.unpack(">II", data[16:24])
    offset, pixels = 8, b""
    while offset < len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        if kind == b"IDAT":
            pixels += data[offset + 8:offset + 8 + length]
        offset += 12 + length
    raw = zlib.decompress(pixels)
    stride = len(raw) // height
    # A row's filter byte aside, a blank page repeats one row (and one colour) throughout.
    colours = set(raw[row * stride + 1:(row + 1) * stride] for row in range(height))
    return width, height, len(colours)


def snapshot(address):
    base, token = address.split("/?token=")
    with urllib.request.urlopen(base + "/snapshot?token=" + token) as reply:
        return json.loads(reply.read())


def main():
    chromium = find_chromium()
    if not chromium:
        print("skipped: no Chromium here (chromium-headless-shell, or BROVAN_CHROMIUM); Tools/install-deps.sh "
              "installs it")
        return SKIPPED
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        runner = Runner(folder)
        browser = None
        try:
            address = runner.wait_for(r"watch and play at (http://127\.0\.0\.1:\d+/\?token=[0-9a-f]+) ").group(1)
            runner.wait_for(r"^brovan: the game plays on the page")
            browser = DevTools(chromium, folder)
            target = browser.send("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
            browser.session = browser.send("Target.attachToTarget", {"targetId": target, "flatten": True},
                                           session=False)["sessionId"]
            browser.send("Page.enable")
            browser.send("Emulation.setDeviceMetricsOverride",
                         {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False})
            browser.send("Page.navigate", {"url": address})
            browser.wait_event("Page.loadEventFired")

            left, top, width, height = browser.evaluate("viewDrawn(%s)" % json.dumps(SHOP_BUTTON))
            shot = base64.b64decode(browser.send("Page.captureScreenshot", {"format": "png"})["data"])
            shot_width, shot_height, colours = png_facts(shot)
            if (shot_width, shot_height) != (WIDTH, HEIGHT):
                failures.append("the screenshot is %dx%d, the window %dx%d" % (shot_width, shot_height, WIDTH, HEIGHT))
            if colours < 10:
                failures.append("the screenshot is blank (%d distinct rows)" % colours)

            x, y = left + width / 2, top + height / 2
            for kind in ("mousePressed", "mouseReleased"):
                browser.send("Input.dispatchMouseEvent",
                             {"type": kind, "x": x, "y": y, "button": "left", "buttons": 1, "clickCount": 1})
            browser.evaluate("viewDrawn(%s)" % json.dumps(SHOP_MENU))
            drawn = [item["path"] for item in snapshot(address)["ui"]]
            if SHOP_MENU not in drawn:
                failures.append("the game's snapshot after the click shows no shop")
        finally:
            if browser:
                browser.close()
            code, rest, stderr = runner.end()
        if code != 0:
            failures.append("Ctrl-C: exit %d\n%s\n%s" % (code, "\n".join(rest), stderr))
        elif not any(line == "brovan: Ctrl-C ended the play" for line in rest):
            failures.append("Ctrl-C did not end the play as the quit notice:\n" + "\n".join(rest))
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
