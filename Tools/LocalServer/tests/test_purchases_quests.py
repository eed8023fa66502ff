import json
import unittest

from tests.harness import START_TIME, ControlRefused, ServerTestCase

DAY = 86400
GAME_DATA = {
    "resources": {"gems": {"id": "gems", "premium": True}, "gold": {"id": "gold"}},
    "inApps": {
        "pack": {"id": "pack", "sku": "store.pack", "resource1": "gems", "amount1": 500, "resource2": "gold",
                 "amount2": 20, "resource3": "-", "amount3": 0},
        "empty_pack": {"id": "empty_pack", "resource1": "-", "amount1": 0, "resource2": "", "amount2": 9},
    },
    "inGames": {
        "gold_offer": {"id": "gold_offer", "resource": "gems", "amount": 30, "result_resource": "gold",
                       "amount_result": 100},
    },
    "questGroups": {
        "G_START": {"id": "G_START", "start_date": START_TIME - DAY, "end_date": START_TIME + DAY,
                    "active_on_register": True, "quests": ["Q_CLIENT", "Q_SERVER", "Q_UNKNOWN"]},
        "G_LATER": {"id": "G_LATER", "start_date": START_TIME + DAY, "end_date": START_TIME + 2 * DAY,
                    "active_on_register": True, "quests": ["Q_CLIENT"]},
        "G_OPT_IN": {"id": "G_OPT_IN", "start_date": 0, "end_date": START_TIME + DAY, "active_on_register": False,
                     "quests": ["Q_CLIENT"]},
        "G_STEPS": {"id": "G_STEPS", "start_date": START_TIME - DAY, "end_date": START_TIME + DAY,
                    "active_on_register": True, "active_quests": 2,
                    "quests": ["S_1", "S_UNKNOWN", "S_2", "S_3", "S_4"]},
    },
    "quests": {
        "Q_CLIENT": {"id": "Q_CLIENT", "resolved_at_server": False, "reward_resource": ["gold", "gems", "none"],
                     "reward_amount": [100, 5, 7]},
        "Q_SERVER": {"id": "Q_SERVER", "resolved_at_server": True, "reward_resource": ["gems"], "reward_amount": [1]},
        "S_1": {"id": "S_1", "reward_resource": ["gems"], "reward_amount": [1]},
        "S_2": {"id": "S_2", "reward_resource": ["gems"], "reward_amount": [2]},
        "S_3": {"id": "S_3", "reward_resource": ["gems"], "reward_amount": [3]},
        "S_4": {"id": "S_4", "reward_resource": ["gems"], "reward_amount": [4]},
    },
}


