"""The route table: one handler per call route.

A handler takes a `Call` and returns the reply members beyond "result" and "errorCode" (a dict, possibly empty),
or raises `Refusal`. Register it with `@route("Area/Action")` (spelled as the client's call class spells it, with or
without the leading "/"); `session=False` for the few calls that carry no session. Handlers run one at a time."""

import copy
import datetime
import re

import bucket
from wire import (BAD_PARAMETERS, ERROR_DOWNLOADING_GAME_DATA, SOCIAL_NETWORK_LINK_ALREADY_EXISTS,
                  SOCIAL_NETWORK_LINK_DOES_NOT_EXIST, UNABLE_TO_LOAD_USER, USED_OR_INVALID_NICK, Refusal, is_segment,
                  normalise_route, unpack_save_body)

# A new player's server-held resources.
START_RESOURCES = {"gems": 50, "teachertoken": 0, "investigators": 0}
# The main character's row in the game data's "characters" sheet.
MAIN_CHARACTER_TEMPLATE = "MAIN_PLAYER"
MAX_NICK_LENGTH = 32
DECIMAL_TIME = re.compile(r"[0-9]{1,10}")
MAX_TIME = 2 ** 31 - 1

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

    def own_id(self, name):
        """A parameter that repeats the session's user id; any other id is refused."""
        if self.text(name) != self.id_user:
            raise Refusal(BAD_PARAMETERS, name + " is not the session's player")


def utc_day(timestamp):
    return datetime.datetime.fromtimestamp(timestamp, datetime.timezone.utc).date()


def dynamic_data(id_user):
    main = {"id": "MAIN_PLAYER-" + id_user, "templateId": MAIN_CHARACTER_TEMPLATE, "level": 1, "xp": 0,
            "fragments": 0, "current_health": 0, "equipped_items": [], "inventories": []}
    return {"main_player_id": "MAIN_PLAYER", "characters": {"MAIN_PLAYER": main}, "players": {}, "sales": {},
            "incrementalSales": {}, "gameVariables": {}, "premiumResearches": {}, "special_cases": {}}


def account_reply(call, id_user, session):
    members = {"session": session, "time_reference": call.now}
    if call.service.bundle is not None:
        members["gameDataBundle"] = {"bundleName": call.service.bundle.name, "crc": call.service.bundle.crc}
    members["player"] = call.store.player(id_user)
    members["dynamicData"] = dynamic_data(id_user)
    return members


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
    # A platform account already linked to another player stays with that player.
    if social_id is not None and call.store.link_owner(social_network, social_id) is None:
        call.store.add_link(id_user, social_network, social_id)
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


@route("User/CheckLink")
def check_link(call):
    owners = call.store.link_owners_of_id(call.non_empty_text("id"))
    if call.id_user in owners:
        return {"player": call.store.player(call.id_user)}
    if owners:
        raise Refusal(SOCIAL_NETWORK_LINK_ALREADY_EXISTS, "platform account linked to another player")
    raise Refusal(SOCIAL_NETWORK_LINK_DOES_NOT_EXIST, "platform account not linked")


@route("User/UpdateLink")
def update_link(call):
    call.own_id("idUser")
    social_id = call.non_empty_text("id")
    social_network = call.non_empty_text("socialNetwork")
    if call.store.link_owner(social_network, social_id) not in (None, call.id_user):
        raise Refusal(SOCIAL_NETWORK_LINK_ALREADY_EXISTS, "platform account linked to another player")
    if call.store.linked_id(call.id_user, social_network) not in (None, social_id):
        raise Refusal(SOCIAL_NETWORK_LINK_ALREADY_EXISTS, "player already linked to another account")
    call.store.add_link(call.id_user, social_network, social_id)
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


# Calls whose behaviour belongs to features not built here: a well-formed reply with the members the client's
# call class declares, empty or zero, and no game logic behind it.

_BUILDING = {"player": {}, "dynamicData": {}, "buildingId": "", "message": ""}
_CHEST = {"dynamicData": {}, "gameData": {}, "player": {}}
_CHEST_PRIZES = dict(_CHEST, prizes=[])
_INVENTORY = {"dynamicData": {}, "message": "", "inventoryId": ""}
_PROFILE = {"player": {}, "dynamicData": {}}

MINIMAL_REPLIES = {
    # Sent by the game's purchase, quest and attribution features: placeholders until those land.
    "Buy/InApp": dict(_PROFILE, prizes=[]),
    "Buy/InGame": dict(_PROFILE, prizes=[]),
    "/Quests/Claim": dict(_PROFILE, questGachaReward={"gacha": []}),
    "User/ResolveAttribution": dict(_PROFILE),
    # The rule framework's calls and its examples.
    "Progress/Set": {"dynamicData": {}},
    "Sales/Refresh": dict(_PROFILE, noSales=False),
    "Sales/Purchase": dict(_PROFILE, prizes=[], noSales=False),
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
    "/Spin/Launch": dict(_CHEST_PRIZES),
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
