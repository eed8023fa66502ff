import hashlib
import hmac
import json
import time
import unittest

from tests.harness import BUNDLE_TEXT, START_TIME, ServerProcess, ServerTestCase

DAY = 86400


class RegistrationAndLoginTests(ServerTestCase):
    def setUp(self):
        super().setUp()
        self.server.control(action="time", set=START_TIME)

    def test_registration_reply(self):
        first = self.server.register()
        second = self.server.register()
        self.assertOk(first)
        self.assertRegex(first["player"]["id_user"], r"^index\d{5,}$")
        self.assertEqual(int(second["player"]["id_user"][5:]), int(first["player"]["id_user"][5:]) + 1)
        self.assertNotEqual(first["session"], second["session"])
        self.assertEqual(first["time_reference"], START_TIME)
        self.assertEqual(first["gameDataBundle"], {"bundleName": "gamedata-1.json",
                                                   "crc": hashlib.md5(BUNDLE_TEXT.encode()).hexdigest()})
        player = first["player"]
        self.assertEqual(player["resources"], {"gems": 50, "teachertoken": 0, "investigators": 1, "builder": 2})
        self.assertEqual((player["first_session"], player["data_save_time"], player["device"]),
                         (START_TIME, 0, "Desk Model"))
        self.assertEqual(player["social_network_data"], {})
        main = first["dynamicData"]["characters"]["MAIN_PLAYER"]
        self.assertEqual(main["id"], "MAIN_PLAYER-" + player["id_user"])
        self.assertEqual(first["dynamicData"]["main_player_id"], "MAIN_PLAYER")
        self.assertNotIn("first_session_of_day", first)

    def test_registration_needs_its_device_fields(self):
        for missing in ("device", "lang", "country", "IDFA", "IDFV"):
            with self.subTest(missing=missing):
                params = {"device": "d", "lang": "EN", "country": "US", "IDFA": "a", "IDFV": "b"}
                del params[missing]
                self.assertRefused(self.server.reply("User/Register", params), 11)

    def test_a_newer_login_takes_the_session_over(self):
        registered = self.server.register()
        id_user = registered["player"]["id_user"]
        first_login = self.server.login(id_user)
        self.assertOk(first_login)
        self.assertEqual(first_login["player"]["id_user"], id_user)
        self.assertNotEqual(first_login["session"], registered["session"])

        def nick_with(session, nick):
            return self.server.reply("User/UpdateNick", {"session": session, "nick": nick})

        self.assertRefused(nick_with(registered["session"], "Older"), 101)
        self.assertOk(nick_with(first_login["session"], "Newer"))
        second_login = self.server.login(id_user)
        self.assertRefused(nick_with(first_login["session"], "Newest"), 101)
        self.assertEqual(nick_with(second_login["session"], "Newest")["player"]["nick"], "Newest")
        self.assertRefused(nick_with("never-issued", "X"), 100)
        self.assertRefused(self.server.reply("User/UpdateNick", {"nick": "X"}), 100)
        # Another player's login leaves this session alone.
        self.server.login(self.server.register()["player"]["id_user"])
        self.assertOk(nick_with(second_login["session"], "Still"))

    def test_login_errors(self):
        self.assertRefused(self.server.login("index99999999"), 400)
        self.assertRefused(self.server.reply("User/Login", {"lang": "EN", "country": "US", "IDFA": "a",
                                                            "IDFV": "b"}), 11)

    def test_first_session_of_day(self):
        id_user = self.server.register()["player"]["id_user"]
        self.assertFalse(self.server.login(id_user)["first_session_of_day"])
        self.server.control(action="time", advance=DAY - 1)
        self.assertFalse(self.server.login(id_user)["first_session_of_day"])
        self.server.control(action="time", advance=1)
        later = self.server.login(id_user)
        self.assertTrue(later["first_session_of_day"])
        self.assertEqual(later["time_reference"], START_TIME + DAY)
        self.assertFalse(self.server.login(id_user)["first_session_of_day"])


SIGN_IN_KEY = "accounts-sign-in-key"


def proof(social_id, issued=None, key=SIGN_IN_KEY):
    """The desktop sign-in's proof for the account, made now unless told when."""
    issued = int(time.time()) if issued is None else issued
    mac = hmac.new(key.encode(), ("%s:%d" % (social_id, issued)).encode(), hashlib.sha256).hexdigest()
    return "%d:%s" % (issued, mac)


