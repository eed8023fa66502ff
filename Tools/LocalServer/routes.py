"""The route table: one handler per call route.

A handler takes a `Call` and returns the reply members beyond "result" and "errorCode" (a dict, possibly empty),
or raises `Refusal`. Register it with `@route("Area/Action")` (spelled as the client's call class spells it, with or
without the leading "/"); `session=False` for the few calls that carry no session. Handlers run one at a time."""

import copy
import datetime
import hashlib
import hmac
import json
import re
import time

import bucket
import sales
from wire import (BAD_PARAMETERS, CHARACTER_INVALID_INSTANCE_ID, ERROR_DOWNLOADING_GAME_DATA, INAPP_INVALID_RECEIPT,
                  INAPP_NOT_FOUND, INGAME_INSUFFICIENT_RESOURCES, INGAME_NOT_FOUND, OFFICE_PRIZE_ALREADY_GIVEN,
                  QUESTS_ALREADY_CLAIMED, QUESTS_NOT_COMPLETE, SEASON_INVALID_PRIZE, SEASON_NO_PREMIUM,
                  SEASON_PRIZE_ALREADY_CLAIM, SEASON_PRIZE_NOT_FOUND,
                  QUESTS_NOT_FOUND, QUESTS_UNABLE_TO_CLAIM_UNKNOWN, SOCIAL_NETWORK_LINK_ALREADY_EXISTS,
                  SOCIAL_NETWORK_LINK_DOES_NOT_EXIST, SPIN_INVALID_DATE, SPIN_NOT_ACTIVE, SPIN_NOT_ENOUGH_RESOURCES,
                  SPIN_NOT_FOUND, UNABLE_TO_LOAD_USER, USED_OR_INVALID_NICK, Refusal, is_integer, is_segment,
                  normalise_route, unpack_save_body)

# A new player's server-held resources.
START_RESOURCES = {"gems": 50, "teachertoken": 0, "investigators": 1, "builder": 2}
# The main character's row in the game data's "characters" sheet.
MAIN_CHARACTER_TEMPLATE = "MAIN_PLAYER"
MAX_NICK_LENGTH = 32
DECIMAL_TIME = re.compile(r"[0-9]{1,10}")
MAX_TIME = 2 ** 31 - 1
# The resource names of the game data that stand for "nothing".
NO_RESOURCE = ("", "-", "none")

ROUTES = {}


class Route:
    def __init__(self, name, handler, session):
        self.name = name
        self.handler = handler
        self.session = session


def route(name, session=True):
    def register(handler):
        key = normalise_route(name)
        if key in ROUTES:
            raise ValueError("route registered twice: " + key)
        ROUTES[key] = Route(key, handler, session)
        return handler
    return register


class Call:
    """One checked request: its parameters, the session's player (None on routes without a session), the server
    time of this call, and the service with the store, the bundle and the settings."""

    def __init__(self, service, route_name, params, id_user, now):
        self.service = service
        self.store = service.store
        self.route = route_name
        self.params = params
        self.id_user = id_user
        self.now = now

    def text(self, name, required=True):
        value = self.params.get(name)
        if value is None and not required:
            return None
        if not isinstance(value, str):
            raise Refusal(BAD_PARAMETERS, name + " must be a text")
        return value

    def non_empty_text(self, name):
        value = self.text(name)
        if not value:
            raise Refusal(BAD_PARAMETERS, name + " must not be empty")
        return value

    def sheet(self, name):
        """A sheet of the current game data (rows by id); empty without a bundle or such a sheet."""
        bundle = self.service.bundle
        sheet = bundle.game_data.get(name) if bundle is not None else None
        return sheet if isinstance(sheet, dict) else {}

    def row(self, sheet, row_id):
        row = self.sheet(sheet).get(row_id)
        return row if isinstance(row, dict) else None

    def own_id(self, name):
        """A parameter that repeats the session's user id; any other id is refused."""
        if self.text(name) != self.id_user:
            raise Refusal(BAD_PARAMETERS, name + " is not the session's player")


def utc_day(timestamp):
    return datetime.datetime.fromtimestamp(timestamp, datetime.timezone.utc).date()


