#!/usr/bin/env python3
"""Local game server: the game's wire protocol on 127.0.0.1, players in SQLite, a storage bucket from a folder,
a geo-IP endpoint, and misbehaviour on request for tests. README.md beside this file tells how to use it."""

import argparse
import json
import os
import signal
import socket
import sys
import threading
import time
import traceback
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

import bucket
from faults import FaultBook, FaultError, canned_reply
from requestlog import RequestLog, redact
from sales import Sales, read_schedule
from service import Bundle, BundleError, Clock, GameService
from store import Store, StoreError
from wire import (BAD_PARAMETERS, NOT_IMPLEMENTED, UNEXPECTED_EXCEPTION, decode_request, encode_json, is_integer,
                  reply_refused)

HOST = "127.0.0.1"
CONTROL_PATH = "/__control"
GEOIP_PATH = "/geoip"
MAX_REQUEST_BYTES = 16 * 1024 * 1024
# A client that stops sending mid-request is dropped after this many seconds.
SOCKET_TIMEOUT_SECONDS = 30
ENTRY_POINT_CHARACTERS = set("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-")
PRINTED_PARAMS_LIMIT = 400


class ControlError(ValueError):
    pass


def geoip_record(country):
    """A flat reply of the geo-IP service; every member is text."""
    named = {"US": ("United States", "NA", "USD", "$")}
    name, continent, currency, symbol = named.get(country, ("", "", "", ""))
    return {
        "geoplugin_request": HOST, "geoplugin_status": "200", "geoplugin_credit": "",
        "geoplugin_city": "", "geoplugin_region": "", "geoplugin_areaCode": "", "geoplugin_dmaCode": "",
        "geoplugin_countryCode": country, "geoplugin_countryName": name, "geoplugin_continentCode": continent,
        "geoplugin_latitude": "0", "geoplugin_longitude": "0", "geoplugin_regionCode": "", "geoplugin_regionName": "",
        "geoplugin_currencyCode": currency, "geoplugin_currencySymbol": symbol,
        "geoplugin_currencySymbol_UTF8": symbol, "geoplugin_currencyConverter": "1",
    }


