import json
import os
import unittest

from tests.harness import START_TIME, ServerProcess, ServerTestCase

GAME_DATA = {
    "resources": {"gems": {"id": "gems", "premium": True}, "gold": {"id": "gold"}},
    "inApps": {"pack": {"id": "pack", "resource1": "gems", "amount1": 500, "resource2": "gold", "amount2": 20}},
    "inGames": {"gold_offer": {"id": "gold_offer", "resource": "gems", "amount": 30, "result_resource": "gold",
                               "amount_result": 100}},
    "questGroups": {"G_START": {"id": "G_START", "start_date": 0, "end_date": START_TIME + 86400,
                                "active_on_register": True, "quests": ["Q_GEMS"]}},
    "quests": {"Q_GEMS": {"id": "Q_GEMS", "resolved_at_server": False, "reward_resource": ["gems"],
                          "reward_amount": [5]}},
}


def statistic(reply, name):
    """(int_value, float_value) of a statistic of the reply's dynamic data."""
    held = reply["dynamicData"]["statistics"][name]
    assert held["id"] == name and held["string_value"] == ""
    return held["int_value"], held["float_value"]


class AttributionTests(ServerTestCase):
    """What install attribution reads of the server: the player's statistics, the game variable
    "try_to_attribute", and the campaign resolved for the attribution id."""

    BUNDLE_TEXT = json.dumps({"gameData": GAME_DATA})

    def setUp(self):
        super().setUp()
        self.server.control(action="time", set=START_TIME)
        self.registered = self.server.register()
        self.session = self.registered["session"]
        self.id_user = self.registered["player"]["id_user"]

    def call(self, route, **params):
        reply = self.server.reply(route, dict(params, session=self.session))
        self.assertOk(reply)
        return reply

    def test_a_new_game_has_every_statistic_and_sessions_count_the_earlier_ones(self):
        self.assertEqual(sorted(self.registered["dynamicData"]["statistics"]),
                         sorted(["FIRST_CLIENT_VERSION", "TOTAL_PURCHASES", "NUM_SESSIONS", "BOUGHT_gems",
                                 "EARNED_gems", "SPENT_gems", "VIEWED_ADS", "TOTAL_USD"]))
        self.assertEqual(statistic(self.registered, "FIRST_CLIENT_VERSION"), (0, 0.1))
        for name in ("TOTAL_PURCHASES", "NUM_SESSIONS", "BOUGHT_gems", "EARNED_gems", "SPENT_gems", "VIEWED_ADS"):
            self.assertEqual(statistic(self.registered, name), (0, 0.0), name)
        self.assertEqual(statistic(self.registered, "TOTAL_USD"), (0, 0.0))
        for sessions in (1, 2):
            login = self.server.login(self.id_user)
            self.assertEqual(statistic(login, "NUM_SESSIONS")[0], sessions)
        self.session = login["session"]
        # The version is the first client's, whatever a later client sends.
        self.assertEqual(statistic(login, "FIRST_CLIENT_VERSION"), (0, 0.1))

    def test_purchases_and_gems_are_counted_by_the_routes_that_move_them(self):
        self.call("Buy/InApp", inApp="pack", receipt="r-stat")
        self.call("Buy/InApp", inApp="pack", receipt="r-stat")  # a retry: granted and counted once
        self.call("Buy/InGame", inGame="gold_offer")
        self.call("User/UsePremium", amount=20)
        claimed = self.call("Quests/Claim", quest_group="G_START", quest_id="Q_GEMS")
        self.assertEqual([statistic(claimed, name)[0] for name in
                          ("TOTAL_PURCHASES", "BOUGHT_gems", "SPENT_gems", "EARNED_gems", "VIEWED_ADS")],
                         [1, 500, 50, 5, 0])
        self.assertEqual(statistic(self.server.login(self.id_user), "BOUGHT_gems")[0], 500)

    def test_the_time_to_attribute_is_a_game_variable(self):
        self.assertEqual(self.registered["dynamicData"]["gameVariables"]["try_to_attribute"],
                         {"name": "try_to_attribute", "type": "long", "value": "120"})

    def test_a_resolve_answers_the_campaign_known_for_the_id(self):
        first = self.call("User/ResolveAttribution", appsflyer_id="install-1", resolve_test_ab=1)
        self.assertNotIn("campaign", first["player"])
        self.assertEqual(self.server.control(action="campaign", attribution_id="install-1", campaign="spring"),
                         {"ok": True, "attribution_id": "install-1", "campaign": "spring"})
        second = self.call("User/ResolveAttribution", appsflyer_id="install-1", resolve_test_ab=1)
        self.assertEqual(second["player"]["campaign"], "spring")
        login = self.server.login(self.id_user)
        self.assertEqual(login["player"]["campaign"], "spring")
        self.session = login["session"]
        # Another id of the same player: the campaign of that id, none here.
        self.assertNotIn("campaign", self.call("User/ResolveAttribution", appsflyer_id="install-2")["player"])
        for bad in ({"attribution_id": "", "campaign": "x"}, {"attribution_id": "install-1"},
                    {"attribution_id": "install-1", "campaign": 3}):
            with self.subTest(bad):
                with self.assertRaises(Exception):
                    self.server.control(action="campaign", **bad)


class AttributionOptionsTests(unittest.TestCase):
    def test_the_options_set_the_time_to_attribute_and_the_known_campaigns(self):
        server = ServerProcess("--try-to-attribute", "45", bundle=False)
        try:
            campaigns = os.path.join(server.folder, "campaigns.json")
            with open(campaigns, "w", encoding="utf-8") as stream:
                json.dump({"install-9": "autumn"}, stream)
            self.assertEqual(server.register()["dynamicData"]["gameVariables"]["try_to_attribute"]["value"], "45")
        finally:
            server.stop()
        # A second server over the same state, told the campaigns by file.
        again = ServerProcess("--campaigns", campaigns, folder=server.folder, bundle=False)
        try:
            registered = again.register()
            resolved = again.reply("User/ResolveAttribution", {"appsflyer_id": "install-9",
                                                               "session": registered["session"]})
            self.assertEqual(resolved["player"]["campaign"], "autumn")
        finally:
            again.cleanup()
            server.cleanup()

    def test_bad_options_stop_the_server_before_it_listens(self):
        for options in (("--try-to-attribute", "-1"), ("--campaigns", "/nonexistent/campaigns.json")):
            with self.subTest(options):
                with self.assertRaises(RuntimeError):
                    ServerProcess(*options, bundle=False).cleanup()


if __name__ == "__main__":
    unittest.main()