def dynamic_data(call, id_user):
    main = {"id": "MAIN_PLAYER-" + id_user, "templateId": MAIN_CHARACTER_TEMPLATE, "level": 1, "xp": 0,
            "fragments": 0, "current_health": 0, "equipped_items": [], "inventories": []}
    quest_groups, quests = call.store.quest_groups(id_user)
    attribute = {"name": "try_to_attribute", "type": "long", "value": str(call.service.try_to_attribute)}
    return {"main_player_id": "MAIN_PLAYER", "characters": {"MAIN_PLAYER": main}, "players": {},
            "sales": call.service.sales.of(call.store, id_user, call.now),
            "incrementalSales": {}, "gameVariables": {"try_to_attribute": attribute},
            "statistics": call.store.statistics(id_user), "premiumResearches": call.store.skills(id_user),
            "special_cases": {},
            "questGroups": quest_groups, "quests": quests}


def profile_reply(call, **members):
    """The session player's profile and dynamic data, and the members given."""
    return dict(members, player=call.store.player(call.id_user), dynamicData=dynamic_data(call, call.id_user))


def account_reply(call, id_user, session):
    members = {"session": session, "time_reference": call.now}
    if call.service.bundle is not None:
        members["gameDataBundle"] = {"bundleName": call.service.bundle.name, "crc": call.service.bundle.crc}
    members["player"] = call.store.player(id_user)
    members["dynamicData"] = dynamic_data(call, id_user)
    return members


def whole_number(value):
    return value if is_integer(value) else 0


def resource_changes(pairs):
    """(name, amount) of each pair that names a resource; amounts that are not whole numbers count as 0."""
    return [(name, whole_number(amount)) for name, amount in pairs
            if isinstance(name, str) and name not in NO_RESOURCE]


def quest_group_templates(call, row):
    """The quests of a group row that the "quests" sheet knows, in order."""
    quest_rows = call.sheet("quests")
    quests = row.get("quests", [])
    return [quest for quest in quests if isinstance(quest, str) and quest in quest_rows] if isinstance(quests, list) else []


def active_quests(row):
    """How many quests of a group row are out at a time; every one when the row sets no positive number."""
    count = row.get("active_quests")
    return count if is_integer(count) and count > 0 else None


def assign_quests_on_register(call, id_user):
    """Every quest group of the game data marked "active_on_register" and available now goes to the new player,
    with its first "active_quests" quests that the game data knows (all of them when it sets none)."""
    for group_id, row in call.sheet("questGroups").items():
        if not isinstance(row, dict) or row.get("active_on_register") is not True:
            continue
        start, end = whole_number(row.get("start_date")), whole_number(row.get("end_date"))
        if not start <= call.now <= end:
            continue
        templates = quest_group_templates(call, row)
        call.store.assign_quest_group(id_user, group_id, group_id, call.now, end, templates[:active_quests(row)],
                                      call.now)


def hand_out_next_quests(call, group_id):
    """After a claim, the group's next quests of its row, until "active_quests" are out again; each starts now."""
    template_id, handed_out, open_count = call.store.quest_group(call.id_user, group_id)
    row = call.row("questGroups", template_id)
    if row is None or active_quests(row) is None:
        return
    waiting = [quest for quest in quest_group_templates(call, row) if quest not in handed_out]
    call.store.add_quests(call.id_user, group_id, waiting[:max(0, active_quests(row) - open_count)], call.now)


def device_facts(call):
    return [call.text(name) for name in ("lang", "country", "IDFA", "IDFV")]


def save_name(call):
    name = call.text("data_name")
    if not is_segment(name):
        raise Refusal(BAD_PARAMETERS, "data_name must be one plain name")
    return name


# Calls without a session.

@route("echo", session=False)
def echo(call):
    return {"message": call.text("voice")}


@route("Test/Echo", session=False)
def test_echo(call):
    """For the call engine's tests: the parameters as received and the count of these calls so far."""
    return {"params": call.params, "sequence": call.service.next_sequence(call.route)}


@route("Config/AdvertisingTrackingRequest", session=False)
def advertising_tracking_request(call):
    return {"showPrevious": False, "isEnabled": False}


