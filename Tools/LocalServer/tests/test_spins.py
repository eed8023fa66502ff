import json

from tests.harness import START_TIME, ControlRefused, ServerTestCase

HOUR = 3600


def spin(spin_id, **fields):
    row = {"id": spin_id, "active": True, "show_timer": False, "store_location": "", "store_highlighted": False,
           "start_date": START_TIME - HOUR, "end_date": START_TIME + HOUR, "free_every_minutes": 0,
           "gacha": "SPIN_RARE", "resource": "gems", "amount": 20, "free_launch": False, "visual_index": 0,
           "rarity": 2}
    row.update(fields)
    return row


GAME_DATA = {
    "config": {"config": {"FireLawyerTokens": {"common": 1, "rare": 2},
                          "fire_teacher_tokens": "{\"rare\":3,\"epic\":10}"}},
    "spins": {
        "GEMS": spin("GEMS"),
        "EPIC": spin("EPIC", gacha="SPIN_EPIC", rarity=3, amount=50),
        "TOKENS": spin("TOKENS", resource="teachertoken", amount=5),
        "MONEY": spin("MONEY", resource="money", amount=1),
        "FREE": spin("FREE", free_launch=True, free_every_minutes=30, gacha="SPIN_COMMON", rarity=1),
        "OFF": spin("OFF", active=False),
        "LATER": spin("LATER", start_date=START_TIME + 1),
        "OVER": spin("OVER", end_date=START_TIME),
        "FREE_OVER": spin("FREE_OVER", free_launch=True, end_date=START_TIME),
    },
}


