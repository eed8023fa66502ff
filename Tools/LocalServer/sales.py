"""Timed sales: a schedule of sales opened to every player for a window counted from the player's registration,
or the sales the control interface set for one player; "Sales/Refresh" and "Sales/Purchase"."""

import json

from wire import BAD_PARAMETERS, Refusal, is_integer

SALE_FIELDS = ("id", "in_app", "sale_description")


def read_schedule(path):
    """The schedule file: a JSON list of {"id", "in_app", "sale_description" (texts), "starts_after", "lasts"
    (seconds from the player's registration; "lasts" above 0)}."""
    with open(path, encoding="utf-8") as stream:
        entries = json.load(stream)
    if not isinstance(entries, list):
        raise ValueError("%s must hold a JSON list of sales" % path)
    seen = set()
    for entry in entries:
        if (not isinstance(entry, dict) or not all(isinstance(entry.get(name), str) for name in SALE_FIELDS)
                or not entry["id"] or not entry["in_app"] or not is_integer(entry.get("starts_after"))
                or entry["starts_after"] < 0 or not is_integer(entry.get("lasts")) or entry["lasts"] <= 0):
            raise ValueError("%s: each sale needs \"id\", \"in_app\", \"sale_description\" (texts), "
                             "\"starts_after\" (0 or more) and \"lasts\" (above 0) seconds" % path)
        if entry["id"] in seen:
            raise ValueError("%s: the sale \"%s\" is listed twice" % (path, entry["id"]))
        seen.add(entry["id"])
    return entries


def checked_sales(sales):
    """The sales a control request sets for a player: records as the dynamic data carries them."""
    if not isinstance(sales, list):
        raise ValueError("sales must be a list")
    records = []
    for sale in sales:
        if (not isinstance(sale, dict) or not isinstance(sale.get("id"), str) or not sale["id"]
                or not isinstance(sale.get("in_app"), str) or not is_integer(sale.get("start_time"))
                or not is_integer(sale.get("end_time")) or sale["end_time"] <= sale["start_time"]):
            raise ValueError("each sale needs \"id\", \"in_app\" and \"start_time\" before \"end_time\"")
        records.append({"id": sale["id"], "in_app": sale["in_app"], "start_time": sale["start_time"],
                        "end_time": sale["end_time"],
                        "sale_description": str(sale.get("sale_description", ""))})
    return records


class Sales:
    """The schedule and the players' own sales (set by the control interface, kept while the server runs)."""

    def __init__(self, schedule=None):
        self.schedule = schedule or []
        self.set_for = {}

    def set_sales(self, id_user, sales):
        self.set_for[id_user] = checked_sales(sales)

    def of(self, store, id_user, now):
        """The player's sales not ended at `now`, by id."""
        if id_user in self.set_for:
            records = self.set_for[id_user]
        else:
            registered = store.player(id_user)["first_session"]
            records = [{"id": entry["id"], "in_app": entry["in_app"],
                        "start_time": registered + entry["starts_after"],
                        "end_time": registered + entry["starts_after"] + entry["lasts"],
                        "sale_description": entry["sale_description"]} for entry in self.schedule]
        return {record["id"]: dict(record) for record in records if record["end_time"] > now}

    def active(self, store, id_user, sale_id, now):
        sale = self.of(store, id_user, now).get(sale_id)
        return sale if sale is not None and sale["start_time"] <= now else None


def register_routes(route, profile_reply, buy_in_app):
    @route("Sales/Refresh")
    def refresh_sales(call):
        sales = call.service.sales.of(call.store, call.id_user, call.now)
        return profile_reply(call, noSales=not sales)

    @route("Sales/Purchase")
    def purchase_sale(call):
        """A store purchase of an active sale of this player: redeemed as "Buy/InApp" redeems it, in the same
        table, so a receipt is granted once whichever of the two routes carries it."""
        sale = call.service.sales.active(call.store, call.id_user, call.non_empty_text("saleId"), call.now)
        if sale is None:
            raise Refusal(BAD_PARAMETERS, "no active sale of that id for this player")
        if call.text("inApp") != sale["in_app"]:
            raise Refusal(BAD_PARAMETERS, "the sale sells another in-app row")
        members = buy_in_app(call)
        members["noSales"] = not call.service.sales.of(call.store, call.id_user, call.now)
        return members