@route("User/Register", session=False)
def register(call):
    device = call.text("device")
    lang, country, idfa, idfv = device_facts(call)
    social_id = call.text("socialNetworkId", required=False)
    social_network = call.text("socialNetwork", required=False)
    if (social_id is None) != (social_network is None) or social_id == "" or social_network == "":
        raise Refusal(BAD_PARAMETERS, "socialNetworkId and socialNetwork go together")
    id_user = call.store.create_user(call.service.entry_point, device, lang, country, idfa, idfv,
                                     dict(START_RESOURCES), call.now)
    call.store.set_first_version(id_user, float(call.params["version"]))
    # A platform account already linked to another player stays with that player.
    if social_id is not None and call.store.link_owner(social_network, social_id) is None:
        call.store.add_link(id_user, social_network, social_id)
    assign_quests_on_register(call, id_user)
    return account_reply(call, id_user, call.store.open_session(id_user, call.now))


@route("User/Login", session=False)
def login(call):
    id_user = call.text("id_user")
    lang, country, idfa, idfv = device_facts(call)
    if not call.store.user_exists(id_user):
        raise Refusal(UNABLE_TO_LOAD_USER, "no such player")
    previous = call.store.record_login(id_user, lang, country, idfa, idfv, call.now)
    # Opening this session makes every older session of the player answer "session opened on another device".
    members = account_reply(call, id_user, call.store.open_session(id_user, call.now))
    members["first_session_of_day"] = utc_day(call.now) > utc_day(previous)
    return members


# Account calls.

@route("GameData/Refresh")
def refresh_game_data(call):
    if call.text("id_user", required=False) not in (None, call.id_user):
        raise Refusal(BAD_PARAMETERS, "id_user is not the session's player")
    if call.service.bundle is None:
        raise Refusal(ERROR_DOWNLOADING_GAME_DATA, "no game-data bundle configured")
    return {"gameData": call.service.bundle.game_data}


@route("User/UpdateNick")
def update_nick(call):
    nick = call.text("nick")
    if not 0 < len(nick) <= MAX_NICK_LENGTH or nick != nick.strip() or not nick.isprintable():
        raise Refusal(USED_OR_INVALID_NICK, "invalid nick")
    if call.store.nick_taken(nick, call.id_user):
        raise Refusal(USED_OR_INVALID_NICK, "nick used by another player")
    call.store.set_nick(call.id_user, nick)
    return {"player": call.store.player(call.id_user)}


@route("User/UpdateToken")
def update_token(call):
    call.own_id("id_user")
    call.store.set_push_token(call.id_user, call.text("platform"), call.text("language"), call.text("token"))
    return {}


# A sign-in proof is "<unix seconds>:<hex HMAC-SHA256 of '<id>:<unix seconds>' under the sign-in key>", made by the
# desktop sign-in; it holds for SIGN_IN_PROOF_SECONDS either side of the server's wall clock (the platform's
# clock, not the game's pinnable one).
SIGN_IN_PROOF_SECONDS = 300


def proven_social_id(call):
    """The platform account id the call names, once its "authCode" proves that the caller signed in to it."""
    social_id = call.non_empty_text("id")
    code = call.text("authCode", required=False) or ""
    key = call.service.sign_in_key
    issued, _, mac = code.partition(":")
    if not key or not issued.isdigit() or abs(time.time() - int(issued)) > SIGN_IN_PROOF_SECONDS:
        raise Refusal(BAD_PARAMETERS, "the sign-in to the platform account is not proven")
    expected = hmac.new(key.encode(), ("%s:%s" % (social_id, issued)).encode(), hashlib.sha256).hexdigest()
    if not hmac.compare_digest(expected, mac.lower()):
        raise Refusal(BAD_PARAMETERS, "the sign-in to the platform account is not proven")
    return social_id


@route("User/CheckLink")
def check_link(call):
    owners = call.store.link_owners_of_id(proven_social_id(call))
    if call.id_user in owners:
        return {"player": call.store.player(call.id_user)}
    if owners:
        raise Refusal(SOCIAL_NETWORK_LINK_ALREADY_EXISTS, "platform account linked to another player")
    raise Refusal(SOCIAL_NETWORK_LINK_DOES_NOT_EXIST, "platform account not linked")


