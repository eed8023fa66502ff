import json
import os
import tempfile
import unittest

from tests.harness import START_TIME, ServerTestCase, ServerProcess
from sales import read_schedule
from wire import BAD_PARAMETERS

DAY = 86400
GAME_DATA = {"resources": {"gems": {"id": "gems", "premium": True}},
             "inApps": {"sale_pack": {"id": "sale_pack", "sku": "store.sale", "resource1": "gems", "amount1": 300}}}
SCHEDULE = [{"id": "WELCOME", "in_app": "sale_pack", "sale_description": "", "starts_after": 0, "lasts": 3 * DAY},
            {"id": "LATER", "in_app": "sale_pack", "sale_description": "", "starts_after": 5 * DAY, "lasts": DAY}]

_folder = tempfile.TemporaryDirectory(prefix="localserver-sales-")
SCHEDULE_PATH = os.path.join(_folder.name, "sales.json")
with open(SCHEDULE_PATH, "w", encoding="utf-8") as _stream:
    json.dump(SCHEDULE, _stream)


class SalesTests(ServerTestCase):
    """The players' sales from the schedule or the control interface, and their purchase in the receipt table
    that "Buy/InApp" uses."""

    BUNDLE_TEXT = json.dumps({"gameData": GAME_DATA})
    SERVER_OPTIONS = ("--sales", SCHEDULE_PATH)

    def setUp(self):
        super().setUp()
        self.server.control(action="time", set=START_TIME)
        registered = self.server.register()
        self.session = registered["session"]
        self.id_user = registered["player"]["id_user"]
        self.registered = registered

    def call(self, route, **params):
        return self.server.reply(route, dict(params, session=self.session))

    def gems(self):
        return self.server.control(action="user", id_user=self.id_user)["player"]["resources"]["gems"]

    def test_the_schedule_opens_its_sales_from_registration_until_each_ends(self):
        sales = self.registered["dynamicData"]["sales"]
        self.assertEqual(sorted(sales), ["LATER", "WELCOME"], "not ended yet, so carried")
        self.assertEqual((sales["WELCOME"]["start_time"], sales["WELCOME"]["end_time"]), (START_TIME, START_TIME + 3 * DAY))
        self.assertEqual(sales["WELCOME"]["in_app"], "sale_pack")
        refreshed = self.call("Sales/Refresh")
        self.assertOk(refreshed)
        self.assertFalse(refreshed["noSales"])
        self.server.control(action="time", set=START_TIME + 7 * DAY)
        refreshed = self.call("Sales/Refresh")
        self.assertEqual(refreshed["dynamicData"]["sales"], {})
        self.assertTrue(refreshed["noSales"])

    def test_a_sale_is_bought_once_whichever_route_carries_its_receipt(self):
        before = self.gems()
        bought = self.call("Sales/Purchase", saleId="WELCOME", inApp="sale_pack", receipt="r-sale")
        self.assertOk(bought)
        self.assertFalse(bought["noSales"])
        self.assertEqual(self.gems(), before + 300)
        self.assertOk(self.call("Sales/Purchase", saleId="WELCOME", inApp="sale_pack", receipt="r-sale"))
        self.assertOk(self.call("Buy/InApp", inApp="sale_pack", receipt="r-sale"))
        self.assertEqual(self.gems(), before + 300, "a retry grants nothing again")

    def test_a_purchase_needs_an_active_sale_of_that_player_for_its_row(self):
        for name, params in [("unknown", dict(saleId="NONE", inApp="sale_pack", receipt="r-1")),
                             ("not started", dict(saleId="LATER", inApp="sale_pack", receipt="r-2")),
                             ("another row", dict(saleId="WELCOME", inApp="other", receipt="r-3"))]:
            with self.subTest(name):
                self.assertRefused(self.call("Sales/Purchase", **params), BAD_PARAMETERS)

    def test_the_control_interface_sets_a_players_sales(self):
        self.server.control(action="sales", id_user=self.id_user, sales=[
            {"id": "FLASH", "in_app": "sale_pack", "start_time": START_TIME - 10, "end_time": START_TIME + 60}])
        refreshed = self.call("Sales/Refresh")
        self.assertEqual(list(refreshed["dynamicData"]["sales"]), ["FLASH"])
        bought = self.call("Sales/Purchase", saleId="FLASH", inApp="sale_pack", receipt="r-flash")
        self.assertOk(bought)
        self.server.control(action="sales", id_user=self.id_user, sales=[])
        self.assertTrue(self.call("Sales/Refresh")["noSales"])
        with self.assertRaises(Exception):
            self.server.control(action="sales", id_user=self.id_user, sales=[{"id": "BAD", "in_app": "x"}])


class ScheduleFileTests(unittest.TestCase):
    def test_a_malformed_schedule_stops_the_start(self):
        path = os.path.join(_folder.name, "bad.json")
        with open(path, "w", encoding="utf-8") as stream:
            json.dump([{"id": "X", "in_app": "sale_pack", "starts_after": 0, "lasts": 0}], stream)
        with self.assertRaises(Exception):
            ServerProcess("--sales", path).cleanup()


class DemoScheduleTests(unittest.TestCase):
    def test_each_sale_of_the_demo_schedule_sells_a_pack_of_the_demo_firm_that_the_store_sells(self):
        root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
        schedule = read_schedule(os.path.join(root, "Tools", "LocalServer", "sales.json"))

        def load(*parts):
            with open(os.path.join(root, *parts), encoding="utf-8") as stream:
                return json.load(stream)
        game_data = load("Data", "GameData", "gamedata-1.json")["gameData"]
        sold = {product["id"] for product in load("Data", "Store", "products.json")["products"]}
        catalogue = {product["id"] for product in load("Data", "Settings", "ProductCatalogue.json")["products"]}
        for sale in schedule:
            with self.subTest(sale["id"]):
                row = game_data["inApps"].get(sale["in_app"])
                self.assertIsNotNone(row)
                self.assertIn(row["sku"], sold)
                self.assertIn(row["sku"], catalogue)
                self.assertIn(sale["id"], game_data["salesInfo"])
