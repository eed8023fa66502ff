"""The game service behind the HTTP layer: the server clock, the game-data bundle and the checked dispatch of
one call to its route."""

import json
import os
import threading
import time

import bucket
import routes
from sales import Sales
from store import SESSION_ACTIVE
from wire import (NOT_IMPLEMENTED, SESSION_ANOTHER_DEVICE, SESSION_NOT_FOUND, Refusal, check_common, is_segment,
                  md5_hex, reply_ok, reply_refused)


class Clock:
    """Unix seconds: the wall clock, or a pinned value that only moves when told to."""

    def __init__(self, pinned=None):
        self._lock = threading.Lock()
        self._pinned = pinned

    def now(self):
        with self._lock:
            return self._pinned if self._pinned is not None else int(time.time())

    def pin(self, timestamp):
        with self._lock:
            self._pinned = timestamp

    def advance(self, seconds):
        with self._lock:
            base = self._pinned if self._pinned is not None else int(time.time())
            self._pinned = base + seconds

    @property
    def pinned(self):
        with self._lock:
            return self._pinned is not None


class BundleError(ValueError):
    pass


class Bundle:
    """The current game-data bundle: a JSON object with the member "gameData"; its checksum is the MD5 of its
    bytes, which is also what the client computes over the text it downloads."""

    def __init__(self, path):
        self.name = os.path.basename(path)
        if not is_segment(self.name):
            raise BundleError("bundle name %r is not one plain file name" % self.name)
        with open(path, "rb") as stream:
            self.raw = stream.read()
        if self.raw.startswith(b"\xef\xbb\xbf"):
            raise BundleError("bundle %s starts with a byte-order mark, which makes its checksum ambiguous" % path)
        try:
            content = json.loads(self.raw.decode("utf-8"))
        except (UnicodeDecodeError, ValueError) as error:
            raise BundleError("bundle %s is not UTF-8 JSON: %s" % (path, error)) from error
        if not isinstance(content, dict) or not isinstance(content.get("gameData"), dict):
            raise BundleError("bundle %s has no \"gameData\" object" % path)
        self.game_data = content["gameData"]
        self.crc = md5_hex(self.raw)

    def publish(self, bucket_dir):
        """Places the bundle in the bucket under its name, where the client downloads it."""
        target = os.path.join(bucket_dir, self.name)
        try:
            with open(target, "rb") as stream:
                if stream.read() == self.raw:
                    return
        except FileNotFoundError:
            pass
        bucket.write_atomically(bucket_dir, self.name, self.raw)


class GameService:
    def __init__(self, store, clock, entry_point, secret, bucket_dir, bundle=None, debug_bucket=False,
                 try_to_attribute=120, sales=None, sign_in_key=""):
        self.store = store
        self.clock = clock
        self.entry_point = entry_point
        self.secret = secret
        self.bucket_dir = bucket_dir
        self.bundle = bundle
        self.debug_bucket = debug_bucket
        # The game variable "try_to_attribute": seconds a first session asks to resolve its attribution.
        self.try_to_attribute = try_to_attribute
        # The timed sales of the players.
        self.sales = sales or Sales()
        # The key of the desktop sign-in's proofs; empty: no platform account can be linked.
        self.sign_in_key = sign_in_key
        # Calls touch the database one at a time; delays and faults happen outside this lock.
        self.lock = threading.Lock()
        self._sequences = {}

    def next_sequence(self, name):
        self._sequences[name] = self._sequences.get(name, 0) + 1
        return self._sequences[name]

    def handle_call(self, route_name, decoded):
        """(HTTP status, reply) for a decoded call. Refusals are status 200 with "result" 2; an unknown route
        is 404 with "errorCode" -1."""
        route = routes.ROUTES.get(route_name)
        if route is None:
            return 404, reply_refused(NOT_IMPLEMENTED)
        try:
            if decoded.refusal is not None:
                raise decoded.refusal
            check_common(decoded.params)
            with self.lock:
                now = self.clock.now()
                id_user = self._session_user(decoded.params) if route.session else None
                members = route.handler(routes.Call(self, route_name, decoded.params, id_user, now))
        except Refusal as refusal:
            return 200, reply_refused(refusal.error_code)
        return 200, reply_ok(members)

    def _session_user(self, params):
        session = params.get("session")
        state = self.store.session_state(session) if isinstance(session, str) and session else None
        if state is None:
            raise Refusal(SESSION_NOT_FOUND, "unknown session")
        id_user, status = state
        if status != SESSION_ACTIVE:
            raise Refusal(SESSION_ANOTHER_DEVICE, "a newer login replaced this session")
        return id_user

    def describe_user(self, id_user):
        """For the control interface: the profile and the save copies held (without their bodies)."""
        with self.lock:
            if not self.store.user_exists(id_user):
                return None
            saves = [{"data_name": name, "data_time": data_time, "body_length": len(body),
                      "body_md5": md5_hex(body.encode("ascii"))}
                     for name, data_time, body in self.store.saves_of(id_user)]
            return {"player": self.store.player(id_user), "saves": saves}