@route("User/UpdateLink")
def update_link(call):
    call.own_id("idUser")
    social_id = proven_social_id(call)
    social_network = call.non_empty_text("socialNetwork")
    if call.store.link_owner(social_network, social_id) not in (None, call.id_user):
        raise Refusal(SOCIAL_NETWORK_LINK_ALREADY_EXISTS, "platform account linked to another player")
    if call.store.linked_id(call.id_user, social_network) not in (None, social_id):
        raise Refusal(SOCIAL_NETWORK_LINK_ALREADY_EXISTS, "player already linked to another account")
    call.store.add_link(call.id_user, social_network, social_id)
    return {"player": call.store.player(call.id_user)}


# Purchases, quests and install attribution: the calls the game itself sends.

def receipt_product(receipt):
    """The store product a receipt names ("productId" of a JSON object, as the store's receipts carry it), or None
    when it names none: such a receipt cannot be checked against the row."""
    try:
        order = json.loads(receipt)
    except ValueError:
        return None
    if not isinstance(order, dict):
        return None
    product = order.get("productId")
    return product if isinstance(product, str) else None


@route("Buy/InApp")
def buy_in_app(call):
    """A store purchase: its receipt is redeemed once and the row's resources are granted. A receipt this player
    redeemed for this row already is a retry of a purchase whose reply was lost: answered again, granted once.
    A receipt that names a store product other than the row's "sku" (its id when it has none) is refused. The
    store's signature ("key") cannot be checked here; a prize draw of the row ("gacha") is not run."""
    in_app = call.non_empty_text("inApp")
    receipt = call.text("receipt")
    for optional in ("idfa", "quantity", "quantityStrign", "currencyCode", "packName", "key"):
        call.text(optional, required=False)
    row = call.row("inApps", in_app)
    if row is None:
        raise Refusal(INAPP_NOT_FOUND, "no such in-app row")
    if not receipt:
        raise Refusal(INAPP_INVALID_RECEIPT, "empty receipt")
    named = receipt_product(receipt)
    if named is not None and named != (row.get("sku") or in_app):
        raise Refusal(INAPP_INVALID_RECEIPT, "receipt for another store product")
    redeemed = call.store.receipt_owner(receipt)
    if redeemed is None:
        grants = resource_changes((row.get("resource%d" % n), row.get("amount%d" % n)) for n in (1, 2, 3))
        call.store.redeem(call.id_user, receipt, in_app, grants)
    elif redeemed != (call.id_user, in_app):
        raise Refusal(INAPP_INVALID_RECEIPT, "receipt redeemed already")
    return profile_reply(call, prizes=[])


@route("Buy/InGame")
def buy_in_game(call):
    """An offer paid with a resource the server holds: the price is taken and the result granted."""
    row = call.row("inGames", call.non_empty_text("inGame"))
    if row is None:
        raise Refusal(INGAME_NOT_FOUND, "no such in-game row")
    price = resource_changes([(row.get("resource"), row.get("amount"))])
    if price and call.store.resources(call.id_user).get(price[0][0], 0) < price[0][1]:
        raise Refusal(INGAME_INSUFFICIENT_RESOURCES, "not enough " + price[0][0])
    result = resource_changes([(row.get("result_resource"), row.get("amount_result"))])
    call.store.change_resources(call.id_user, [(name, -amount) for name, amount in price] + result)
    return profile_reply(call, prizes=[])


@route("/User/UsePremium")
def use_premium(call):
    """Spends gems the player holds; the reply's profile carries the gems left."""
    amount = call.params.get("amount")
    if not is_integer(amount) or amount <= 0:
        raise Refusal(BAD_PARAMETERS, "amount must be a positive whole number")
    if call.store.resources(call.id_user).get("gems", 0) < amount:
        raise Refusal(INGAME_INSUFFICIENT_RESOURCES, "not enough gems")
    call.store.change_resources(call.id_user, [("gems", -amount)])
    return {"player": call.store.player(call.id_user)}


