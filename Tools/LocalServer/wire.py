"""The game's wire protocol as the server sees it: result codes, the signed form, the common fields and the
compressed save body."""

import base64
import binascii
import hashlib
import hmac
import json
import math
import re
import urllib.parse
import zlib

RESULT_OK = 1
RESULT_CALL_ERROR = 2

# Result codes shared with the client (only those this server sends).
NONE = 99
NOT_IMPLEMENTED = -1
UNEXPECTED_EXCEPTION = 3
ERROR_DOWNLOADING_GAME_DATA = 5
BAD_SIGN = 10
BAD_PARAMETERS = 11
SESSION_NOT_FOUND = 100
SESSION_ANOTHER_DEVICE = 101
UNABLE_TO_LOAD_USER = 400
USED_OR_INVALID_NICK = 900
INAPP_NOT_FOUND = 800
INGAME_NOT_FOUND = 801
INGAME_INSUFFICIENT_RESOURCES = 802
INAPP_INVALID_RECEIPT = 803
CHARACTER_INVALID_INSTANCE_ID = 613
SPIN_NOT_FOUND = 703
SPIN_NOT_ENOUGH_RESOURCES = 704
SPIN_NOT_ACTIVE = 705
SPIN_INVALID_DATE = 706
QUESTS_NOT_FOUND = 1100
QUESTS_NOT_COMPLETE = 1101
QUESTS_UNABLE_TO_CLAIM_UNKNOWN = 1102
QUESTS_ALREADY_CLAIMED = 1103
SOCIAL_NETWORK_LINK_ALREADY_EXISTS = 1901
SOCIAL_NETWORK_LINK_DOES_NOT_EXIST = 1902
OFFICE_PRIZE_ALREADY_GIVEN = 50001
SEASON_PRIZE_ALREADY_CLAIM = 28301
SEASON_PRIZE_NOT_FOUND = 28302
SEASON_INVALID_PRIZE = 28303
SEASON_NO_PREMIUM = 28304

PROTOCOL_VERSION = 2
OS = "ANDROID"

FORM_CONTENT_TYPE = "application/x-www-form-urlencoded"
# One path segment of the bucket or of a save name: no separators, no dot segments.
SEGMENT = re.compile(r"[A-Za-z0-9._-]{1,128}")
BAD_PERCENT_ESCAPE = re.compile(rb"%(?![0-9A-Fa-f]{2})")
# Calls carry flat parameters; deeper nesting is refused before anything walks it.
MAX_PARAMS_NESTING = 16
# An inflated save copy larger than this is refused instead of filling memory.
MAX_SAVE_INFLATED = 64 * 1024 * 1024


class Refusal(Exception):
    """A call the server refuses: "result" 2 with this "errorCode"."""

    def __init__(self, error_code, why=""):
        super().__init__(why or str(error_code))
        self.error_code = error_code
        self.why = why


def is_segment(text):
    return isinstance(text, str) and SEGMENT.fullmatch(text) is not None and text not in (".", "..")


def normalise_route(route):
    """Routes are keyed as the client posts them: without exactly one leading "/"."""
    return route[1:] if route.startswith("/") else route


def sign(data, secret):
    """data2: MD5 over the UTF-8 bytes of the JSON text followed directly by the secret, lower-case hex."""
    return hashlib.md5(data.encode("utf-8") + secret.encode("utf-8")).hexdigest()


def md5_hex(raw):
    return hashlib.md5(raw).hexdigest()


class DecodedRequest:
    """A posted call taken apart for checking and for the request log: "data" as received, its signature
    verdict, the parameters when they parse, and the first refusal found."""

    def __init__(self):
        self.data = None
        self.signature_ok = None
        self.params = None
        self.refusal = None


def _reject_constant(name):
    raise ValueError("non-finite number " + name)


def _object_without_duplicates(pairs):
    result = {}
    for key, value in pairs:
        if key in result:
            raise ValueError("duplicate member " + key)
        result[key] = value
    return result


def _nesting_within(value, limit):
    pending = [(value, 1)]
    while pending:
        item, depth = pending.pop()
        if depth > limit:
            return False
        if isinstance(item, dict):
            pending.extend((member, depth + 1) for member in item.values())
        elif isinstance(item, list):
            pending.extend((member, depth + 1) for member in item)
    return True


