import copy
import hashlib
import json
import os
import signal
import socket
import subprocess
import sys
import time
import unittest
import urllib.parse

import routes
from tests.harness import FORM, SERVER, ControlRefused, ServerProcess, ServerTestCase, with_common
from wire import pack_save_body


class LifecycleTests(unittest.TestCase):
    def test_stops_on_control_request_and_on_signals(self):
        for how in ("control", signal.SIGTERM, signal.SIGINT):
            with self.subTest(how=how):
                server = ServerProcess(bundle=False)
                self.addCleanup(server.cleanup)
                if how == "control":
                    self.assertEqual(server.control(action="stop"), {"ok": True})
                else:
                    server.process.send_signal(how)
                self.assertEqual(server.process.wait(5), 0)

    def test_stops_by_itself_after_its_time_bound(self):
        server = ServerProcess("--max-seconds", "0.5", bundle=False)
        self.addCleanup(server.cleanup)
        self.assertEqual(server.process.wait(5), 0)
        self.assertIn("time bound", server.stderr())

    def test_stops_once_the_process_that_started_it_is_gone(self):
        # A go-between starts the server, tells its port and ends without stopping it, as a killed game would.
        folder = ServerProcess(bundle=False)
        self.addCleanup(folder.cleanup)
        starter = ("import subprocess, sys\n"
                   "server = subprocess.Popen([sys.executable, %r, '--port', '0', '--state-dir', %r, '--max-seconds',"
                   " '60', '--exit-with-parent'], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)\n"
                   "print(server.stdout.readline().strip().rsplit(':', 1)[1], flush=True)\n"
                   % (SERVER, os.path.join(folder.folder, "orphan")))
        port = int(subprocess.run([sys.executable, "-c", starter], capture_output=True, text=True,
                                  timeout=20).stdout)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            with socket.socket() as probe:
                if probe.connect_ex(("127.0.0.1", port)) != 0:
                    break
            time.sleep(0.05)
        else:
            self.fail("the orphaned server still answers on port %d" % port)

    def test_refuses_to_start_on_bad_settings(self):
        folder = ServerProcess(bundle=False)
        self.addCleanup(folder.cleanup)
        bad_bundle = os.path.join(folder.folder, "bad.json")
        with open(bad_bundle, "w") as stream:
            stream.write('{"sheets":{}}')
        for options in (["--bundle", bad_bundle], ["--entry-point", "a/b"], ["--secret", "a", "--secret-file", "b"]):
            with self.subTest(options=options):
                finished = subprocess.run([sys.executable, SERVER, "--port", "0", "--max-seconds", "5", "--state-dir",
                                           folder.state_dir, *options], capture_output=True, text=True, timeout=10)
                self.assertEqual(finished.returncode, 2)
                self.assertEqual(finished.stdout, "")


class RequestLogTests(ServerTestCase):
    SECRET = "log-secret"

    def test_log_keeps_what_arrived_with_secrets_redacted(self):
        registered = self.server.register()
        session = registered["session"]
        body = pack_save_body(json.dumps({"timestamp": 1, "version": 2, "filler": "x" * 200}))
        params = {"session": session, "receipt": "store-receipt", "key": "store-signature", "token": "push-token",
                  "body": body, "IDFA": "ad-id", "nested": [{"token": "inner-token"}]}
        self.server.reply("Test/Echo", params)
        self.server.post_data("echo", '{"voice":"v"}', data2="0" * 32)

        entries = self.server.control(action="log")["requests"]
        self.assertEqual([entry["route"] for entry in entries], ["User/Register", "Test/Echo", "echo"])
        logged = entries[1]
        self.assertEqual(logged["param_names"], list(with_common(params)))
        self.assertEqual(logged["params"]["session"], "<redacted>")
        self.assertEqual([logged["params"][name] for name in ("receipt", "key", "token")], ["<redacted>"] * 3)
        self.assertEqual(logged["params"]["nested"], [{"token": "<redacted>"}])
        self.assertEqual(logged["params"]["body"], "%s...<%d chars>" % (body[:24], len(body)))
        self.assertEqual((logged["params"]["IDFA"], logged["signature_ok"], logged["result"], logged["errorCode"]),
                         ("ad-id", True, 1, 99))
        self.assertEqual((entries[2]["signature_ok"], entries[2]["errorCode"]), (False, 10))

        printed = self.server.stderr()
        self.assertIn("Test/Echo", printed)
        for secret in (session, "store-receipt", "store-signature", "push-token", "inner-token", body, self.SECRET):
            with self.subTest(secret=secret[:16]):
                self.assertNotIn(secret, json.dumps(entries))
                self.assertNotIn(secret, printed)

    def test_log_since_and_clear(self):
        self.server.reply("echo", {"voice": "1"})
        self.server.reply("echo", {"voice": "2"})
        first, second = self.server.control(action="log")["requests"]
        self.assertEqual(self.server.control(action="log", since=first["seq"])["requests"], [second])
        self.assertEqual(len(self.server.control(action="log", clear=True)["requests"]), 2)
        self.assertEqual(self.server.control(action="log")["requests"], [])

    def test_control_request_as_a_form_field(self):
        def post(body):
            status, _, reply = self.server.request("POST", "/__control", body.encode("ascii"), {"Content-Type": FORM})
            return status, json.loads(reply)

        for body in (urllib.parse.urlencode({"request": json.dumps({"action": "status"})}), '{"action":"status"}'):
            with self.subTest(body=body):
                status, reply = post(body)  # the second as "curl -d" sends it
                self.assertEqual((status, reply["ok"], reply["port"]), (200, True, self.server.port))
        for body in ("request=%7B&other=1", "other=%7B%7D", "request=1&request=2", "request=%ZZ", ""):
            with self.subTest(body=body):
                status, reply = post(body)
                self.assertEqual((status, reply["ok"]), (400, False))

    def test_clock_and_player_controls(self):
        self.assertEqual(self.server.control(action="time", set=2000)["time"], 2000)
        self.assertEqual(self.server.control(action="time", advance=5)["time"], 2005)
        registered = self.server.register()
        self.assertEqual(registered["time_reference"], 2005)
        described = self.server.control(action="user", id_user=registered["player"]["id_user"])
        self.assertEqual((described["player"], described["saves"]), (registered["player"], []))
        self.assertFalse(self.server.control(action="time", set=None)["time_pinned"])
        self.assertLess(abs(self.server.control(action="status")["time"] - time.time()), 5)
        for request in ({"action": "user", "id_user": "index0"}, {"action": "time"}, {"action": "fly"}):
            with self.subTest(request=request):
                with self.assertRaises(ControlRefused):
                    self.server.control(**request)