@route("/Quests/Claim")
def claim_quest(call):
    """Claims a quest of one of the player's groups and grants its resource rewards. A quest the server resolves
    must be completed; the others are evaluated by the client, which claims them when their goals are met. A prize
    draw of the quest ("reward_gacha") is not run."""
    group_id = call.non_empty_text("quest_group")
    quest_id = call.non_empty_text("quest_id")
    call.text("variant", required=False)
    quest = call.store.quest(call.id_user, group_id, quest_id)
    if quest is None:
        raise Refusal(QUESTS_NOT_FOUND, "no such quest in that group")
    template_id, completed, claimed = quest
    if claimed:
        raise Refusal(QUESTS_ALREADY_CLAIMED, "claimed already")
    row = call.row("quests", template_id)
    if row is None:
        raise Refusal(QUESTS_UNABLE_TO_CLAIM_UNKNOWN, "the quest's row is gone from the game data")
    if row.get("resolved_at_server") is True and not completed:
        raise Refusal(QUESTS_NOT_COMPLETE, "not completed")
    names, amounts = row.get("reward_resource", []), row.get("reward_amount", [])
    if not isinstance(names, list) or not isinstance(amounts, list):
        names, amounts = [], []
    call.store.claim_quest(call.id_user, quest_id, resource_changes(zip(names, amounts)))
    hand_out_next_quests(call, group_id)
    return profile_reply(call, questGachaReward={"gacha": []})


def zone_row(call, zone_id):
    """The zone row of a room: the row of that id, else the row its id names before a trailing "_<digits>"."""
    row = call.row("zones", zone_id)
    if row is None and re.fullmatch(r".+_[0-9]+", zone_id):
        row = call.row("zones", zone_id.rsplit("_", 1)[0])
    return row


@route("/OfficeRoom/ClaimPrize")
def claim_office_prize(call):
    """Gives a prize of a room's improvement tier once: the room, the tier (its place in the room's
    "improvement_tiers") and the prize must stand in the game data. A gems prize is added to the player's gems;
    money stays with the game's own save, and the other prizes are the star alone."""
    office = call.non_empty_text("office_name")
    tier_index, prize_index = call.params.get("office_tier"), call.params.get("prize_index")
    if not is_integer(tier_index) or not is_integer(prize_index) or tier_index < 0 or prize_index < 0:
        raise Refusal(BAD_PARAMETERS, "office_tier and prize_index must be whole numbers from 0")
    row = zone_row(call, office)
    tiers = row.get("improvement_tiers") if row is not None else None
    if not isinstance(tiers, list) or tier_index >= len(tiers) or not isinstance(tiers[tier_index], str):
        raise Refusal(BAD_PARAMETERS, "no such room or tier")
    tier = call.row("improvementTiers", tiers[tier_index])
    prizes = tier.get("prize") if tier is not None else None
    resources = tier.get("prize_resource") if tier is not None else None
    if not isinstance(prizes, list) or not isinstance(resources, list) or prize_index >= min(len(prizes),
                                                                                            len(resources)):
        raise Refusal(BAD_PARAMETERS, "no such prize")
    grants = [("gems", whole_number(prizes[prize_index]))] if resources[prize_index] == "gems" else []
    if not call.store.claim_office_prize(call.id_user, office, tier_index, prize_index, grants):
        raise Refusal(OFFICE_PRIZE_ALREADY_GIVEN, "prize given already")
    return {"player": call.store.player(call.id_user)}


# Seasons: the prize track of the season the client names, one step at a time, and the pass.

# The post-season offers, which carry the pass of whichever season is current.
POST_SEASON_IN_APPS = ("post_season_pack", "post_season_pack_b")


def current_season(call):
    """The season the call names (a row of "seasons", else 11), made the player's current one."""
    season_id = call.non_empty_text("season")
    row = call.row("seasons", season_id)
    if row is None:
        raise Refusal(BAD_PARAMETERS, "no such season")
    return row, call.store.enter_season(call.id_user, season_id)


def season_step(row, index):
    """The step at that place of the season row's track, as the client's prize model reads it."""
    lists = [row.get(name) for name in ("prizeTypes", "prizeGoals", "prizeIds", "prizeAmounts", "isPremiumPrize")]
    if not all(isinstance(values, list) for values in lists) or index >= min(len(values) for values in lists):
        return None
    types, goals, ids, amounts, premium = (values[index] for values in lists)
    return {"type": types if isinstance(types, str) else "", "goal": goals if isinstance(goals, (int, float)) else 0,
            "prizeId": ids if isinstance(ids, str) else "", "amount": whole_number(amounts),
            "isPremium": premium is True, "listIndex": index, "extraAmount": 0, "extraGems": 0}