class GameCallsTests(ServerTestCase):
    """The calls the game itself sends about purchases, quests and attribution."""

    BUNDLE_TEXT = json.dumps({"gameData": GAME_DATA})

    def setUp(self):
        super().setUp()
        self.server.control(action="time", set=START_TIME)
        registered = self.server.register()
        self.session = registered["session"]
        self.id_user = registered["player"]["id_user"]
        self.registered = registered

    def call(self, route, **params):
        return self.server.reply(route, dict(params, session=self.session))

    def resources(self):
        return self.server.control(action="user", id_user=self.id_user)["player"]["resources"]

    def test_an_in_app_purchase_grants_its_row_once_per_receipt(self):
        bought = self.call("Buy/InApp", inApp="pack", receipt="r-1", idfa="a", quantity="0.99",
                           quantityStrign="$0.99", currencyCode="USD", packName="pack")
        self.assertOk(bought)
        self.assertEqual(bought["player"]["resources"], {"gems": 550, "teachertoken": 0, "investigators": 1,
                                                          "builder": 2, "gold": 20})
        self.assertEqual(bought["prizes"], [])
        self.assertIn("MAIN_PLAYER", bought["dynamicData"]["characters"])
        # A retry of the same purchase (its reply lost) is answered again and grants nothing more.
        self.assertOk(self.call("Buy/InApp", inApp="pack", receipt="r-1", key="signature"))
        self.assertEqual(self.resources()["gems"], 550)

        other = self.server.register()
        cases = [
            ("another player's receipt", other["session"], {"inApp": "pack", "receipt": "r-1"}, 803),
            ("the receipt for another row", self.session, {"inApp": "empty_pack", "receipt": "r-1"}, 803),
            ("an empty receipt", self.session, {"inApp": "pack", "receipt": ""}, 803),
            ("an unknown row", self.session, {"inApp": "nothing", "receipt": "r-2"}, 800),
            ("no receipt", self.session, {"inApp": "pack"}, 11),
            ("a number for a text", self.session, {"inApp": "pack", "receipt": "r-3", "key": 5}, 11),
            ("a receipt of another store product", self.session,
             {"inApp": "pack", "receipt": json.dumps({"orderId": "O-1", "productId": "store.other"})}, 803),
            ("a receipt of the row's id, not its sku", self.session,
             {"inApp": "pack", "receipt": json.dumps({"orderId": "O-2", "productId": "pack"})}, 803),
            ("a row without a sku: its id", self.session,
             {"inApp": "empty_pack", "receipt": json.dumps({"orderId": "O-3", "productId": "pack"})}, 803),
        ]
        for name, session, params, code in cases:
            with self.subTest(name):
                self.assertRefused(self.server.reply("Buy/InApp", dict(params, session=session)), code)
        self.assertEqual(self.resources()["gems"], 550)
        # A receipt naming the row's store product is granted (once); one naming none cannot be checked.
        store_receipt = json.dumps({"orderId": "O-4", "productId": "store.pack", "purchaseTime": 1})
        self.assertOk(self.call("Buy/InApp", inApp="pack", receipt=store_receipt))
        self.assertOk(self.call("Buy/InApp", inApp="pack", receipt=store_receipt))
        self.assertEqual(self.resources()["gems"], 1050)
        self.assertOk(self.call("Buy/InApp", inApp="empty_pack", receipt=json.dumps({"orderId": "O-5",
                                                                                   "productId": "empty_pack"})))
        # A row whose entries name no resource grants nothing.
        self.assertOk(self.call("Buy/InApp", inApp="empty_pack", receipt="r-4"))
        self.assertEqual(self.resources(), {"gems": 1050, "teachertoken": 0, "investigators": 1, "builder": 2,
                                            "gold": 40})

    def test_an_in_game_offer_takes_its_price_and_grants_its_result(self):
        bought = self.call("Buy/InGame", inGame="gold_offer")
        self.assertOk(bought)
        self.assertEqual((bought["player"]["resources"]["gems"], bought["player"]["resources"]["gold"]), (20, 100))
        self.assertRefused(self.call("Buy/InGame", inGame="gold_offer"), 802)
        self.assertRefused(self.call("Buy/InGame", inGame="nothing"), 801)
        self.assertEqual(self.resources()["gems"], 20)

    def test_spending_gems_takes_them_only_while_the_player_holds_enough(self):
        spent = self.call("User/UsePremium", amount=20)
        self.assertOk(spent)
        self.assertEqual(spent["player"]["resources"]["gems"], 30)
        for name, amount, code in [("more than held", 31, 802), ("nothing", 0, 11), ("a negative amount", -5, 11),
                                   ("a text", "5", 11)]:
            with self.subTest(name):
                self.assertRefused(self.call("User/UsePremium", amount=amount), code)
        self.assertOk(self.call("User/UsePremium", amount=30))
        self.assertEqual(self.resources()["gems"], 0)

    def test_registration_assigns_the_groups_active_on_register_and_a_claim_grants_the_rewards(self):
        dynamic = self.registered["dynamicData"]
        self.assertEqual(list(dynamic["questGroups"]), ["G_START", "G_STEPS"])
        self.assertEqual(dynamic["questGroups"]["G_START"]["quests"], ["Q_CLIENT", "Q_SERVER"])
        self.assertEqual(dynamic["quests"]["Q_CLIENT"],
                         {"id": "Q_CLIENT", "template_id": "Q_CLIENT", "start_time": START_TIME,
                          "is_completed": False, "is_claimed": False})

        claimed = self.call("Quests/Claim", quest_group="G_START", quest_id="Q_CLIENT")
        self.assertOk(claimed)
        self.assertEqual(claimed["questGachaReward"], {"gacha": []})
        self.assertEqual((claimed["player"]["resources"]["gold"], claimed["player"]["resources"]["gems"]), (100, 55))
        self.assertTrue(claimed["dynamicData"]["quests"]["Q_CLIENT"]["is_claimed"])
        # The group lists only what is still to claim, so a re-read never brings the claimed quest back.
        self.assertEqual(claimed["dynamicData"]["questGroups"]["G_START"]["quests"], ["Q_SERVER"])

        cases = [
            ("claimed already", {"quest_group": "G_START", "quest_id": "Q_CLIENT"}, 1103),
            ("resolved at the server and not completed", {"quest_group": "G_START", "quest_id": "Q_SERVER"}, 1101),
            ("a quest of another group", {"quest_group": "G_LATER", "quest_id": "Q_CLIENT"}, 1100),
            ("no such quest", {"quest_group": "G_START", "quest_id": "Q_NONE"}, 1100),
            ("no quest id", {"quest_group": "G_START"}, 11),
        ]
        for name, params, code in cases:
            with self.subTest(name):
                self.assertRefused(self.call("Quests/Claim", **params), code)
        self.assertEqual(self.resources()["gold"], 100)
        # The next login carries the claimed quest as claimed.
        login = self.server.login(self.id_user)
        self.assertTrue(login["dynamicData"]["quests"]["Q_CLIENT"]["is_claimed"])

    def test_a_group_hands_out_its_quests_a_few_at_a_time_the_next_at_each_claim(self):
        def group():
            login = self.server.login(self.id_user)
            self.session = login["session"]
            return login["dynamicData"]["questGroups"]["G_STEPS"]["quests"]

        self.assertEqual(group(), ["S_1", "S_2"], "two at a time, the ones the data knows")
        self.server.control(action="time", set=START_TIME + 100)
        claimed = self.call("Quests/Claim", quest_group="G_STEPS", quest_id="S_2")
        self.assertOk(claimed)
        self.assertEqual(claimed["dynamicData"]["questGroups"]["G_STEPS"]["quests"], ["S_1", "S_3"])
        self.assertEqual(claimed["dynamicData"]["quests"]["S_3"]["start_time"], START_TIME + 100)
        for quest in ("S_1", "S_3"):
            self.assertOk(self.call("Quests/Claim", quest_group="G_STEPS", quest_id=quest))
        self.assertEqual(group(), ["S_4"], "the row has no more to hand out")
        self.assertOk(self.call("Quests/Claim", quest_group="G_STEPS", quest_id="S_4"))
        self.assertEqual(group(), [])
        self.assertEqual(self.resources()["gems"], 50 + 2 + 1 + 3 + 4)

    def test_a_control_action_completes_a_quest_the_server_resolves(self):
        self.assertRefused(self.call("Quests/Claim", quest_group="G_START", quest_id="Q_SERVER"), 1101)
        completed = self.server.control(action="complete_quest", id_user=self.id_user, quest_id="Q_SERVER")
        self.assertTrue(completed["quest"]["is_completed"])
        login = self.server.login(self.id_user)
        self.session = login["session"]
        self.assertTrue(login["dynamicData"]["quests"]["Q_SERVER"]["is_completed"])
        self.assertOk(self.call("Quests/Claim", quest_group="G_START", quest_id="Q_SERVER"))
        for name, request in [("a quest the client resolves", {"id_user": self.id_user, "quest_id": "Q_CLIENT"}),
                              ("no such quest", {"id_user": self.id_user, "quest_id": "Q_NONE"}),
                              ("no such player", {"id_user": "nobody", "quest_id": "Q_SERVER"})]:
            with self.subTest(name), self.assertRaises(ControlRefused):
                self.server.control(action="complete_quest", **request)

    def test_the_attribution_id_is_kept_with_the_profile(self):
        self.assertNotIn("appsflyer_id", self.registered["player"])
        resolved = self.call("User/ResolveAttribution", appsflyer_id="af-123", resolve_test_ab=1)
        self.assertOk(resolved)
        self.assertEqual(resolved["player"]["appsflyer_id"], "af-123")
        self.assertEqual(resolved["player"]["test_ab_current"], "")
        self.assertRefused(self.call("User/ResolveAttribution", appsflyer_id="af-1", resolve_test_ab="1"), 11)
        self.assertRefused(self.call("User/ResolveAttribution", resolve_test_ab=1), 11)
        self.assertEqual(self.server.login(self.id_user)["player"]["appsflyer_id"], "af-123")


if __name__ == "__main__":
    unittest.main()
