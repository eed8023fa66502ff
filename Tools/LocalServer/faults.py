"""Misbehaviour on request, for tests: per route, for the next N requests.

A fault names the route as the server sees it (a call's route without its one leading "/", "geoip", or
"bucket" for every bucket read) and a mode. Faults of one route are used in the order they were added."""

import collections
import threading

from wire import encode_json, is_integer, is_number, normalise_route

MODES = {
    "delay",        # wait, then answer normally
    "drop",         # close the connection without a reply
    "hang",         # hold the connection without a reply ("delay" seconds, or until the server stops), then drop
    "http500",      # status 500 with an HTML page
    "html",         # status 200 with an HTML page, as a proxy would
    "garbage",      # status 200 with text that is not JSON
    "broken_json",  # status 200 with JSON cut short (starts with "{")
    "empty",        # status 200 with an empty body
    "json",         # status 200 with {"result": R, "errorCode": C} and any chosen members
}

HTML_500 = ("<html><head><title>500 Internal Server Error</title></head><body><h1>Internal Server Error</h1>"
            "<p>The server encountered an internal error.</p></body></html>")
HTML_PROXY = ("<html><head><title>Access denied</title></head><body><h1>Access denied</h1>"
              "<p>Your network blocks this site.</p></body></html>")
GARBAGE = "Warning: connection to the database failed in handler on line 12"
BROKEN_JSON = '{"result":1,"errorCode":'


class FaultError(ValueError):
    pass


def validate(request):
    """A checked copy of one fault: {"route", "mode", "count" (default 1), "delay" (seconds, default 0),
    and for "json": "result" (default 2), "errorCode" (required), "members" (object, optional)}."""
    if not isinstance(request, dict):
        raise FaultError("a fault is a JSON object")
    known = {"route", "mode", "count", "delay", "result", "errorCode", "members"}
    unknown = set(request) - known
    if unknown:
        raise FaultError("unknown fault members: " + ", ".join(sorted(unknown)))
    route = request.get("route")
    if not isinstance(route, str) or not route:
        raise FaultError("a fault needs a route")
    mode = request.get("mode")
    if not isinstance(mode, str) or mode not in MODES:
        raise FaultError("mode must be one of " + ", ".join(sorted(MODES)))
    count = request.get("count", 1)
    if not is_integer(count) or count < 1:
        raise FaultError("count must be a positive integer")
    delay = request.get("delay", 0)
    if not is_number(delay) or delay < 0:
        raise FaultError("delay must be a number of seconds, 0 or more")
    fault = {"route": normalise_route(route), "mode": mode, "count": count, "delay": float(delay)}
    if mode == "hang" and "delay" not in request:
        fault["delay"] = None
    if mode == "json":
        result = request.get("result", 2)
        error_code = request.get("errorCode")
        members = request.get("members", {})
        if not is_integer(result) or not is_integer(error_code):
            raise FaultError("a json fault needs integer result and errorCode")
        if not isinstance(members, dict):
            raise FaultError("members must be a JSON object")
        fault.update(result=result, errorCode=error_code, members=members)
    return fault


class FaultBook:
    def __init__(self):
        self._lock = threading.Lock()
        self._pending = collections.defaultdict(collections.deque)

    def add(self, requests):
        faults = [validate(request) for request in requests]
        with self._lock:
            for fault in faults:
                self._pending[fault["route"]].append(fault)
        return self.pending()

    def take(self, route):
        """The fault for this request of the route, or None; counts it down."""
        with self._lock:
            queue = self._pending.get(route)
            if not queue:
                return None
            fault = queue[0]
            fault["count"] -= 1
            if fault["count"] == 0:
                queue.popleft()
                if not queue:
                    del self._pending[route]
            return dict(fault)

    def pending(self):
        with self._lock:
            return {route: sum(fault["count"] for fault in queue) for route, queue in self._pending.items()}

    def clear(self):
        with self._lock:
            self._pending.clear()


def canned_reply(fault):
    """(status, content type, body bytes) for the modes that answer; None for drop, hang and delay."""
    mode = fault["mode"]
    if mode == "http500":
        return 500, "text/html; charset=utf-8", HTML_500.encode()
    if mode == "html":
        return 200, "text/html; charset=utf-8", HTML_PROXY.encode()
    if mode == "garbage":
        return 200, "text/plain; charset=utf-8", GARBAGE.encode()
    if mode == "broken_json":
        return 200, "application/json", BROKEN_JSON.encode()
    if mode == "empty":
        return 200, "application/json", b""
    if mode == "json":
        reply = {"result": fault["result"], "errorCode": fault["errorCode"]}
        reply.update(fault["members"])
        return 200, "application/json", encode_json(reply)
    return None