class SpinTests(ServerTestCase):
    """Lawyer spins, their free launch times and the exchange of the lawyers they drew."""

    BUNDLE_TEXT = json.dumps({"gameData": GAME_DATA})

    def setUp(self):
        super().setUp()
        self.server.control(action="time", set=START_TIME)
        registered = self.server.register()
        self.session = registered["session"]
        self.id_user = registered["player"]["id_user"]
        self.assertEqual((registered["player"]["free_spins"], registered["player"]["teacher_ids"]), ("{}", ""))

    def call(self, route, **params):
        return self.server.reply(route, dict(params, session=self.session))

    def player(self):
        return self.server.control(action="user", id_user=self.id_user)["player"]

    def test_refusals_leave_the_player_as_it_was(self):
        self.call("Spin/Launch", spin="GEMS")
        self.call("Spin/LaunchForFree", spin="FREE")
        before = self.player()
        cases = [
            ("Spin/Launch", "NONE", 703), ("Spin/Launch", "OFF", 705), ("Spin/Launch", "LATER", 706),
            ("Spin/Launch", "OVER", 706), ("Spin/Launch", "EPIC", 704), ("Spin/Launch", "TOKENS", 704),
            ("Spin/Launch", "MONEY", 704),
            ("Spin/LaunchForFree", "NONE", 703), ("Spin/LaunchForFree", "GEMS", 703),
            ("Spin/LaunchForFree", "FREE_OVER", 706), ("Spin/LaunchForFree", "FREE", 706),
        ]
        for route, spin_id, code in cases:
            with self.subTest(route=route, spin=spin_id):
                self.assertRefused(self.call(route, spin=spin_id), code)
        self.assertRefused(self.call("Spin/Launch", spin=""), 11)
        self.assertEqual(self.player(), before)

    def test_a_paid_spin_charges_its_price_and_draws_one_lawyer_of_the_rows_prefix(self):
        reply = self.call("Spin/Launch", spin="GEMS")
        self.assertOk(reply)
        [prize] = reply["prizes"]
        self.assertEqual((prize["type"], prize["json"], prize["value"]), ("CHARACTERS", "SPIN_RARE", 1))
        self.assertTrue(prize["exchangeId"])
        self.assertEqual(reply["player"]["resources"]["gems"], 30)
        self.assertEqual(reply["player"]["teacher_ids"], prize["exchangeId"])
        self.assertIn("MAIN_PLAYER", reply["dynamicData"]["characters"])
        # The price is taken at exactly what is held; the ids differ from spin to spin.
        second = self.call("Spin/Launch", spin="GEMS")
        self.assertEqual(second["player"]["resources"]["gems"], 10)
        self.assertEqual(second["player"]["teacher_ids"].split(","),
                         [prize["exchangeId"], second["prizes"][0]["exchangeId"]])
        self.assertRefused(self.call("Spin/Launch", spin="GEMS"), 704)

    def test_a_free_spin_charges_nothing_and_comes_again_after_its_minutes(self):
        reply = self.call("Spin/LaunchForFree", spin="FREE")
        self.assertOk(reply)
        self.assertEqual(reply["prizes"][0]["json"], "SPIN_COMMON")
        self.assertEqual(reply["player"]["resources"]["gems"], 50)
        self.assertEqual(json.loads(reply["player"]["free_spins"]), {"FREE": START_TIME + 30 * 60})
        self.server.control(action="time", advance=30 * 60 - 1)
        self.assertRefused(self.call("Spin/LaunchForFree", spin="FREE"), 706)
        self.server.control(action="time", advance=1)
        again = self.call("Spin/LaunchForFree", spin="FREE")
        self.assertOk(again)
        self.assertEqual(json.loads(again["player"]["free_spins"]), {"FREE": START_TIME + 60 * 60})
        # The paid route does not look at the free time.
        self.assertOk(self.call("Spin/Launch", spin="FREE"))

    def test_an_exchange_grants_the_tokens_of_the_kept_rarity_once(self):
        rare = self.call("Spin/Launch", spin="GEMS")["prizes"][0]["exchangeId"]
        common = self.call("Spin/LaunchForFree", spin="FREE")["prizes"][0]["exchangeId"]
        # The text entry replaces the object's for "rare"; the client's rarity is not what counts.
        reply = self.call("Teacher/Exchange", id=rare, rarity="epic")
        self.assertOk(reply)
        self.assertEqual(reply["player"]["resources"]["teachertoken"], 3)
        self.assertEqual(reply["player"]["teacher_ids"], common)
        self.assertRefused(self.call("Teacher/Exchange", id=rare, rarity="rare"), 613)
        self.assertEqual(self.call("Teacher/Exchange", id=common, rarity="common")["player"]["resources"]
                         ["teachertoken"], 4)
        self.assertEqual(self.player()["teacher_ids"], "")

    def test_a_dropped_spin_lawyer_grants_nothing_and_can_no_longer_be_exchanged(self):
        first = self.call("Spin/Launch", spin="GEMS")["prizes"][0]["exchangeId"]
        second = self.call("Spin/LaunchForFree", spin="FREE")["prizes"][0]["exchangeId"]
        self.assertEqual(self.server.control(action="drop_spin_lawyer", id_user=self.id_user,
                                             exchange_id=first)["teacher_ids"], [second])
        self.assertEqual(self.player()["teacher_ids"], second)
        self.assertEqual(self.player()["resources"]["teachertoken"], 0)
        self.assertRefused(self.call("Teacher/Exchange", id=first, rarity="rare"), 613)
        with self.assertRaises(ControlRefused):
            self.server.control(action="drop_spin_lawyer", id_user=self.id_user, exchange_id=first)

    def test_an_exchange_of_an_id_the_player_does_not_hold_is_refused(self):
        other = self.server.register()
        foreign = self.server.reply("Spin/Launch", {"spin": "GEMS", "session": other["session"]})
        foreign_id = foreign["prizes"][0]["exchangeId"]
        self.assertRefused(self.call("Teacher/Exchange", id=foreign_id, rarity="rare"), 613)
        self.assertRefused(self.call("Teacher/Exchange", id="EX999", rarity="rare"), 613)
        self.assertRefused(self.call("Teacher/Exchange", id=foreign_id), 11)
        self.assertEqual(self.player()["resources"]["teachertoken"], 0)
        held = self.server.control(action="user", id_user=other["player"]["id_user"])["player"]
        self.assertEqual(held["teacher_ids"], foreign_id)

    def test_token_spins_are_paid_with_exchanged_tokens(self):
        for _ in range(2):
            exchange_id = self.call("Spin/Launch", spin="GEMS")["prizes"][0]["exchangeId"]
            self.call("Teacher/Exchange", id=exchange_id, rarity="rare")
        reply = self.call("Spin/Launch", spin="TOKENS")
        self.assertOk(reply)
        self.assertEqual((reply["player"]["resources"]["teachertoken"], reply["player"]["resources"]["gems"]),
                         (1, 10))