def claim_season_prize(call, premium):
    """Claims a step of the current season's free or premium track. Gems are granted here, a skill's tokens
    too: past the skill's last level each token is a gem instead. The other kinds are the client's."""
    row, season = current_season(call)
    index = call.params.get("prizeIndex")
    if not is_integer(index):
        raise Refusal(BAD_PARAMETERS, "prizeIndex must be a whole number")
    prize = season_step(row, index) if index >= 0 else None
    if prize is None:
        raise Refusal(SEASON_PRIZE_NOT_FOUND, "no such step")
    if prize["isPremium"] != premium:
        raise Refusal(SEASON_INVALID_PRIZE, "a step of the other track")
    if premium and season["pass_receipt"] is None:
        raise Refusal(SEASON_NO_PREMIUM, "no pass")
    if index <= season["premium_index" if premium else "free_index"]:
        raise Refusal(SEASON_PRIZE_ALREADY_CLAIM, "claimed already")
    grants, skill = [], None
    if prize["type"] == "gems":
        grants = [("gems", prize["amount"])]
    elif prize["type"] == "skill":
        skill_row = call.row("premiumResearches", prize["prizeId"])
        last_level = whole_number(skill_row.get("max_level")) if skill_row is not None else 0
        if call.store.skill_level(call.id_user, prize["prizeId"]) >= last_level:
            grants = [("gems", prize["amount"])]
            prize.update(extraAmount=prize["amount"], extraGems=prize["amount"], amount=0)
        else:
            skill = (prize["prizeId"], prize["amount"])
    call.store.claim_season_prize(call.id_user, premium, index, grants, skill)
    return profile_reply(call, prize=prize)


@route("Season/ClaimFreePrize")
def claim_free_season_prize(call):
    return claim_season_prize(call, False)


@route("Season/ClaimPremiumPrize")
def claim_premium_season_prize(call):
    return claim_season_prize(call, True)


@route("Season/PurchasePremium")
def purchase_season_premium(call):
    """Registers the current season's pass, paid by a receipt the player redeemed for a product that carries it
    (the season's pass or pack, or a post-season offer) and that has paid no pass before; otherwise 28304."""
    row, season = current_season(call)
    if season["pass_receipt"] is None:
        carrying = [in_app for in_app in (row.get("inAppId"), row.get("packInApp"), *POST_SEASON_IN_APPS)
                    if isinstance(in_app, str) and in_app]
        receipt = call.store.unspent_pass_receipt(call.id_user, carrying)
        if receipt is None:
            raise Refusal(SEASON_NO_PREMIUM, "no purchase of the pass")
        call.store.set_season_pass(call.id_user, receipt)
    return profile_reply(call)


@route("User/ResolveAttribution")
def resolve_attribution(call):
    """Keeps the device's install-attribution id with the profile, whose "campaign" is then the campaign known
    for that id (set with --campaigns or the control action "campaign"), if any. There is no attribution service
    nor any A/B test behind this server, so the other attribution fields and the test assignment stay as they
    are."""
    attribution_id = call.non_empty_text("appsflyer_id")
    resolve_test_ab = call.params.get("resolve_test_ab")
    if resolve_test_ab is not None and not is_integer(resolve_test_ab):
        raise Refusal(BAD_PARAMETERS, "resolve_test_ab must be an integer")
    call.store.set_attribution_id(call.id_user, attribution_id)
    return profile_reply(call)


# Lawyer spins and the exchange of the lawyers they drew.

# The game data's rarities (numbers) by the lower-case names the exchange speaks.
RARITY_NAMES = {1: "common", 2: "rare", 3: "epic", 4: "tokens"}