class LocalServer:
    """What the HTTP handlers share: the game service, the faults, the request log and the stop signal."""

    def __init__(self, service, fault_book, country="US", quiet=False):
        self.service = service
        self.faults = fault_book
        self.log = RequestLog()
        self.country = country
        self.quiet = quiet
        self.port = None
        self.stop_requested = threading.Event()
        self.stop_reason = None
        self._stop_lock = threading.Lock()

    def request_stop(self, reason):
        with self._stop_lock:
            if self.stop_reason is None:
                self.stop_reason = reason
        self.stop_requested.set()

    def say(self, text):
        if not self.quiet:
            print("local server: " + text, file=sys.stderr, flush=True)

    def base_url(self):
        return "http://%s:%d/" % (HOST, self.port)

    def route_name(self, path):
        """The call route of "/<entry point>.php/<route>", or None."""
        prefix = "/%s.php/" % self.service.entry_point
        if not path.startswith(prefix) or len(path) == len(prefix):
            return None
        return path[len(prefix):]

    def set_skills(self, request):
        """Replaces a player's skills: "skills" maps each skill id to its "level" and "tokens" (whole numbers, 0 or
        more; 0 when left out). The next replies that carry the dynamic data hold them."""
        id_user = request.get("id_user")
        if not isinstance(id_user, str) or not self.service.store.user_exists(id_user):
            raise ControlError("no such player")
        skills = request.get("skills")
        if not isinstance(skills, dict):
            raise ControlError("skills maps skill ids to {level, tokens}")
        rows = []
        for skill_id, values in skills.items():
            if not skill_id or not isinstance(values, dict):
                raise ControlError("skill %r needs a non-empty id and {level, tokens}" % (skill_id,))
            level, tokens = values.get("level", 0), values.get("tokens", 0)
            if not all(is_integer(value) and 0 <= value < 2 ** 31 for value in (level, tokens)):
                raise ControlError("skill %r: level and tokens are whole numbers from 0 to 2^31 - 1" % (skill_id,))
            rows.append((skill_id, level, tokens))
        self.service.store.set_skills(id_user, rows)
        return {"skills": self.service.store.skills(id_user)}

    def set_sales(self, request):
        """Replaces a player's sales with "sales", a list of {"id", "in_app", "start_time", "end_time" (server Unix
        seconds), "sale_description"}; the schedule no longer applies to that player."""
        id_user = request.get("id_user")
        if not isinstance(id_user, str) or not self.service.store.user_exists(id_user):
            raise ControlError("no such player")
        try:
            with self.service.lock:
                self.service.sales.set_sales(id_user, request.get("sales"))
                return {"sales": self.service.sales.of(self.service.store, id_user, self.service.clock.now())}
        except ValueError as error:
            raise ControlError(str(error))

    def set_campaign(self, request):
        """The campaign known for an attribution id: the next reply to "User/ResolveAttribution" with that id, and
        every profile of the player who sent it, carry it as "campaign"."""
        attribution_id, campaign = request.get("attribution_id"), request.get("campaign")
        if not isinstance(attribution_id, str) or not attribution_id or not isinstance(campaign, str) or not campaign:
            raise ControlError("campaign takes a non-empty attribution_id and campaign")
        with self.service.lock:
            self.service.store.set_campaign(attribution_id, campaign)
        return {"attribution_id": attribution_id, "campaign": campaign}

    def drop_spin_lawyer(self, request):
        """Forgets a spin lawyer the player holds, granting nothing (as when the server drops it on its own): its
        exchange id leaves "teacher_ids"."""
        id_user, exchange_id = request.get("id_user"), request.get("exchange_id")
        if not isinstance(id_user, str) or not self.service.store.user_exists(id_user):
            raise ControlError("no such player")
        if not isinstance(exchange_id, str) or self.service.store.spin_lawyer_rarity(id_user, exchange_id) is None:
            raise ControlError("the player holds no spin lawyer %r" % (exchange_id,))
        self.service.store.exchange_spin_lawyer(id_user, exchange_id, [])
        return {"teacher_ids": self.service.store.spin_lawyers(id_user)}

    def complete_quest(self, request):
        """Marks a quest the server resolves completed, as the server would once its goals are met; the next
        replies that carry the dynamic data hold it so."""
        id_user, quest_id = request.get("id_user"), request.get("quest_id")
        store = self.service.store
        if not isinstance(id_user, str) or not store.user_exists(id_user):
            raise ControlError("no such player")
        quests = store.quest_groups(id_user)[1]
        quest = quests.get(quest_id) if isinstance(quest_id, str) else None
        if quest is None:
            raise ControlError("the player holds no quest %r" % (quest_id,))
        bundle = self.service.bundle
        rows = bundle.game_data.get("quests") if bundle is not None else None
        row = rows.get(quest["template_id"]) if isinstance(rows, dict) else None
        if not isinstance(row, dict) or row.get("resolved_at_server") is not True:
            raise ControlError("quest %r is not resolved at the server" % (quest_id,))
        store.complete_quest(id_user, quest_id)
        return {"quest": store.quest_groups(id_user)[1][quest_id]}

    def set_bundle(self, request):
        """Makes the bundle file at "path" the current one: logins from now on name it, and the bucket holds it."""
        path = request.get("path")
        if not isinstance(path, str) or not path:
            raise ControlError("bundle takes the path of a bundle file")
        try:
            bundle = Bundle(path)
        except (OSError, BundleError) as error:
            raise ControlError(str(error)) from error
        bundle.publish(self.service.bucket_dir)
        with self.service.lock:
            self.service.bundle = bundle
        return {"bundleName": bundle.name, "crc": bundle.crc}

    def control(self, request):
        action = request.get("action")
        if action == "status":
            bundle = self.service.bundle
            return {"port": self.port, "entry_point": self.service.entry_point, "time": self.service.clock.now(),
                    "time_pinned": self.service.clock.pinned, "debug_bucket": self.service.debug_bucket,
                    "server_url": self.base_url(), "bucket_url": self.base_url() + bucket.URL_PREFIX[1:],
                    "geoip_url": self.base_url() + GEOIP_PATH[1:],
                    "bundle": {"bundleName": bundle.name, "crc": bundle.crc} if bundle else None}
        if action == "fault":
            requests = request["faults"] if "faults" in request else [
                {name: value for name, value in request.items() if name != "action"}]
            if not isinstance(requests, list):
                raise ControlError("faults must be a list")
            try:
                return {"pending": self.faults.add(requests)}
            except FaultError as error:
                raise ControlError(str(error)) from error
        if action == "clear_faults":
            self.faults.clear()
            return {}
        if action == "log":
            since = request.get("since", 0)
            if not is_integer(since):
                raise ControlError("since must be an integer")
            return {"requests": self.log.read(since, clear=request.get("clear") is True)}
        if action == "clear_log":
            self.log.clear()
            return {}
        if action == "time":
            if "set" in request:
                value = request["set"]
                if value is not None and not is_integer(value):
                    raise ControlError("set takes Unix seconds or null")
                self.service.clock.pin(value)
            elif is_integer(request.get("advance")):
                self.service.clock.advance(request["advance"])
            else:
                raise ControlError("time takes set or advance")
            return {"time": self.service.clock.now(), "time_pinned": self.service.clock.pinned}
        if action == "user":
            described = self.service.describe_user(request.get("id_user"))
            if described is None:
                raise ControlError("no such player")
            return described
        if action == "bundle":
            return self.set_bundle(request)
        if action == "skills":
            return self.set_skills(request)
        if action == "drop_spin_lawyer":
            return self.drop_spin_lawyer(request)
        if action == "campaign":
            return self.set_campaign(request)
        if action == "sales":
            return self.set_sales(request)
        if action == "complete_quest":
            return self.complete_quest(request)
        if action == "stop":
            return {}
        raise ControlError("unknown action %r" % (action,))


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # so that a client's "Expect: 100-continue" is answered at once
    server_version = "BrovanLocalServer/1"
    timeout = SOCKET_TIMEOUT_SECONDS
    app = None  # a LocalServer, set by make_handler

    def log_message(self, format, *args):
        # The default line goes to stderr unredacted; this server prints its own lines.
        pass

    def _path(self):
        return self.path.split("?", 1)[0].split("#", 1)[0]

    def _send(self, status, content_type, body):
        try:
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(body)
        except OSError:
            pass  # the client went away; nothing to tell it
        self.close_connection = True

    def _send_json(self, status, value):
        self._send(status, "application/json; charset=utf-8", encode_json(value))

    def _drop(self):
        self.close_connection = True
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    def _read_body(self):
        """The request body, or None after answering a request whose length is missing, wrong or too large."""
        length_text = self.headers.get("Content-Length")
        if "chunked" in self.headers.get("Transfer-Encoding", "").lower() or length_text is None:
            self._send_json(411, reply_refused(BAD_PARAMETERS))
            return None
        try:
            length = int(length_text)
        except ValueError:
            length = -1
        if length < 0:
            self._send_json(400, reply_refused(BAD_PARAMETERS))
            return None
        if length > MAX_REQUEST_BYTES:
            self._send_json(413, reply_refused(BAD_PARAMETERS))
            return None
        try:
            body = self.rfile.read(length)
        except OSError:
            body = b""
        if len(body) != length:
            self._drop()
            return None
        return body

    def _apply_fault(self, fault, entry):
        """Plays a fault; True when the request is then to be answered normally (the "delay" mode)."""
        app = self.app
        app.log.update(entry, fault=fault["mode"])
        if fault["mode"] == "hang":
            app.stop_requested.wait(fault["delay"])
            self._drop()
            return False
        if fault["delay"] and app.stop_requested.wait(fault["delay"]):
            self._drop()
            return False
        if fault["mode"] == "delay":
            return True
        canned = canned_reply(fault)
        if canned is None:
            self._drop()
            return False
        status, content_type, body = canned
        app.log.update(entry, status=status)
        self._send(status, content_type, body)
        return False

    def do_GET(self):
        path = self._path()
        if path == GEOIP_PATH:
            self._serve_get("geoip", path, self._geoip)
        elif path.startswith(bucket.URL_PREFIX):
            self._serve_get("bucket", path, self._bucket_file)
        else:
            self._send(404, "text/plain; charset=utf-8", b"not found\n")

    def _geoip(self, path):
        return 200, "application/json; charset=utf-8", encode_json(geoip_record(self.app.country))

    def _bucket_file(self, path):
        target = bucket.resolve(self.app.service.bucket_dir, path[len(bucket.URL_PREFIX):])
        if target is None:
            return 404, "text/plain; charset=utf-8", b"not found\n"
        with open(target, "rb") as stream:
            content = stream.read()
        content_type = "application/json" if target.endswith(".json") else "application/octet-stream"
        return 200, content_type, content

    def _serve_get(self, kind, path, produce):
        app = self.app
        entry = app.log.add({"method": "GET", "route": kind, "path": path, "fault": None, "status": None})
        fault = app.faults.take(kind)
        if fault is not None and not self._apply_fault(fault, entry):
            app.say("GET %s %s -> fault %s" % (kind, path, fault["mode"]))
            return
        try:
            status, content_type, body = produce(path)
        except Exception:
            app.say("GET %s failed:\n%s" % (path, traceback.format_exc()))
            status, content_type, body = 500, "text/plain; charset=utf-8", b"server error\n"
        app.log.update(entry, status=status)
        self._send(status, content_type, body)
        app.say("GET %s %s -> %d" % (kind, path, status))

    def do_POST(self):
        path = self._path()
        if path == CONTROL_PATH:
            self._control()
            return
        app = self.app
        body = self._read_body()
        if body is None:
            return
        route_name = app.route_name(path)
        decoded = decode_request(self.headers.get("Content-Type"), body, app.service.secret)
        params = redact(decoded.params) if decoded.params is not None else None
        entry = app.log.add({"method": "POST", "route": route_name, "path": path, "params": params,
                             "param_names": list(decoded.params) if decoded.params is not None else None,
                             "signature_ok": decoded.signature_ok, "fault": None, "status": None, "result": None,
                             "errorCode": None})
        summary = "POST %s sig=%s" % (route_name or path, {True: "ok", False: "bad", None: "none"}[
            decoded.signature_ok])
        printed_params = json.dumps(params, ensure_ascii=False)[:PRINTED_PARAMS_LIMIT]
        if route_name is None:
            app.log.update(entry, status=404)
            self._send_json(404, reply_refused(NOT_IMPLEMENTED))
            app.say(summary + " -> 404 " + printed_params)
            return
        fault = app.faults.take(route_name)
        if fault is not None and not self._apply_fault(fault, entry):
            app.say("%s -> fault %s %s" % (summary, fault["mode"], printed_params))
            return
        try:
            status, reply = app.service.handle_call(route_name, decoded)
        except Exception:
            app.say("%s failed:\n%s" % (summary, traceback.format_exc()))
            status, reply = 500, reply_refused(UNEXPECTED_EXCEPTION)
        app.log.update(entry, status=status, result=reply["result"], errorCode=reply["errorCode"])
        self._send_json(status, reply)
        app.say("%s -> %d result=%d errorCode=%d %s" % (summary, status, reply["result"], reply["errorCode"],
                                                         printed_params))

    def _control(self):
        body = self._read_body()
        if body is None:
            return
        try:
            request = json.loads(control_text(self.headers.get("Content-Type"), body))
            if not isinstance(request, dict):
                raise ControlError("a control request is a JSON object")
            reply = self.app.control(request)
        except (UnicodeDecodeError, ValueError) as error:
            self._send_json(400, {"ok": False, "error": str(error)})
            return
        except Exception:
            self.app.say("control request failed:\n" + traceback.format_exc())
            self._send_json(500, {"ok": False, "error": "control request failed"})
            return
        reply["ok"] = True
        self._send_json(200, reply)
        if request.get("action") == "stop":
            self.app.request_stop("control request")