def parse_params(data):
    """The parameters object of "data"; None when it is no JSON object, repeats a member or nests too deep."""
    try:
        value = json.loads(data, parse_constant=_reject_constant, object_pairs_hook=_object_without_duplicates)
    except (ValueError, RecursionError):
        return None
    return value if isinstance(value, dict) and _nesting_within(value, MAX_PARAMS_NESTING) else None


def decode_request(content_type, body, secret):
    """Checks the form and the signature over "data" exactly as received (never re-serialised)."""
    decoded = DecodedRequest()
    media_type = (content_type or "").split(";", 1)[0].strip().lower()
    if media_type != FORM_CONTENT_TYPE:
        decoded.refusal = Refusal(BAD_PARAMETERS, "content type is not a URL-encoded form")
        return decoded
    if BAD_PERCENT_ESCAPE.search(body):
        decoded.refusal = Refusal(BAD_PARAMETERS, "form has a broken percent escape")
        return decoded
    try:
        fields = urllib.parse.parse_qs(body.decode("ascii"), keep_blank_values=True, strict_parsing=bool(body),
                                       encoding="utf-8", errors="strict")
    except (UnicodeDecodeError, ValueError):
        decoded.refusal = Refusal(BAD_PARAMETERS, "form does not decode")
        return decoded
    if sorted(fields) != ["data", "data2"] or any(len(values) != 1 for values in fields.values()):
        decoded.refusal = Refusal(BAD_PARAMETERS, "form must hold exactly one data and one data2")
        return decoded
    decoded.data = fields["data"][0]
    decoded.params = parse_params(decoded.data)
    decoded.signature_ok = hmac.compare_digest(sign(decoded.data, secret).encode(), fields["data2"][0].encode())
    if not decoded.signature_ok:
        decoded.refusal = Refusal(BAD_SIGN, "data2 does not match")
    elif decoded.params is None:
        decoded.refusal = Refusal(BAD_PARAMETERS, "data is no JSON object")
    return decoded


def is_integer(value):
    return isinstance(value, int) and not isinstance(value, bool)


def is_number(value):
    return (is_integer(value) or isinstance(value, float)) and math.isfinite(value)


def check_common(params):
    """The fields every call carries."""
    if not is_number(params.get("version")):
        raise Refusal(BAD_PARAMETERS, "version must be a number")
    if not is_integer(params.get("protocol_version")) or params["protocol_version"] != PROTOCOL_VERSION:
        raise Refusal(BAD_PARAMETERS, "protocol_version must be 2")
    if params.get("os") != OS:
        raise Refusal(BAD_PARAMETERS, "os must be ANDROID")
    if not is_integer(params.get("time_zone_diff")):
        raise Refusal(BAD_PARAMETERS, "time_zone_diff must be an integer")


def unpack_save_body(body):
    """The save root's JSON text from a remote copy: Base64 of raw DEFLATE. Raises Refusal when it is not one."""
    try:
        packed = base64.b64decode(body.encode("ascii"), validate=True)
        inflater = zlib.decompressobj(-15)
        text = inflater.decompress(packed, MAX_SAVE_INFLATED)
        if inflater.unconsumed_tail or inflater.unused_data or not inflater.eof:
            raise Refusal(BAD_PARAMETERS, "body is not one complete compressed copy within the size cap")
        root = json.loads(text.decode("utf-8-sig"))
    except (UnicodeError, binascii.Error, zlib.error, ValueError, RecursionError) as error:
        raise Refusal(BAD_PARAMETERS, "body is not a compressed save copy") from error
    if not isinstance(root, dict):
        raise Refusal(BAD_PARAMETERS, "body does not hold a save object")
    return root


def pack_save_body(text):
    """The inverse of unpack_save_body, at the client's level 9 (used by tests and tools)."""
    deflater = zlib.compressobj(9, zlib.DEFLATED, -15)
    return base64.b64encode(deflater.compress(text.encode("utf-8")) + deflater.flush()).decode("ascii")


def reply_ok(members=None):
    reply = {"result": RESULT_OK, "errorCode": NONE}
    reply.update(members or {})
    return reply


def reply_refused(error_code):
    return {"result": RESULT_CALL_ERROR, "errorCode": error_code}


def encode_json(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