class BundleControlTests(ServerTestCase):
    def test_another_bundle_becomes_the_one_logins_name(self):
        path = os.path.join(self.server.folder, "gamedata-2.json")
        text = '{"gameData":{"cities":{"city2":{"id":"city2"}}}}'
        with open(path, "w", encoding="utf-8") as stream:
            stream.write(text)
        reply = self.server.control(action="bundle", path=path)
        reply.pop("ok")
        self.assertEqual(reply, {"bundleName": "gamedata-2.json", "crc": hashlib.md5(text.encode()).hexdigest()})
        self.assertEqual(self.server.register()["gameDataBundle"], reply)
        status, _, content = self.server.request("GET", "/bucket/gamedata-2.json")
        self.assertEqual((status, content.decode()), (200, text))
        for request in ({"action": "bundle"}, {"action": "bundle", "path": os.path.join(self.server.folder, "none")}):
            with self.subTest(request=request):
                with self.assertRaises(ControlRefused):
                    self.server.control(**request)
        self.assertEqual(self.server.control(action="status")["bundle"], reply)


class SkillsControlTests(ServerTestCase):
    def test_sets_a_players_skills_for_the_replies_that_follow(self):
        id_user = self.server.register()["player"]["id_user"]
        other = self.server.register()["player"]["id_user"]
        set_reply = self.server.control(action="skills", id_user=id_user,
                                        skills={"SK_B": {"level": 2, "tokens": 7}, "SK_A": {"level": 1}})
        expected = {"SK_B": {"templateId": "SK_B", "level": 2, "tokens": 7},
                    "SK_A": {"templateId": "SK_A", "level": 1, "tokens": 0}}
        self.assertEqual(set_reply["skills"], expected)
        dynamic = self.server.login(id_user)["dynamicData"]["premiumResearches"]
        self.assertEqual(list(dynamic.items()), list(expected.items()))
        self.assertEqual(self.server.login(other)["dynamicData"]["premiumResearches"], {})
        # A new set replaces the old one whole.
        self.server.control(action="skills", id_user=id_user, skills={"SK_A": {"level": 3, "tokens": 1}})
        self.assertEqual(list(self.server.login(id_user)["dynamicData"]["premiumResearches"]), ["SK_A"])
        for request in ({"id_user": "index0", "skills": {}}, {"id_user": id_user, "skills": []},
                        {"id_user": id_user, "skills": {"": {"level": 1}}},
                        {"id_user": id_user, "skills": {"SK_A": {"level": -1}}},
                        {"id_user": id_user, "skills": {"SK_A": {"tokens": 1.5}}},
                        {"id_user": id_user, "skills": {"SK_A": {"level": 2 ** 31}}}):
            with self.subTest(request=request):
                with self.assertRaises(ControlRefused):
                    self.server.control(action="skills", **request)
        self.assertEqual(list(self.server.login(id_user)["dynamicData"]["premiumResearches"]), ["SK_A"])


class MinimalRouteTests(ServerTestCase):
    def test_each_minimal_route_answers_its_declared_members(self):
        session = self.server.register()["session"]
        for route, members in routes.MINIMAL_REPLIES.items():
            with self.subTest(route=route):
                posted = route[1:] if route.startswith("/") else route
                expected = dict(copy.deepcopy(members), result=1, errorCode=99)
                self.assertEqual(self.server.reply(posted, {"session": session}), expected)
                self.assertEqual(self.server.reply(posted, {})["errorCode"], 100)


if __name__ == "__main__":
    unittest.main()