def control_text(content_type, body):
    """The JSON text of a control request: the body itself, or the one field "request" of a URL-encoded form (for
    clients that can only post forms, such as the game's own HTTP client). A JSON body sent with the form's content
    type (as "curl -d" does) is taken as it is."""
    text = body.decode("utf-8")
    form = (content_type or "").split(";")[0].strip().lower() == "application/x-www-form-urlencoded"
    if not form or text.lstrip().startswith("{"):
        return text
    fields = urllib.parse.parse_qs(text, keep_blank_values=True, strict_parsing=True)
    if list(fields) != ["request"] or len(fields["request"]) != 1:
        raise ControlError('a control form has exactly one field, "request"')
    return fields["request"][0]


def make_handler(app):
    return type("BoundHandler", (Handler,), {"app": app})


def default_state_dir():
    data_home = os.environ.get("XDG_DATA_HOME") or os.path.join(os.path.expanduser("~"), ".local", "share")
    return os.path.join(data_home, "brovan-localserver")


def parse_args(argv):
    parser = argparse.ArgumentParser(description="Local game server on %s." % HOST)
    parser.add_argument("--port", type=int, default=0, help="port to bind; 0 (the default) picks a free one")
    parser.add_argument("--state-dir", default=default_state_dir(),
                        help="folder for the database and the bucket (default %(default)s)")
    parser.add_argument("--db", help="SQLite file of the players (default STATE_DIR/players.sqlite3)")
    parser.add_argument("--bucket-dir", help="folder served as the storage bucket (default STATE_DIR/bucket)")
    parser.add_argument("--bundle", help="the current game-data bundle file, named to logins and placed in the bucket")
    secret = parser.add_mutually_exclusive_group()
    secret.add_argument("--secret-file", help="file holding the signing secret (one trailing line break is dropped)")
    secret.add_argument("--secret", help="the signing secret itself (visible to other local users; prefer a file)")
    sign_in_key = parser.add_mutually_exclusive_group()
    sign_in_key.add_argument("--sign-in-key-file",
                             help="file holding the key of the desktop sign-in's proofs (one trailing line break is "
                                  "dropped); without a key no platform account is linked")
    sign_in_key.add_argument("--sign-in-key", help="the key of the desktop sign-in's proofs itself")
    parser.add_argument("--entry-point", default="index", help="entry point of the call URLs (default %(default)s)")
    parser.add_argument("--debug-bucket", action="store_true",
                        help="write save copies under \"/test_user_data/\" instead of \"/user_data/\"")
    parser.add_argument("--time", type=int, help="pin the server clock to these Unix seconds")
    parser.add_argument("--max-seconds", type=float, help="stop by itself after this many seconds")
    parser.add_argument("--exit-with-parent", action="store_true",
                        help="stop once the process that started it is gone, so that a killed game or test leaves "
                             "no server behind")
    parser.add_argument("--faults", help="JSON file with a list of faults armed at start")
    parser.add_argument("--country", default="US", help="country code that the geo-IP endpoint answers")
    parser.add_argument("--quiet", action="store_true", help="print no line per request")
    parser.add_argument("--try-to-attribute", type=int, default=120,
                        help="seconds a first session asks to resolve its install attribution, the game variable "
                             "\"try_to_attribute\" (default %(default)s)")
    parser.add_argument("--sales", help="JSON file of the sales opened to every player from registration")
    parser.add_argument("--campaigns", help="JSON file of an object: attribution id to the campaign known for it")
    args = parser.parse_args(argv)
    if not 0 <= args.port <= 65535:
        parser.error("--port must be 0 to 65535")
    if not args.entry_point or not set(args.entry_point) <= ENTRY_POINT_CHARACTERS:
        parser.error("--entry-point takes letters, digits, '_' and '-'")
    if args.max_seconds is not None and args.max_seconds <= 0:
        parser.error("--max-seconds must be above 0")
    if args.try_to_attribute < 0:
        parser.error("--try-to-attribute must be 0 or more")
    return args