def spin_row(call):
    """The spin row named by "spin" that may be launched now: missing 703, inactive 705, outside its dates
    (start included, end excluded) 706."""
    row = call.row("spins", call.non_empty_text("spin"))
    if row is None:
        raise Refusal(SPIN_NOT_FOUND, "no such spin")
    if row.get("active") is not True:
        raise Refusal(SPIN_NOT_ACTIVE, "spin not active")
    if not whole_number(row.get("start_date")) <= call.now < whole_number(row.get("end_date")):
        raise Refusal(SPIN_INVALID_DATE, "spin outside its dates")
    return row


def draw_spin(call, row, price, free_spin):
    """One lawyer: a "CHARACTERS" prize whose "json" is the row's draft prefix, with a new exchange id kept with the
    spin's rarity."""
    rarity = RARITY_NAMES.get(row.get("rarity"), "")
    exchange_id = call.store.draw_spin(call.id_user, rarity, price, free_spin)
    gacha = row.get("gacha")
    prize = {"type": "CHARACTERS", "json": gacha if isinstance(gacha, str) else "", "value": 1, "highlight": False,
             "items_created": [], "characters_created": [], "extraValue": 0, "extraGems": 0, "exchangeId": exchange_id}
    return profile_reply(call, prizes=[prize])


@route("/Spin/Launch")
def launch_spin(call):
    """A paid spin: the row's price is taken from what the server holds (a price in a resource it does not hold,
    such as money, is always short)."""
    row = spin_row(call)
    price = resource_changes([(row.get("resource"), row.get("amount"))])
    if price and call.store.resources(call.id_user).get(price[0][0], 0) < price[0][1]:
        raise Refusal(SPIN_NOT_ENOUGH_RESOURCES, "not enough " + price[0][0])
    return draw_spin(call, row, price, None)


@route("/Spin/LaunchForFree")
def launch_spin_for_free(call):
    """A free spin of a row with "free_launch", once its time has come; the next one "free_every_minutes" later."""
    row = call.row("spins", call.non_empty_text("spin"))
    if row is None or row.get("free_launch") is not True:
        raise Refusal(SPIN_NOT_FOUND, "no such spin with a free launch")
    row = spin_row(call)
    spin_id = call.params["spin"]
    if call.store.free_spins(call.id_user).get(spin_id, 0) > call.now:
        raise Refusal(SPIN_INVALID_DATE, "the free launch is not due yet")
    next_time = min(call.now + 60 * max(0, whole_number(row.get("free_every_minutes"))), MAX_TIME)
    return draw_spin(call, row, [], (spin_id, next_time))


def fire_lawyer_tokens(call):
    """The configuration's tokens per lower-case rarity: "FireLawyerTokens", then the entries of the text
    "fire_teacher_tokens" in place of those of the same rarity (as the game reads them)."""
    config = call.row("config", "config") or {}
    tokens = dict(config.get("FireLawyerTokens")) if isinstance(config.get("FireLawyerTokens"), dict) else {}
    text = config.get("fire_teacher_tokens")
    if isinstance(text, str) and text:
        try:
            entries = json.loads(text)
        except ValueError:
            entries = {}
        if isinstance(entries, dict):
            tokens.update(entries)
    return tokens


@route("Teacher/Exchange")
def exchange_spin_lawyer(call):
    """A spin lawyer the player holds is exchanged for the configuration's tokens of the rarity kept when it was
    drawn (the rarity the client sends is not trusted) and dropped; any other id: 613."""
    exchange_id = call.non_empty_text("id")
    call.text("rarity")
    rarity = call.store.spin_lawyer_rarity(call.id_user, exchange_id)
    if rarity is None:
        raise Refusal(CHARACTER_INVALID_INSTANCE_ID, "no such spin lawyer")
    grants = resource_changes([("teachertoken", fire_lawyer_tokens(call).get(rarity, 0))])
    call.store.exchange_spin_lawyer(call.id_user, exchange_id, grants)
    return {"player": call.store.player(call.id_user)}


# Save copies.

