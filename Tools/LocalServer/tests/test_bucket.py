import os
import tempfile
import unittest

import bucket
from tests.harness import BUNDLE_TEXT, ServerTestCase


class BucketPathTests(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = os.path.join(folder.name, "bucket")
        os.makedirs(os.path.join(self.root, "sub"))
        os.makedirs(os.path.join(folder.name, "outside"))
        for path in ("a.json", "sub/b", "../outside/secret.txt"):
            with open(os.path.join(self.root, path), "w") as stream:
                stream.write(path)
        os.symlink(os.path.join(folder.name, "outside", "secret.txt"), os.path.join(self.root, "link"))
        os.symlink("a.json", os.path.join(self.root, "inner-link"))

    def test_only_files_inside_the_folder_are_served(self):
        served = {"a.json": "a.json", "sub/b": "sub/b", "inner-link": "a.json", "%61.json": "a.json"}
        refused = ["../outside/secret.txt", "%2e%2e/outside/secret.txt", "..%2Foutside%2Fsecret.txt",
                   "sub/../a.json", "./a.json", "sub//b", "/etc/passwd", "%2Fetc%2Fpasswd", "sub\\b", "sub%5Cb",
                   "link", "sub", "", "a.json%00", "%ff", os.path.join(self.root, "a.json")]
        for path, name in served.items():
            with self.subTest(served=path):
                self.assertEqual(bucket.resolve(self.root, path), os.path.realpath(os.path.join(self.root, name)))
        for path in refused:
            with self.subTest(refused=path):
                self.assertIsNone(bucket.resolve(self.root, path))

    def test_folders_made_for_copies_are_the_owners_whatever_the_umask(self):
        os.chmod(self.root, 0o755)
        previous = os.umask(0)
        try:
            bucket.write_atomically(self.root, "index/user_data/1/12/index12345/Save", b"copy")
        finally:
            os.umask(previous)
        made = os.path.join(self.root, "index", "user_data", "1", "12", "index12345")
        while made != self.root:
            self.assertEqual(os.stat(made).st_mode & 0o777, 0o700, made)
            made = os.path.dirname(made)
        self.assertEqual(os.stat(self.root).st_mode & 0o777, 0o755, "a folder already there keeps its mode")

    def test_save_copy_paths(self):
        self.assertEqual(bucket.save_copy_path("index", False, "index12345", "Save"),
                         "index/user_data/1/12/123/1234/index12345/Save")
        self.assertEqual(bucket.save_copy_path("index", True, "index12345", "Save"),
                         "index/test_user_data/1/12/123/1234/index12345/Save")
        self.assertIsNone(bucket.save_copy_path("index", False, "index123", "Save"))
        self.assertIsNone(bucket.save_copy_path("index", False, "index12345", ".."))


class BucketOverHttpTests(ServerTestCase):
    def test_bundle_by_name_and_nothing_outside(self):
        status, content_type, content = self.server.request("GET", "/bucket/gamedata-1.json")
        self.assertEqual((status, content_type, content.decode()), (200, "application/json", BUNDLE_TEXT))
        # The database sits next to the bucket folder; none of these may reach it.
        for path in ["/bucket/../players.sqlite3", "/bucket/%2e%2e/players.sqlite3", "/bucket/..%2fplayers.sqlite3",
                     "/bucket//etc/passwd", "/bucket/sub\\..\\..\\players.sqlite3", "/bucket/", "/players.sqlite3",
                     "/bucket/missing.json"]:
            with self.subTest(path=path):
                status, _, content = self.server.request("GET", path)
                self.assertEqual(status, 404)
                self.assertNotIn(b"SQLite", content)
        self.assertTrue(os.path.exists(os.path.join(self.server.state_dir, "players.sqlite3")))


if __name__ == "__main__":
    unittest.main()