def read_secret(args):
    return read_key(args.secret, args.secret_file)


def read_key(value, path):
    """A key given as itself or in a file (one trailing line break dropped); empty when neither is given."""
    if value is not None:
        return value
    if path is None:
        return ""
    with open(path, encoding="utf-8") as stream:
        text = stream.read()
    return text[:-1].rstrip("\r") if text.endswith("\n") else text


def read_campaigns(path):
    """The campaigns known for attribution ids: a JSON object of non-empty texts."""
    with open(path, encoding="utf-8") as stream:
        campaigns = json.load(stream)
    if not isinstance(campaigns, dict) or not all(
            isinstance(key, str) and key and isinstance(value, str) and value for key, value in campaigns.items()):
        raise ValueError("%s must hold a JSON object of attribution ids to campaigns (non-empty texts)" % path)
    return campaigns


def build(args):
    # The players and their save copies: the owner's alone.
    bucket.make_private_folders(args.state_dir)
    bucket_dir = os.path.abspath(args.bucket_dir or os.path.join(args.state_dir, "bucket"))
    bucket.make_private_folders(bucket_dir)
    bundle = None
    if args.bundle:
        bundle = Bundle(args.bundle)
        bundle.publish(bucket_dir)
    fault_book = FaultBook()
    if args.faults:
        with open(args.faults, encoding="utf-8") as stream:
            requests = json.load(stream)
        if not isinstance(requests, list):
            raise FaultError("%s must hold a JSON list of faults" % args.faults)
        fault_book.add(requests)
    campaigns = read_campaigns(args.campaigns) if args.campaigns else {}
    store = Store(args.db or os.path.join(args.state_dir, "players.sqlite3"))
    for attribution_id, campaign in campaigns.items():
        store.set_campaign(attribution_id, campaign)
    schedule = Sales(read_schedule(args.sales)) if args.sales else Sales()
    service = GameService(store, Clock(args.time), args.entry_point, read_secret(args), bucket_dir, bundle,
                          args.debug_bucket, args.try_to_attribute, schedule,
                          read_key(args.sign_in_key, args.sign_in_key_file))
    return LocalServer(service, fault_book, args.country, args.quiet)


