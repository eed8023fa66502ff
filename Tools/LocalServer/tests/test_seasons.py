import json

from tests.harness import START_TIME, ServerTestCase

# Free 0 (gems), premium 1 (skill), free 2 (skill of a skill at its last level), premium 3 (money).
SEASON = {"id": "S_A", "prizeTypes": ["gems", "skill", "skill", "money"], "prizeGoals": [10, 20, 30, 40],
          "prizeIds": ["", "SK_NEW", "SK_TOP", ""], "prizeAmounts": [5, 2, 3, 100],
          "isPremiumPrize": [False, True, False, True], "inAppId": "pass_a", "packInApp": "pack_a",
          "managerInApp": "manager_a"}
GAME_DATA = {
    "resources": {"gems": {"id": "gems", "premium": True}},
    "seasons": {"S_A": SEASON, "S_B": dict(SEASON, id="S_B", inAppId="pass_b", packInApp="pack_b")},
    "premiumResearches": {"SK_NEW": {"id": "SK_NEW", "max_level": 3}, "SK_TOP": {"id": "SK_TOP", "max_level": 2}},
    "inApps": {name: {"id": name} for name in ("pass_a", "pack_a", "manager_a", "pass_b", "post_season_pack")},
}


class SeasonTests(ServerTestCase):
    """The season routes: each track claimed step by step against the row, the pass only after its purchase."""

    BUNDLE_TEXT = json.dumps({"gameData": GAME_DATA})

    def setUp(self):
        super().setUp()
        self.server.control(action="time", set=START_TIME)
        registered = self.server.register()
        self.session = registered["session"]
        self.id_user = registered["player"]["id_user"]
        self.server.control(action="skills", id_user=self.id_user, skills={"SK_TOP": {"level": 2, "tokens": 0}})

    def call(self, route, **params):
        return self.server.reply(route, dict(params, session=self.session))

    def claim(self, index, premium=False, season="S_A"):
        route = "Season/ClaimPremiumPrize" if premium else "Season/ClaimFreePrize"
        return self.call(route, season=season, prizeIndex=index)

    def buy(self, in_app, receipt):
        self.assertOk(self.call("Buy/InApp", inApp=in_app, receipt=receipt))

    def test_a_new_season_starts_with_nothing_claimed_and_the_tracks_advance_step_by_step(self):
        claimed = self.claim(0)
        self.assertOk(claimed)
        self.assertEqual(claimed["prize"], {"type": "gems", "goal": 10, "prizeId": "", "amount": 5, "isPremium": False,
                                            "listIndex": 0, "extraAmount": 0, "extraGems": 0})
        player = claimed["player"]
        self.assertEqual((player["currentSeasonId"], player["seasonFreePrizeIndex"], player["seasonPremiumPrizeIndex"],
                          player["seasonPremiumPurchased"]), ("S_A", 0, -1, 0))
        self.assertEqual(player["resources"]["gems"], 55)
        self.assertRefused(self.claim(0), 28301)
        top = self.claim(2)
        self.assertOk(top)
        self.assertEqual((top["prize"]["amount"], top["prize"]["extraAmount"], top["prize"]["extraGems"]), (0, 3, 3))
        self.assertEqual(top["player"]["resources"]["gems"], 58, "past its last level a token is a gem")
        other = self.claim(0, season="S_B")
        self.assertOk(other)
        self.assertEqual((other["player"]["currentSeasonId"], other["player"]["seasonFreePrizeIndex"]), ("S_B", 0))

    def test_claims_are_refused_by_step_track_pass_and_season(self):
        for name, route_premium, index, season, code in (
                ("no such step", False, 4, "S_A", 28302), ("a negative step", False, -1, "S_A", 28302),
                ("a premium step on the free route", False, 1, "S_A", 28303),
                ("a free step on the premium route", True, 0, "S_A", 28303),
                ("a premium step without the pass", True, 1, "S_A", 28304),
                ("an unknown season", False, 0, "S_X", 11), ("a step that is no number", False, "0", "S_A", 11)):
            with self.subTest(name):
                self.assertRefused(self.claim(index, route_premium, season), code)

    def test_the_pass_needs_a_purchase_that_carries_it_and_opens_the_premium_track(self):
        self.assertRefused(self.call("Season/PurchasePremium", season="S_A"), 28304)
        self.buy("manager_a", "r-manager")
        self.assertRefused(self.call("Season/PurchasePremium", season="S_A"), 28304)
        self.buy("pack_a", "r-pack")
        registered = self.call("Season/PurchasePremium", season="S_A")
        self.assertOk(registered)
        self.assertEqual(registered["player"]["seasonPremiumPurchased"], 1)
        self.assertOk(self.call("Season/PurchasePremium", season="S_A"))
        skill = self.claim(1, premium=True)
        self.assertOk(skill)
        self.assertEqual(skill["dynamicData"]["premiumResearches"]["SK_NEW"]["tokens"], 2)
        self.assertEqual(skill["player"]["seasonPremiumPrizeIndex"], 1)
        self.assertRefused(self.call("Season/PurchasePremium", season="S_B"), 28304)
        self.buy("post_season_pack", "r-post")
        self.assertOk(self.call("Season/PurchasePremium", season="S_B"))
        # The post-season pack paid S_B's pass; back in S_A (a new season to the server) it pays no other.
        self.assertRefused(self.call("Season/PurchasePremium", season="S_A"), 28304)