@route("/Save/SaveData")
def save_data(call):
    name = save_name(call)
    data_time_text = call.text("data_time")
    if DECIMAL_TIME.fullmatch(data_time_text) is None or int(data_time_text) > MAX_TIME:
        raise Refusal(BAD_PARAMETERS, "data_time must be decimal seconds")
    data_time = int(data_time_text)
    body = call.text("body")
    unpack_save_body(body)
    held = call.store.save_time(call.id_user, name)
    # A copy older than the one held (a retry that arrives late) must not replace it.
    if held is not None and data_time < held:
        raise Refusal(BAD_PARAMETERS, "data_time below the copy held")
    path = bucket.save_copy_path(call.service.entry_point, call.service.debug_bucket, call.id_user, name)
    if path is not None:
        bucket.write_atomically(call.service.bucket_dir, path, body.encode("ascii"))
    call.store.put_save(call.id_user, name, data_time, body)
    return {}


@route("/Save/LoadData")
def load_data(call):
    held = call.store.get_save(call.id_user, save_name(call))
    if held is None:
        raise Refusal(BAD_PARAMETERS, "no save of that name")
    return {"body": held[1]}


sales.register_routes(route, profile_reply, buy_in_app)


# Calls whose behaviour belongs to features not built here: a well-formed reply with the members the client's
# call class declares, empty or zero, and no game logic behind it.

_BUILDING = {"player": {}, "dynamicData": {}, "buildingId": "", "message": ""}
_CHEST = {"dynamicData": {}, "gameData": {}, "player": {}}
_CHEST_PRIZES = dict(_CHEST, prizes=[])
_INVENTORY = {"dynamicData": {}, "message": "", "inventoryId": ""}
_PROFILE = {"player": {}, "dynamicData": {}}

MINIMAL_REPLIES = {
    # The rule framework's calls and its examples.
    "Progress/Set": {"dynamicData": {}},
    "IncrementalSales/Refresh": dict(_PROFILE, noIncrementalSales=False),
    "IncrementalSales/Purchase": dict(_PROFILE, noIncrementalSales=False, characters_created={}, items_created={}),
    "/Quests/Refresh": dict(_PROFILE),
    "/InBox/Refresh": dict(_PROFILE),
    "/InBox/Claim": dict(_PROFILE, prizes=[]),
    "/InBox/Delete": dict(_PROFILE),
    "Friends/Refresh": dict(_PROFILE),
    "Friends/Invite": {},
    "Friends/Accept": dict(_PROFILE),
    "Friends/Cancel": dict(_PROFILE),
    "Friends/Delete": dict(_PROFILE),
    "Friends/SendGift": dict(_PROFILE),
    "/ChatService/AddMessage": {},
    "/ChatService/GetHistory": {"chat_history": []},
    "BuildingService/Create": _BUILDING,
    "/BuildingService/CreateInstantly": _BUILDING,
    "/BuildingService/CreateMainBuilding": _BUILDING,
    "/BuildingService/LevelUp": _BUILDING,
    "/BuildingService/LevelUpInstantly": _BUILDING,
    "/BuildingService/FinishLevelUp": _BUILDING,
    "/BuildingService/FinishLevelUpInstantly": _BUILDING,
    "/BuildingService/CancelLevelUp": _BUILDING,
    "/BuildingService/Produce": _BUILDING,
    "/BuildingService/Collect": dict(_BUILDING, productionValue=0),
    "/BuildingService/Boost": _BUILDING,
    "/ChestsService/StartOpen": _CHEST,
    "/ChestsService/OpenInstantly": _CHEST_PRIZES,
    "/ChestsService/FinishOpen": _CHEST_PRIZES,
    "/ChestsService/FinishOpenInstantly": _CHEST_PRIZES,
    "/FreeChestsService/FinishOpen": _CHEST_PRIZES,
    "/InventoryService/Move": _INVENTORY,
    "/InventoryService/Remove": _INVENTORY,
    "/InventoryService/Swap": _INVENTORY,
    "Item/Craft": {"message": "", "model": {}, "dynamicData": {}},
    "/ItemService/ImproveItem": {"message": "", "model": {}, "dynamicData": {}},
    "/CharacterService/EvolveCharacter": {"message": "", "dynamicData": {}, "id": ""},
    "/User/RefreshRanking": {"rankingData": {}},
    "User/ChangeAvatar": {"player": {}},
    "User/ConvertResource": {"player": {}},
    "User/FillWarehouse": {"player": {}},
}


def _minimal(members):
    return lambda call: copy.deepcopy(members)


for _name, _members in MINIMAL_REPLIES.items():
    route(_name)(_minimal(_members))