def serve(app, port, max_seconds, exit_with_parent=False):
    httpd = ThreadingHTTPServer((HOST, port), make_handler(app))
    httpd.daemon_threads = True
    app.port = httpd.server_address[1]
    # Handlers first: whoever reads the port may signal at once.
    for signal_number in (signal.SIGTERM, signal.SIGINT):
        signal.signal(signal_number, lambda number, frame: app.request_stop(signal.Signals(number).name))
    print("listening on %s:%d" % (HOST, app.port), flush=True)
    app.say("calls %s%s.php/<route>, bucket %s, geo-IP %s, control POST %s" % (
        app.base_url(), app.service.entry_point, app.base_url() + bucket.URL_PREFIX[1:],
        app.base_url() + GEOIP_PATH[1:], app.base_url() + CONTROL_PATH[1:]))
    worker = threading.Thread(target=httpd.serve_forever, kwargs={"poll_interval": 0.1}, daemon=True)
    worker.start()
    deadline = None if max_seconds is None else time.monotonic() + max_seconds
    # An orphan is handed to another parent: a changed parent means ours is gone.
    parent = os.getppid() if exit_with_parent else None
    while not app.stop_requested.is_set():
        remaining = None if deadline is None else deadline - time.monotonic()
        if remaining is not None and remaining <= 0:
            app.request_stop("time bound of %g s" % max_seconds)
            break
        if parent is not None and os.getppid() != parent:
            app.request_stop("the process that started it is gone")
            break
        app.stop_requested.wait(0.2 if remaining is None else min(0.2, remaining))
    httpd.shutdown()
    httpd.server_close()
    with app.service.lock:
        app.service.store.close()
    app.say("stopped (%s)" % app.stop_reason)


def main(argv=None):
    args = parse_args(argv)
    try:
        app = build(args)
    except (OSError, ValueError, StoreError, BundleError, FaultError) as error:
        print("local server: error: %s" % error, file=sys.stderr, flush=True)
        return 2
    try:
        serve(app, args.port, args.max_seconds, args.exit_with_parent)
    except OSError as error:
        print("local server: error: %s" % error, file=sys.stderr, flush=True)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
