import base64
import json
import unittest
import zlib

from tests.harness import ServerProcess, ServerTestCase
from wire import pack_save_body, unpack_save_body

# A remote copy made by zlib 1.2.13 apart from this server: {"timestamp":1000,"version":2,"cityLevel":1}.
KNOWN_COPY = "q1YqycxNLS5JzC1QsjI0MDDQUSpLLSrOzM9TsjLSUUrOLKn0SS1LzQFK1gIA"


def root(timestamp):
    return json.dumps({"timestamp": timestamp, "version": 2, "cityLevel": 1})


def bucket_path(id_user, name="Save", folder="user_data", entry_point="index"):
    digits = id_user[len(entry_point):]
    return "/bucket/%s/%s/%s/%s/%s/%s/%s/%s" % (entry_point, folder, digits[:1], digits[:2], digits[:3], digits[:4],
                                                id_user, name)


class SaveBodyFormatTests(unittest.TestCase):
    def test_known_copy_unpacks_and_packing_round_trips(self):
        self.assertEqual(unpack_save_body(KNOWN_COPY), {"timestamp": 1000, "version": 2, "cityLevel": 1})
        self.assertEqual(unpack_save_body(pack_save_body(root(7))), json.loads(root(7)))


class SaveTests(ServerTestCase):
    def setUp(self):
        super().setUp()
        registered = self.server.register()
        self.session = registered["session"]
        self.id_user = registered["player"]["id_user"]

    def save(self, data_time, body, name="Save"):
        return self.server.reply("Save/SaveData", {"session": self.session, "data_time": data_time,
                                                   "data_name": name, "body": body})

    def load(self, name="Save"):
        return self.server.reply("Save/LoadData", {"session": self.session, "data_name": name})

    def test_save_and_load_keep_the_newest_copy(self):
        copies = {time: pack_save_body(root(time)) for time in (900, 1000, 1200)}
        self.assertOk(self.save("1000", copies[1000]))
        self.assertEqual(self.load()["body"], copies[1000])
        self.assertRefused(self.save("900", copies[900]), 11)
        self.assertEqual(self.load()["body"], copies[1000])
        self.assertOk(self.save("1000", copies[1000]))
        self.assertOk(self.save("1200", copies[1200]))

        self.assertEqual(self.server.login(self.id_user)["player"]["data_save_time"], 1200)
        status, _, content = self.server.request("GET", bucket_path(self.id_user))
        self.assertEqual((status, content.decode("ascii")), (200, copies[1200]))
        held = self.server.control(action="user", id_user=self.id_user)["saves"]
        self.assertEqual([(save["data_name"], save["data_time"]) for save in held], [("Save", 1200)])

    def test_save_names_are_kept_apart(self):
        self.assertOk(self.save("50", KNOWN_COPY, name="Other"))
        self.assertRefused(self.load(), 11)
        self.assertOk(self.save("5", pack_save_body(root(5))))
        self.assertEqual(self.load("Other")["body"], KNOWN_COPY)
        self.assertEqual(self.load()["body"], pack_save_body(root(5)))
        self.assertEqual(self.server.request("GET", bucket_path(self.id_user, "Other"))[0], 200)
        self.assertEqual(self.server.login(self.id_user)["player"]["data_save_time"], 50)

    def test_refused_saves_store_nothing(self):
        packed = zlib.compressobj(9, zlib.DEFLATED, -15)
        truncated = base64.b64encode((packed.compress(root(1).encode()) + packed.flush())[:-3]).decode()
        with_header = base64.b64encode(zlib.compress(root(1).encode())).decode()
        cases = [
            ("plain JSON body", {"body": root(1)}),
            ("zlib header", {"body": with_header}),
            ("line break in Base64", {"body": KNOWN_COPY[:20] + "\n" + KNOWN_COPY[20:]}),
            ("truncated stream", {"body": truncated}),
            ("not JSON inside", {"body": pack_save_body("not json")}),
            ("array inside", {"body": pack_save_body("[1]")}),
            ("empty body", {"body": ""}),
            ("data_time as a number", {"data_time": 5}),
            ("negative data_time", {"data_time": "-5"}),
            ("data_time not decimal", {"data_time": "12a"}),
            ("data_time beyond 32 bits", {"data_time": "4294967296"}),
            ("name climbing up", {"data_name": "../x"}),
            ("name with a folder", {"data_name": "a/b"}),
            ("empty name", {"data_name": ""}),
            ("no body", {"body": None}),
        ]
        for name, change in cases:
            with self.subTest(name):
                params = {"session": self.session, "data_time": "10", "data_name": "Save", "body": KNOWN_COPY}
                params.update(change)
                params = {key: value for key, value in params.items() if value is not None}
                self.assertRefused(self.server.reply("Save/SaveData", params), 11)
        self.assertRefused(self.load(), 11)
        self.assertEqual(self.server.request("GET", bucket_path(self.id_user))[0], 404)
        self.assertEqual(self.server.login(self.id_user)["player"]["data_save_time"], 0)

    def test_save_calls_need_the_session(self):
        self.assertRefused(self.server.reply("Save/SaveData", {"data_time": "1", "data_name": "Save",
                                                               "body": KNOWN_COPY}), 100)
        self.assertRefused(self.server.reply("Save/LoadData", {"session": "nope", "data_name": "Save"}), 100)


class DebugBucketTests(unittest.TestCase):
    def test_debug_bucket_and_another_entry_point(self):
        server = ServerProcess("--debug-bucket", "--entry-point", "game")
        self.addCleanup(server.cleanup)
        registered = server.reply("User/Register", {"device": "d", "lang": "EN", "country": "US", "IDFA": "a",
                                                    "IDFV": "b"}, entry_point="game")
        id_user = registered["player"]["id_user"]
        self.assertRegex(id_user, r"^game\d{5,}$")
        saved = server.reply("Save/SaveData", {"session": registered["session"], "data_time": "3",
                                               "data_name": "Save", "body": KNOWN_COPY}, entry_point="game")
        self.assertEqual(saved["result"], 1)
        path = bucket_path(id_user, folder="test_user_data", entry_point="game")
        self.assertEqual(server.request("GET", path)[2].decode(), KNOWN_COPY)
        self.assertEqual(server.request("GET", path.replace("test_user_data", "user_data"))[0], 404)


if __name__ == "__main__":
    unittest.main()