class AccountCallTests(ServerTestCase):
    SERVER_OPTIONS = ("--sign-in-key", SIGN_IN_KEY)

    def setUp(self):
        super().setUp()
        self.player = self.server.register()
        self.session = self.player["session"]
        self.id_user = self.player["player"]["id_user"]

    def call(self, route, **params):
        return self.server.reply(route, dict(params, session=self.session))

    def test_nicks(self):
        other = self.server.register()
        self.assertOk(self.server.reply("User/UpdateNick", {"session": other["session"], "nick": "Taken"}))
        for nick in ["", " Padded", "x" * 33, "tab\there", "taken", "Taken"]:
            with self.subTest(nick=nick):
                self.assertRefused(self.call("User/UpdateNick", nick=nick), 900)
        self.assertEqual(self.call("User/UpdateNick", nick="Mine")["player"]["nick"], "Mine")
        self.assertOk(self.call("User/UpdateNick", nick="Mine"))

    def test_push_token(self):
        base = {"platform": "ANDROID", "language": "EN", "token": "push-token"}
        self.assertEqual(self.call("User/UpdateToken", id_user=self.id_user, **base), {"result": 1, "errorCode": 99})
        self.assertRefused(self.call("User/UpdateToken", id_user=self.server.register()["player"]["id_user"], **base),
                           11)
        self.assertRefused(self.call("User/UpdateToken", id_user=self.id_user, platform="ANDROID", language="EN"), 11)

    def test_platform_links(self):
        self.assertRefused(self.call("User/CheckLink", id="gp-1", authCode=proof("gp-1")), 1902)
        linked = self.call("User/UpdateLink", idUser=self.id_user, id="gp-1", socialNetwork="GooglePlay",
                           authCode=proof("gp-1"))
        self.assertEqual(linked["player"]["social_network_data"]["GooglePlay"]["id"], "gp-1")
        self.assertEqual(self.call("User/CheckLink", id="gp-1", authCode=proof("gp-1"))["player"]["id_user"],
                         self.id_user)
        self.assertOk(self.call("User/UpdateLink", idUser=self.id_user, id="gp-1", socialNetwork="GooglePlay",
                                authCode=proof("gp-1")))
        self.assertRefused(self.call("User/UpdateLink", idUser=self.id_user, id="gp-2", socialNetwork="GooglePlay",
                                     authCode=proof("gp-2")), 1901)

        other = self.server.register()
        other_session, other_id = other["session"], other["player"]["id_user"]
        self.assertRefused(self.server.reply("User/CheckLink", {"session": other_session, "id": "gp-1",
                                                                "authCode": proof("gp-1")}), 1901)
        self.assertRefused(self.server.reply("User/UpdateLink", {"session": other_session, "idUser": other_id,
                                                                 "id": "gp-1", "socialNetwork": "GooglePlay",
                                                                 "authCode": proof("gp-1")}), 1901)
        self.assertRefused(self.server.reply("User/UpdateLink", {"session": other_session, "idUser": self.id_user,
                                                                 "id": "gp-3", "socialNetwork": "GooglePlay",
                                                                 "authCode": proof("gp-3")}), 11)

    def test_a_link_call_without_a_valid_proof_of_the_sign_in_is_refused(self):
        now = int(time.time())
        codes = {
            "none": None,
            "empty": "",
            "another account's": proof("gp-other"),
            "another key's": proof("gp-5", key="not-the-key"),
            "too old": proof("gp-5", issued=now - 301),
            "from the future": proof("gp-5", issued=now + 301),
            "no time": proof("gp-5").split(":", 1)[1],
            "garbage": "12:zz",
        }
        for what, code in codes.items():
            with self.subTest(code=what):
                proven = {} if code is None else {"authCode": code}
                self.assertRefused(self.call("User/CheckLink", id="gp-5", **proven), 11)
                self.assertRefused(self.call("User/UpdateLink", idUser=self.id_user, id="gp-5",
                                             socialNetwork="GooglePlay", **proven), 11)
        self.assertRefused(self.call("User/CheckLink", id="gp-5", authCode=proof("gp-5", issued=now - 290)), 1902)

    def test_registration_with_a_platform_account(self):
        signed_in = self.server.register(socialNetworkId="gp-9", socialNetwork="GooglePlay")
        self.assertEqual(signed_in["player"]["social_network_data"]["GooglePlay"]["id"], "gp-9")
        # The same platform account stays with the player who holds it.
        again = self.server.register(socialNetworkId="gp-9", socialNetwork="GooglePlay")
        self.assertEqual(again["player"]["social_network_data"], {})
        self.assertRefused(self.server.reply("User/Register", {"device": "d", "lang": "EN", "country": "US",
                                                               "IDFA": "a", "IDFV": "b", "socialNetworkId": "x"}), 11)

    def test_game_data_refresh(self):
        self.assertEqual(self.call("GameData/Refresh")["gameData"], json.loads(BUNDLE_TEXT)["gameData"])
        self.assertOk(self.call("GameData/Refresh", id_user=self.id_user))
        self.assertRefused(self.call("GameData/Refresh", id_user="index1"), 11)

    def test_advertising_tracking_request(self):
        self.assertEqual(self.server.reply("Config/AdvertisingTrackingRequest"),
                         {"result": 1, "errorCode": 99, "showPrevious": False, "isEnabled": False})


class WithoutBundleTests(unittest.TestCase):
    def test_login_names_no_bundle_and_refresh_is_refused(self):
        server = ServerProcess(bundle=False)
        self.addCleanup(server.cleanup)
        reply = server.register()
        self.assertNotIn("gameDataBundle", reply)
        self.assertEqual(server.reply("GameData/Refresh", {"session": reply["session"]})["errorCode"], 5)


class PersistenceTests(unittest.TestCase):
    def test_players_outlive_a_restart(self):
        first = ServerProcess()
        self.addCleanup(first.cleanup)
        id_user = first.register()["player"]["id_user"]
        self.assertEqual(first.stop(), 0)

        second = ServerProcess(folder=first.folder)
        self.addCleanup(second.stop)
        reply = second.login(id_user)
        self.assertEqual(reply["result"], 1)
        self.assertEqual(reply["player"]["id_user"], id_user)
        self.assertNotEqual(second.register()["player"]["id_user"], id_user)


if __name__ == "__main__":
    unittest.main()
