import json

from tests.harness import START_TIME, ServerTestCase

GAME_DATA = {
    "resources": {"gems": {"id": "gems", "premium": True}},
    "zones": {
        "TRAFFIC_OFFICE": {"id": "TRAFFIC_OFFICE", "improvement_tiers": ["T_1", "T_2"]},
        "HALL": {"id": "HALL"},
    },
    "improvementTiers": {
        "T_1": {"id": "T_1", "progress_prizes": [0.5, 1.0], "prize": [100, 7], "prize_resource": ["money", "gems"]},
        "T_2": {"id": "T_2", "progress_prizes": [1.0], "prize": [0], "prize_resource": ["star"]},
    },
}


class OfficePrizeTests(ServerTestCase):
    """A room's improvement-tier prizes: checked against the bundle's rows, each given once."""

    BUNDLE_TEXT = json.dumps({"gameData": GAME_DATA})

    def setUp(self):
        super().setUp()
        self.server.control(action="time", set=START_TIME)
        registered = self.server.register()
        self.session = registered["session"]
        self.id_user = registered["player"]["id_user"]

    def claim(self, office, tier, prize):
        return self.server.reply("OfficeRoom/ClaimPrize", {"session": self.session, "office_name": office,
                                                           "office_tier": tier, "prize_index": prize})

    def gems(self):
        return self.server.control(action="user", id_user=self.id_user)["player"]["resources"]["gems"]

    def test_a_prize_is_given_once_and_only_gems_reach_the_server_resources(self):
        self.assertOk(self.claim("TRAFFIC_OFFICE_01", 0, 0))
        self.assertEqual(self.gems(), 50)
        given = self.claim("TRAFFIC_OFFICE_01", 0, 1)
        self.assertOk(given)
        self.assertEqual(given["player"]["resources"]["gems"], 57)
        self.assertRefused(self.claim("TRAFFIC_OFFICE_01", 0, 1), 50001)
        self.assertEqual(self.gems(), 57)
        self.assertOk(self.claim("TRAFFIC_OFFICE_02", 0, 1))
        self.assertOk(self.claim("TRAFFIC_OFFICE_01", 1, 0))

    def test_rooms_tiers_and_prizes_outside_the_rows_are_refused(self):
        for office, tier, prize in (("NO_SUCH_ROOM_01", 0, 0), ("HALL_01", 0, 0), ("TRAFFIC_OFFICE_01", 2, 0),
                                    ("TRAFFIC_OFFICE_01", 0, 2), ("TRAFFIC_OFFICE_01", -1, 0),
                                    ("TRAFFIC_OFFICE_01", "0", 0), ("", 0, 0)):
            with self.subTest(office=office, tier=tier, prize=prize):
                self.assertRefused(self.claim(office, tier, prize), 11)
        self.assertEqual(self.gems(), 50)
