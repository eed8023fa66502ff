import http.client
import json
import os
import socket
import time
import unittest

from tests.harness import ControlRefused, ServerProcess, ServerTestCase


def is_json(content):
    try:
        json.loads(content)
        return True
    except ValueError:
        return False


class FaultTests(ServerTestCase):
    def arm(self, route="echo", **fault):
        return self.server.control(action="fault", route=route, **fault)

    def echo(self, **options):
        return self.server.call("echo", {"voice": "v"}, **options)

    def test_reply_modes(self):
        cases = {
            "http500": lambda status, content: status == 500 and b"<html" in content,
            "html": lambda status, content: status == 200 and b"<html" in content,
            "garbage": lambda status, content: (status == 200 and content and not is_json(content)
                                                and not content.startswith(b"{") and b"<html" not in content.lower()),
            "broken_json": lambda status, content: status == 200 and content.startswith(b"{") and not is_json(content),
            "empty": lambda status, content: status == 200 and content == b"",
        }
        for mode, expected in cases.items():
            with self.subTest(mode=mode):
                self.arm(mode=mode)
                status, _, content = self.server.post_data("echo", json.dumps({"voice": "v"}))
                self.assertTrue(expected(status, content), (status, content))
                self.assertOk(self.echo()[1])

        self.arm(mode="json", result=2, errorCode=101, members={"extra": [1]})
        self.assertEqual(self.echo(), (200, {"result": 2, "errorCode": 101, "extra": [1]}))
        self.assertOk(self.echo()[1])

    def test_drop_closes_without_a_reply(self):
        self.arm(mode="drop")
        with self.assertRaises((http.client.RemoteDisconnected, http.client.BadStatusLine, ConnectionError)):
            self.echo()
        self.assertOk(self.echo()[1])
        entries = self.server.control(action="log")["requests"]
        self.assertEqual([(entry["route"], entry["fault"]) for entry in entries], [("echo", "drop"), ("echo", None)])
        self.assertTrue(entries[0]["signature_ok"])

    def test_delay(self):
        self.arm(mode="delay", delay=0.3)
        started = time.monotonic()
        self.assertOk(self.echo()[1])
        self.assertGreaterEqual(time.monotonic() - started, 0.3)
        self.arm(mode="http500", delay=0.3)
        started = time.monotonic()
        self.assertEqual(self.server.post_data("echo", "{}")[0], 500)
        self.assertGreaterEqual(time.monotonic() - started, 0.3)

    def test_faults_count_down_in_order_per_route(self):
        pending = self.server.control(action="fault", faults=[
            {"route": "echo", "mode": "drop", "count": 2}, {"route": "/echo", "mode": "http500"},
            {"route": "Test/Echo", "mode": "empty"}])["pending"]
        self.assertEqual(pending, {"echo": 3, "Test/Echo": 1})
        for _ in range(2):
            with self.assertRaises((http.client.RemoteDisconnected, http.client.BadStatusLine, ConnectionError)):
                self.echo()
        self.assertEqual(self.server.post_data("echo", "{}")[0], 500)
        self.assertOk(self.echo()[1])
        self.assertEqual(self.server.control(action="fault", faults=[])["pending"], {"Test/Echo": 1})
        self.server.control(action="clear_faults")
        self.assertOk(self.server.reply("Test/Echo"))

    def test_geoip_and_bucket_misbehave_the_same_way(self):
        self.arm(route="geoip", mode="hang", delay=2)
        with self.assertRaises(socket.timeout):
            self.server.request("GET", "/geoip", timeout=0.3)
        self.arm(route="geoip", mode="http500")
        self.assertEqual(self.server.request("GET", "/geoip")[0], 500)
        self.arm(route="geoip", mode="garbage")
        self.assertFalse(is_json(self.server.request("GET", "/geoip")[2]))
        status, _, content = self.server.request("GET", "/geoip")
        self.assertEqual((status, json.loads(content)["geoplugin_countryCode"]), (200, "US"))

        self.arm(route="bucket", mode="drop")
        with self.assertRaises((http.client.RemoteDisconnected, http.client.BadStatusLine, ConnectionError)):
            self.server.request("GET", "/bucket/gamedata-1.json")
        self.assertEqual(self.server.request("GET", "/bucket/gamedata-1.json")[0], 200)

    def test_bad_fault_requests_are_refused(self):
        for fault in [{"mode": "explode"}, {"mode": ["drop"]}, {"mode": "drop", "count": 0}, {"mode": "json"},
                      {"mode": "drop", "delay": -1}, {"mode": "drop", "colour": "red"}, {"route": "", "mode": "drop"},
                      {"mode": "json", "errorCode": 1, "members": []}]:
            with self.subTest(fault=fault):
                with self.assertRaises(ControlRefused):
                    self.server.control(action="fault", **dict({"route": "echo"}, **fault))
        self.assertEqual(self.server.control(action="fault", faults=[])["pending"], {})


class FaultLifecycleTests(unittest.TestCase):
    def test_faults_from_a_file_and_a_hang_does_not_hold_the_stop(self):
        server = ServerProcess(bundle=False)
        self.addCleanup(server.cleanup)
        faults_file = os.path.join(server.folder, "faults.json")
        with open(faults_file, "w") as stream:
            json.dump([{"route": "echo", "mode": "json", "errorCode": 13}, {"route": "geoip", "mode": "hang"}], stream)
        scripted = ServerProcess("--faults", faults_file, bundle=False, folder=server.folder)
        self.addCleanup(scripted.stop)
        self.assertEqual(scripted.reply("echo", {"voice": "v"}), {"result": 2, "errorCode": 13})
        with self.assertRaises(socket.timeout):
            scripted.request("GET", "/geoip", timeout=0.3)
        started = time.monotonic()
        self.assertEqual(scripted.stop(), 0)
        self.assertLess(time.monotonic() - started, 3)


if __name__ == "__main__":
    unittest.main()
