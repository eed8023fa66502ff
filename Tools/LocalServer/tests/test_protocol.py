import json
import os
import socket
import time
import unittest
import urllib.parse

from tests.harness import COMMON, ServerProcess, ServerTestCase, sign, with_common


class SignatureTests(ServerTestCase):
    SECRET = "s3cret-value"

    def test_signature_covers_the_data_text_exactly_as_received(self):
        # Spacing, member order and escapes that a re-serialisation would change.
        raw = '{ "voice" : "caf\\u00e9 +&=",\n "version":0.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":-3 }'
        reserialised = json.dumps(json.loads(raw), separators=(",", ":"))
        cases = [
            ("raw text with the secret", raw, sign(raw, self.SECRET), 1),
            ("signature of the re-serialised text", raw, sign(reserialised, self.SECRET), 2),
            ("without the secret", raw, sign(raw), 2),
            ("upper-case digits", raw, sign(raw, self.SECRET).upper(), 2),
            ("empty", raw, "", 2),
        ]
        for name, data, data2, result in cases:
            with self.subTest(name):
                status, _, body = self.server.post_data("echo", data, data2=data2)
                reply = json.loads(body)
                self.assertEqual(status, 200)
                if result == 1:
                    self.assertOk(reply)
                    self.assertEqual(reply["message"], "caf\u00e9 +&=")
                else:
                    self.assertRefused(reply, 10)

    def test_form_must_hold_one_data_and_one_data2(self):
        data = json.dumps(with_common({"voice": "x"}))
        signed = sign(data, self.SECRET)
        cases = [
            ("no data2", {"data": data}, None),
            ("extra field", [("data", data), ("data2", signed), ("other", "1")], None),
            ("data twice", [("data", data), ("data", data), ("data2", signed)], None),
            ("empty body", b"", None),
            ("not URL-encoded", b"data=%ZZ&data2=" + signed.encode(), None),
            ("JSON content type", {"data": data, "data2": signed}, "application/json"),
        ]
        for name, fields, content_type in cases:
            with self.subTest(name):
                _, _, body = self.server.post_form("echo", fields, content_type=content_type or
                                                   "application/x-www-form-urlencoded")
                self.assertRefused(json.loads(body), 11)

    def test_data_must_be_one_json_object(self):
        too_deep = '{"voice":' + "[" * 100000 + "]" * 100000 + "}"
        for data in ["not json", "[1,2]", '{"voice":"a","voice":"b"}', '{"version":NaN}', "", too_deep,
                     '{"voice":' + "[" * 20 + "]" * 20 + "}"]:
            with self.subTest(data=data[:40]):
                _, _, body = self.server.post_data("echo", data)
                self.assertRefused(json.loads(body), 11)

    def test_common_fields(self):
        cases = [
            ({}, 1),
            ({"version": 3}, 1),
            ({"time_zone_diff": -11}, 1),
            ({"version": "0.1"}, 11),
            ({"version": True}, 11),
            ({"protocol_version": 1}, 11),
            ({"protocol_version": "2"}, 11),
            ({"protocol_version": 2.0}, 11),
            ({"os": "IOS"}, 11),
            ({"time_zone_diff": 1.5}, 11),
            ({"time_zone_diff": "1"}, 11),
            ({"time_zone_diff": False}, 11),
        ] + [({name: None}, 11) for name in COMMON]
        for change, result in cases:
            with self.subTest(change=change):
                params = dict(with_common({"voice": "v"}), **change)
                params = {name: value for name, value in params.items() if value is not None}
                data = json.dumps(params)
                reply = json.loads(self.server.post_data("echo", data)[2])
                if result == 1:
                    self.assertOk(reply)
                else:
                    self.assertRefused(reply, 11)

    def test_form_decoding_of_plus_and_percent_escapes(self):
        voice = "a b+c&d=e%f\u00fc"
        for quote_via in (urllib.parse.quote_plus, urllib.parse.quote):
            with self.subTest(quote_via=quote_via.__name__):
                data = json.dumps(with_common({"voice": voice}), ensure_ascii=False)
                body = urllib.parse.urlencode({"data": data, "data2": sign(data, self.SECRET)},
                                              quote_via=quote_via).encode("ascii")
                reply = json.loads(self.server.post_form("echo", body)[2])
                self.assertOk(reply)
                self.assertEqual(reply["message"], voice)

    def test_routes_are_found_by_entry_point_and_name(self):
        self.assertEqual(self.server.call("No/Such")[0], 404)
        self.assertRefused(self.server.reply("No/Such"), -1)
        self.assertEqual(self.server.call("echo", {"voice": "v"}, entry_point="other")[0], 404)
        # A route posted with the leading "/" kept is a different address.
        self.assertEqual(self.server.call("/Save/SaveData", {})[0], 404)
        self.assertRefused(self.server.reply("echo", {}), 11)

    def test_test_route_echoes_parameters_and_counts(self):
        first = self.server.reply("Test/Echo", {"n": 1})
        second = self.server.reply("Test/Echo", {"n": 2, "list": ["a"]})
        self.assertOk(first)
        self.assertEqual(first["params"], with_common({"n": 1}))
        self.assertEqual(second["params"]["list"], ["a"])
        self.assertEqual(second["sequence"], first["sequence"] + 1)

    def test_expect_continue_is_answered_at_once(self):
        # A client that asks before sending a large body must not wait for a time-out.
        data = json.dumps(with_common({"voice": "v" * 4000}))
        body = urllib.parse.urlencode({"data": data, "data2": sign(data, self.SECRET)}).encode("ascii")
        with socket.create_connection(("127.0.0.1", self.server.port), timeout=5) as connection:
            connection.sendall(("POST /index.php/echo HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: %d\r\n"
                                "Expect: 100-continue\r\n\r\n" % len(body)).encode("ascii"))
            started = time.monotonic()
            interim = connection.recv(100)
            self.assertLess(time.monotonic() - started, 0.5)
            self.assertTrue(interim.startswith(b"HTTP/1.1 100"), interim)
            connection.sendall(body)
            answer = b""
            while chunk := connection.recv(65536):
                answer += chunk
        self.assertIn(b'"result":1', answer)


class SecretSourceTests(unittest.TestCase):
    def test_empty_secret_signs_data_alone_and_a_secret_file_drops_one_line_break(self):
        plain = ServerProcess(bundle=False)
        self.addCleanup(plain.cleanup)
        data = json.dumps(with_common({"voice": "v"}))
        self.assertEqual(json.loads(plain.post_data("echo", data, data2=sign(data))[2])["result"], 1)
        self.assertEqual(json.loads(plain.post_data("echo", data, data2=sign(data, "x"))[2])["errorCode"], 10)

        secret_file = os.path.join(plain.folder, "secret.txt")
        with open(secret_file, "w", encoding="utf-8") as stream:
            stream.write("from-a-file\n")
        from_file = ServerProcess("--secret-file", secret_file, bundle=False)
        self.addCleanup(from_file.cleanup)
        self.assertEqual(json.loads(from_file.post_data("echo", data, data2=sign(data, "from-a-file"))[2])["result"],
                         1)
        self.assertNotIn("from-a-file", from_file.stderr())


if __name__ == "__main__":
    unittest.main()
