#!/usr/bin/env python3
"""The runner end to end: two runs in one data folder (the first registers and saves, the second logs in as the
same player, continues from the save and shows the save it wrote); a slow server is waited for on the wall clock,
up to the boot limit; a server where nothing listens, a refused login and a refused settings file each end with
one clear line and exit 1, the save untouched; a bad option ends with exit 2."""
import contextlib
import hashlib
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

binary = sys.argv[1]
# Seeds whose first draft leads with a candidate of each salary row (the game's draws before the draft decide
# which: a change to them asks for other seeds, which `--frames 1 --seed N` shows).
SEEDS_BY_FIRST_SALARY = [(14, 10.0), (4, 25.0), (1, 45.0)]
source = os.environ.get("BROVAN_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", "..", ".."))
failures = []


# A guard against a hung run, not a measure of speed: a sanitizer build plays many times slower.
RUN_TIMEOUT = float(os.environ.get("BROVAN_RUN_TIMEOUT", "60"))


def start(*args, env=None):
    return subprocess.Popen([binary, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)


def finish(process):
    try:
        stdout, stderr = process.communicate(timeout=RUN_TIMEOUT)
    except subprocess.TimeoutExpired:
        process.kill()
        process.communicate()
        raise
    return subprocess.CompletedProcess(process.args, process.returncode, stdout, stderr)


def run(*args, env=None):
    return finish(start(*args, env=env))


def expect(name, ok, result):
    if not ok:
        failures.append(f"{name}: exit {result.returncode}\nstdout: {result.stdout}\nstderr: {result.stderr}")


def found(pattern, text):
    m = re.search(pattern, text, re.MULTILINE)
    return m.group(1) if m else None


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def last_line(text):
    lines = text.strip().splitlines()
    return lines[-1] if lines else ""


@contextlib.contextmanager
def local_server(faults, pinned=None):
    """A local game server of the test's own with the demo bundle and these faults armed (its clock pinned to those
    Unix seconds when given); yields its address."""
    with tempfile.TemporaryDirectory() as state:
        path = os.path.join(state, "faults.json")
        with open(path, "w") as f:
            json.dump(faults, f)
        server = subprocess.Popen(
            [sys.executable, os.path.join(source, "Tools", "LocalServer", "server.py"), "--port", "0",
             "--state-dir", state, "--bundle", os.path.join(source, "Data", "GameData", "gamedata-1.json"),
             "--faults", path, "--exit-with-parent", "--quiet"] + (["--time", str(pinned)] if pinned else []),
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            yield "http://127.0.0.1:" + server.stdout.readline().strip().rsplit(":", 1)[-1]
        finally:
            server.terminate()
            server.wait(timeout=10)


def control(address, request):
    """A control request to a local server; its reply."""
    with urllib.request.urlopen(address + "/__control", data=json.dumps(request).encode()) as reply:
        return json.loads(reply.read())


def analytics_lines(data):
    """Each local analytics service's log in the data folder, its lines parsed; None when one is missing or a
    line is not JSON."""
    reported = {}
    try:
        for service in ("product", "secondary", "app-events", "attribution"):
            with open(os.path.join(data, "analytics", service + ".jsonl")) as f:
                reported[service] = [json.loads(line) for line in f]
    except (OSError, ValueError):
        return None
    return reported


def scheduled_notifications(data):
    """The tracking types of the notifications the scheduler's file in the data folder holds."""
    with open(os.path.join(data, "notifications", "scheduled.json")) as f:
        return [json.loads(n["data"]).get("TrackingType") for n in json.load(f)]


def printed_notifications(result):
    """The notifications a run printed at its end: (id, tracking type, local time) each."""
    return re.findall(r"^brovan: notification (\d+) (\S+) at (\S+): .+$", result.stdout, re.M)


def closed_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


r = run("--video", "NO_SUCH_PLACE")
expect("an unknown video context", r.returncode == 2 and "--video" in r.stderr, r)

r = run("--shop", "NOWHERE")
expect("an unknown shop section", r.returncode == 2 and "--shop" in r.stderr, r)

r = run("--help")
expect("--help", r.returncode == 0 and all(o in r.stdout for o in (
    "--frames", "--data-dir", "--server", "--game-seconds", "--real-time", "--boot-seconds", "--build", "--dump-ui",
    "--seed", "--buy", "--shop", "--video", "--tap", "--opened-from-notification", "300 s of game time",
    "60 s without a touch is kept off")), r)

with tempfile.TemporaryDirectory() as data:
    save = os.path.join(data, "Save", "LocalSave.json")
    server_log = os.path.join(data, "localserver", "server.log")

    first = run("--frames", "120", "--data-dir", data, "--dump-ui")
    player = found(r"^brovan: player (\S+)$", first.stdout)
    stamp1 = found(r"^brovan: save timestamp (\d+) ", first.stdout)
    expect("the first run", first.returncode == 0 and player and stamp1 and os.path.isfile(save)
           and "played 120 frames, 2.000 s of game time" in first.stdout
           and "finished  LoginOrRegister" in first.stdout
           and re.search(r"^brovan: resources .*gems 50", first.stdout, re.MULTILINE), first)
    # The drawn UI at the end, in drawing order: the game's canvas with the money's target at the top left, then
    # the boot scene's (its splash hidden by then) above it.
    expect("--dump-ui", re.search(r"^canvas Canvas UI 0\n  Canvas Canvas \[0 0 1080 1920\]$", first.stdout, re.M)
           and re.search(r"^    MoneyTarget - \[110 1810 100 100\]$", first.stdout, re.M)
           and 0 <= first.stdout.find("canvas Canvas UI 0") < first.stdout.find("canvas SplashCanvas UI 1000"), first)
    # The game's UI root: the top bar and the menus container placed for a screen without a notch, the popups hidden
    # in the container, and the HUD shown on its own canvas above the game's.
    game_ui = first.stdout[first.stdout.find("canvas Canvas UI 0"):first.stdout.find("canvas SplashCanvas UI 1000")]
    expect("--dump-ui shows the UI root", all(re.search(line, game_ui, re.M) for line in (
        r"^    UI - \[0 0 1080 1920\]$", r"^      TopBar - \[0 1810 1080 200\]$", r"^      Menus - \[0 -5 1080 2010\]$"))
           and re.search(r"^canvas Canvas/UI/MainMenu UI 50\n      MainMenu Canvas \[0 0 1080 2010\]$", game_ui, re.M)
           and "Popup" not in game_ui, first)
    # The HUD and the header over the city: the HUD's buttons and widgets and the header's default tabs as the
    # summary reads them off the canvas.
    expect("the HUD", re.search(r"^canvas Canvas/UI/MainMenu UI 50$", first.stdout, re.M)
           and re.search(r"^          shopButton ButtonBase ", first.stdout, re.M)
           and re.search(r"^canvas Canvas/UI/TopBar/Header UI \d+$", first.stdout, re.M)
           and re.search(r"^brovan: HUD buttons .*\bemployeesButton, lawyersButton, shopButton\b", first.stdout, re.M)
           and re.search(r"^brovan: HUD widgets .*\bmultiplierButton \(inactiveMultiplierLabel \"\+\d+%\"\)", first.stdout,
                         re.M)
           and re.search(r"^brovan: header money (\d+) \(vault (\d+)% full\), prestige \d+, builders \d+/\d+, gems 50$",
                         first.stdout, re.M), first)
    with open(server_log) as f:
        log = f.read()
    expect("the first run registers", "User/Register" in log and "User/Login" not in log, first)
    expect("the first session asks to resolve its install attribution", "User/ResolveAttribution" in log, first)
    reported = analytics_lines(data)
    expect("the analytics services' files", reported is not None
           and all(set(line) == {"t", "call", "args"} for lines in reported.values() for line in lines)
           and any(line["call"] == "designEvent" and line["args"].get("name") == "GainHC:START:START"
                   for line in reported["product"])
           and any(line["args"].get("name") == "fb_mobile_complete_registration" for line in reported["app-events"])
           and any(line["args"].get("name") == "af_complete_registration" for line in reported["attribution"])
           and re.search(r"^brovan: analytics lines written: product [1-9]\d*, secondary \d+, app-events [1-9]\d*, "
                         r"attribution [1-9]\d* \(in .*analytics\)$", first.stdout, re.M), first)
    # The save, the preferences with the login credential, the local server's players and the device's push token:
    # the owner's alone.
    for private in (save, os.path.join(data, "prefs.json"), os.path.join(data, "localserver", "players.sqlite3"),
                    os.path.join(data, "push", "token")):
        expect("the mode of " + private, os.stat(private).st_mode & 0o777 == 0o600, first)
    for folder in (os.path.join(data, "Save"), os.path.join(data, "localserver"),
                   os.path.join(data, "localserver", "bucket")):
        expect("the mode of " + folder, os.stat(folder).st_mode & 0o777 == 0o700, first)
    seen = len(log)
    # The push token is registered after the login by the push controller and by the local notifications; the
    # start-up cancels what was scheduled, and quitting schedules the reminders and what the game waits for.
    expect("the first run registers its push token once per handler",
           "brovan: push token registered 2 times (User/UpdateToken)" in first.stdout
           and log.count("User/UpdateToken") == 2, first)
    notified = printed_notifications(first)
    expect("the first run's notifications", "brovan: notifications scheduled when play starts: 0 in" in first.stdout
           and {"PLAY_1_DAY", "PLAY_3_DAYS", "WAKE_UP_DAY_2"} <= {kind for _, kind, _ in notified}
           and [kind for _, kind, _ in notified] == scheduled_notifications(data)
           and all(re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d", at) for _, _, at in notified),
           first)

    launched = int(time.time())
    second = run("--data-dir", data)
    stamp2 = found(r"^brovan: save timestamp (\d+) ", second.stdout)
    # The save this run wrote, not the one it loaded: the boot alone runs seconds of wall time.
    expect("the second run", second.returncode == 0 and stamp2 and stamp1 and int(stamp2) > int(stamp1)
           and int(stamp2) >= launched
           and "played 18000 frames, 300.000 s of game time" in second.stdout
           and found(r"^brovan: player (\S+)$", second.stdout) == player, second)
    # The opening of the new game hires the staff out of the 500 a firm starts with; the second run goes on from
    # the first's money with what it earned and paid itself.
    def account(result):
        earned = sum(float(a) for a in re.findall(r" (\d+\.\d\d)(?:,|$)",
                                                   found(r"^brovan: money earned (.*)$", result.stdout) or ""))
        paid = re.search(r"^brovan: money paid: hires (\S+), salaries (\S+)$", result.stdout, re.M)
        return earned, float(paid.group(1)) + float(paid.group(2)) if paid else None
    money1 = found(r"^brovan: money (\S+) \(vault capacity (\S+)\)$", first.stdout)
    earned1, paid1 = account(first)
    expect("the opening hires the staff", re.search(
        r"^brovan: opening hired [1-9]\d* employees and placed 1 lawyers \(1 from the draft\), then showed the main menu$",
        first.stdout, re.M) and "brovan: no opening: the firm has its staff already" in second.stdout, first)
    # A new player's first taps, each printed: the HUD's employees button and a row's hire button, the lawyers
    # button and the draft's offer, the office in the city with its assign button and the free lawyer's card, and
    # each menu's close button.
    taps = re.findall(r"^brovan: opening tap (\S+): (.+)$", first.stdout, re.M)
    expect("the opening's taps", [tap for tap, _ in taps if tap.endswith(("Button", "closeButton")) and "/Menus/" not in tap]
           == ["Canvas/UI/MainMenu/bottomContent/employeesButton", "Canvas/UI/MainMenu/bottomContent/lawyersButton"]
           and any("/HireButton_RECEPTIONIST" in tap for tap, _ in taps)
           and ("zone:TRAFFIC_OFFICE_01", "opened Canvas/UI/Menus/OfficeRoomMenu") in taps
           and [what for tap, what in taps if tap.endswith("closeButton")] == ["tapped closeButton"] * 3
           and all(what.startswith(("tapped ", "swiped, dragged ", "opened ")) for _, what in taps)
           and "opening tap" not in second.stdout, first)
    capacity1 = found(r"^brovan: money \S+ \(vault capacity (\S+)\)$", first.stdout)
    header1 = re.search(r"^brovan: header money (\d+) \(vault (\d+)% full\)", first.stdout, re.M)
    expect("the money and its vault capacity", money1 and paid1 and abs(float(money1) - (500 + earned1 - paid1)) < 0.01
           and capacity1 is not None and header1 and int(header1.group(1)) == round(float(money1))
           and int(header1.group(2)) == round(100 * float(money1) / float(capacity1)), first)
    earned2, paid2 = account(second)
    money2 = found(r"^brovan: money (\S+) ", second.stdout)
    expect("the second run goes on with the money", money2 and paid2 is not None
           and abs(float(money2) - (float(money1) + earned2 - paid2)) < 0.01, second)
    # Five minutes of play serve clients, and nobody is left on the road.
    served = re.search(r"^brovan: clients arrived (\d+), served (\d+); procedures finished (\d+) this run", second.stdout, re.M)
    expect("clients are served", served and int(served.group(2)) >= 1 and int(served.group(1)) >= int(served.group(2))
           and re.search(r"^brovan: money earned .*Procedure TRAFFIC", second.stdout, re.M)
           and re.search(r"^brovan: nobody stuck ", second.stdout, re.M), second)
    # Marketing brings a client every 30 s at the first rank, of the types the demo city's offices serve.
    longer = run("--data-dir", data, "--game-seconds", "65")
    arrived = re.findall(r"#Marketing# a client arrives for (\S+)$", longer.stderr, re.M)
    expect("clients arrive on the timer", longer.returncode == 0 and len(arrived) == 2
           and set(arrived) <= {"TRAFFIC", "DIVORCE"}, longer)
    # The VIP visitor comes after 90 or 150 s of this run's play; the runner claims it through its menu's video,
    # which pays its reward as "Vip" money, and the next is on its way.
    claimed = re.search(r"^brovan: a VIP came during play: .*; VIP menu's video button tapped videoButton; "
                        r"([1-9]\d*\.\d\d) money credited as \"Vip\" \(its reward ([1-9]\d*\.\d\d)\)$", second.stdout, re.M)
    expect("a VIP comes during play and is paid through its menu", claimed and claimed.group(1) == claimed.group(2)
           and re.search(r"^brovan: VIP VIP_MONEY (waiting|comes after)", second.stdout, re.M), second)
    # Sales are shown from the third session: its start-up offers the welcome sale, which the run closes.
    expect("the third run is offered the welcome sale", "sales menu" not in first.stdout + second.stdout
           and re.search(r'^brovan: sales menu +nameLabel Text \[.*\] text "Welcome sale"$', longer.stdout, re.M)
           and re.search(r'^brovan: sales menu +timerLabel Text \[.*\] text "7[01]h \d+m \d+s"$', longer.stdout, re.M)
           and re.search(r"^brovan: sales menu closed by its closeButton$", longer.stdout, re.M)
           and re.search(r"finished +TryShowSalesMenu", longer.stdout), longer)
    soon = re.search(r"^brovan: VIP VIP_MONEY comes after (90|150) s of play \((\d+)\.\d s played\)", longer.stdout, re.M)
    expect("a VIP counts this run's play alone", soon and 60 <= int(soon.group(2)) < int(soon.group(1)), longer)
    zones1 = re.findall(r"^brovan: zone (\S+) level (\d+) \((built|building|not built)\)$", first.stdout, re.M)
    expect("the city's zones and their levels", len(zones1) == 14 and ("HALL_01", "1", "built") in zones1
           and ("MONEY_VAULT_01", "1", "built") in zones1 and ("DIVORCE_OFFICE_01", "0", "not built") in zones1,
           first)
    expect("the second run shows the same zones",
           re.findall(r"^brovan: zone (\S+) level (\d+) \((built|building|not built)\)$", second.stdout, re.M)
           == zones1, second)
    menus = re.findall(r"^brovan: menu zone (\S+) ", first.stdout, re.M)
    # The opening has hired the booth's receptionist and the office's lawyer, whose salaries the balance shows.
    expect("every zone's menu figures are printed", menus == [zone for zone, _, _ in zones1]
           and re.search(r"^brovan: menu zone RECEPTION_01 \"Reception\" \(Level 1, next Level 2.*icon_receptionist 1/1",
                         first.stdout, re.M)
           and re.search(r"^brovan: menu statistics revenue .*salaries <color=#[0-9A-F]{6}>-[1-9]\d*</color>.*"
                         r"balance <color=#[0-9A-F]{6}>[+-]\d+</color>", first.stdout, re.M), first)
    expect("a new game has no time away", "brovan: time away none to settle" in first.stdout, first)
    # A new firm has played no days yet: the first season waits for its three.
    expect("the first season waits", "brovan: season SEASON_00 waiting to start: points 0, 7d 0h 0m long; "
           "no case in the meeting room" in first.stdout, first)
    away = found(r"^brovan: time away (\d+) s: the offices earned \d+\.\d\d, \d+\.\d\d to pay as welcome money$", second.stdout)
    expect("the second run settles the time since the first run's save", away is not None and int(away) >= 0, second)
    with open(server_log) as f:
        log = f.read()[seen:]  # the server appends each run's requests
    expect("the second run logs in as the same player", "User/Login" in log and "User/Register" not in log, second)
    expect("a second session does not ask for its attribution", "User/ResolveAttribution" not in log, second)
    expect("the second run registers no token again", "User/UpdateToken" not in log
           and "brovan: push token registered 0 times (User/UpdateToken)" in second.stdout, second)
    expect("the second run cancels what the first scheduled",
           "brovan: notifications scheduled when play starts: 0 in" in second.stdout
           and "DRAFT_NEXT_ROLL" in scheduled_notifications(data), second)
    # The first run saves before its draft's first tick; the second drafts, and a third takes the same candidates
    # back with their timer run on.
    draft = r"^brovan: lawyer draft saved with (\d+) candidates \((.*)\), the next in (\d+) s, (\d+) video refreshes left$"
    opening = printed_notifications(longer)[0]
    third = run("--frames", "60", "--data-dir", data, "--opened-from-notification", opening[0], "--video", "MULTIPLIER")
    drafted = re.search(draft, second.stdout, re.M)
    kept = re.search(draft, third.stdout, re.M)
    # (less the one the first run's opening hired)
    expect("the second run drafts its candidates", drafted is not None and int(drafted.group(1)) >= 2
           and int(drafted.group(3)) <= 3600 and drafted.group(4) == "3", second)
    with open(os.path.join(data, "analytics", "product.jsonl")) as f:
        clicks = [line for line in f if opening[1] in line and "NOTIFICATION_CLICK" in line]
    expect("the notification that opened the game is reported once", len(clicks) == 1, third)
    expect("the draft outlives the run", third.returncode == 0 and drafted and kept
           and kept.group(2) == drafted.group(2) and int(kept.group(3)) < int(drafted.group(3)), third)
    # A video asked for as the video-multiplier widget asks: the local mediation plays it in the next frame.
    expect("no video yet", "brovan: videos today 0 of 10, 0 watched on this device, no-ads perk not owned, "
           "profit boost 0 s left" in first.stdout, first)
    # (the boost runs down with the frames played and those run while the last server calls are waited for)
    # (the second run's VIP was paid for a video before it)
    expect("a MULTIPLIER video", "brovan: the MULTIPLIER video was watched: the profit boost has 600 s left"
           in third.stdout and re.search(r"^brovan: videos today 2 of 10, 2 watched on this device, no-ads perk not "
                                         r"owned, profit boost 59\d s left$", third.stdout, re.M)
           and "#Ads# A rewarded video plays: watched to its reward" in third.stderr, third)
    for result in (first, second):
        print(found(r"^(brovan: boot to play \d+ ms)$", result.stdout))

    # A refused login: a server of the test's own answers "User/Login" with error code 12.
    if os.path.isfile(save):
        before = digest(save)
        with tempfile.TemporaryDirectory() as state:
            faults = os.path.join(state, "faults.json")
            with open(faults, "w") as f:
                json.dump([{"route": "User/Login", "mode": "json", "errorCode": 12, "count": 100}], f)
            server = subprocess.Popen(
                [sys.executable, os.path.join(source, "Tools", "LocalServer", "server.py"), "--port", "0",
                 "--state-dir", state, "--faults", faults, "--exit-with-parent", "--quiet"],
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            try:
                port = server.stdout.readline().strip().rsplit(":", 1)[-1]
                r = run("--server", f"http://127.0.0.1:{port}", "--data-dir", data)
            finally:
                server.terminate()
                server.wait(timeout=10)
        expect("a refused login", r.returncode == 1
               and last_line(r.stderr).startswith("brovan: the game server refused the login: error code 12") and "played" not in r.stdout
               and digest(save) == before, r)

with tempfile.TemporaryDirectory() as parent:
    # The data folder a run makes, and the folders above it that it makes: the owner's whatever the umask.
    data = os.path.join(parent, "made", "brovan")
    previous = os.umask(0)
    try:
        made = run("--data-dir", data, "--frames", "1")
    finally:
        os.umask(previous)
    expect("a data folder made by the run", made.returncode == 0
           and all(os.stat(f).st_mode & 0o777 == 0o700 for f in (data, os.path.dirname(data), os.path.join(data, "Save"))),
           made)

    # Saves are stamped by the game's clock, which fast play moves on ahead of the server's: here the server's clock
    # is set back two days after a run, as a day and more of fast play would leave them. The next run continues the
    # same firm from its own saves all the same.
    data = os.path.join(parent, "ahead")
    with local_server([], pinned=int(time.time())) as address:
        ahead = run("--server", address, "--data-dir", data, "--frames", "120")
        control(address, {"action": "time", "advance": -2 * 86400})
        after = run("--server", address, "--data-dir", data, "--frames", "60")
        # A save stamped later than any this device wrote is still refused, and kept aside.
        with open(os.path.join(data, "Save", "LocalSave.json"), "w") as f:
            json.dump({"timestamp": int(time.time()) + 30 * 86400, "version": 2, "cityLevel": 1}, f)
        forged = run("--server", address, "--data-dir", data, "--frames", "1")
    stamp_ahead = found(r"^brovan: save timestamp (\d+) ", ahead.stdout)
    stamp_after = found(r"^brovan: save timestamp (\d+) ", after.stdout)
    expect("the next run continues the firm from saves ahead of the server clock", ahead.returncode == 0
           and after.returncode == 0 and stamp_ahead and stamp_after and int(stamp_after) >= int(stamp_ahead)
           and "brovan: no opening: the firm has its staff already" in after.stdout
           and "more than a day after the server clock" not in after.stderr
           and found(r"^brovan: player (\S+)$", after.stdout) == found(r"^brovan: player (\S+)$", ahead.stdout), after)
    expect("a forged stamp", forged.returncode == 0 and "more than a day after the server clock" in forged.stderr
           and any(n.startswith("LocalSave.json.unreadable-") for n in os.listdir(os.path.join(data, "Save"))), forged)

    # Both preference files gone: a new player is registered and takes up the local save, and the summary says so.
    for name in ("prefs.json", "prefs.json.bak"):
        if os.path.exists(os.path.join(data, name)):
            os.remove(os.path.join(data, name))
    adopted = run("--data-dir", data, "--frames", "60")
    expect("a local save taken up by a new player", adopted.returncode == 0
           and re.search(r"^brovan: this device kept no player id .* took up the local save of the player before, dated ",
                         adopted.stdout, re.M), adopted)

with tempfile.TemporaryDirectory() as data:
    # A save an older game wrote is not continued: a new game begins behind the new-version popup, which the runner
    # taps on, and saves as this game's, so that the next run continues it.
    os.makedirs(os.path.join(data, "Save"))
    with open(os.path.join(data, "Save", "LocalSave.json"), "w") as f:
        json.dump({"timestamp": 0, "version": 0, "cityLevel": 1}, f)
    older = run("--data-dir", data, "--frames", "60")
    again = run("--data-dir", data, "--frames", "1")
    expect("an older game's save", older.returncode == 0
           and "brovan: an older game's save began a new game behind the new-version popup; continue: tapped "
               "continueButton" in older.stdout
           and "older than this game continues" in older.stderr
           and "brovan: opening hired " in older.stdout
           and "played 60 frames" in older.stdout, older)
    expect("the game begun over an older save goes on", again.returncode == 0
           and "new-version popup" not in again.stdout
           and "brovan: no opening: the firm has its staff already" in again.stdout, again)

with tempfile.TemporaryDirectory() as data:
    # One session taken by another device (101) during fast play, on the first call that play makes (the remote saves
    # of a fast run come before it, in the boot, and after it, with the claims): the restart boots again at the pace
    # of the wall clock, as the first boot did, and the game plays on to the end, saved.
    with local_server([{"route": "User/ResolveAttribution", "mode": "delay", "delay": 0, "count": 1},
                       {"route": "User/ResolveAttribution", "mode": "json", "errorCode": 101, "count": 1}]) as address:
        r = run("--server", address, "--data-dir", data, "--game-seconds", "600")
    expect("a restart during fast play", r.returncode == 0
           and "Another device session error event received" in r.stderr
           and "brovan: the game restarts; its boot runs at the pace of the wall clock" in r.stdout
           and "brovan: the game plays again after its restart" in r.stdout
           and "no step has made progress" not in r.stderr
           and re.search(r"^brovan: played \d+ frames, 600\.000 s of game time", r.stdout, re.M)
           and re.search(r"^brovan: save timestamp \d+ ", r.stdout, re.M), r)
# An hour of play grows a new firm whichever salaries its first draft asks: the opening hires the cheapest
# candidate. Fast play runs the game's clock an hour ahead of the wall clock; a run at once after it says so.
lead = r"^brovan: the save is (\d+) s ahead of the wall clock \(fast play runs the game's clock ahead\): a run before .* counts no time away$"
# The three plays run side by side: each is one process in a folder of its own.
with contextlib.ExitStack() as folders:
    started = time.monotonic()
    plays = [(seed, first, data, start("--data-dir", data, "--seed", str(seed), "--game-seconds", "3600"))
             for seed, first in SEEDS_BY_FIRST_SALARY
             for data in [folders.enter_context(tempfile.TemporaryDirectory())]]
    for seed, first, data, process in plays:
        r = finish(process)
        asked = re.search(r"^brovan: the draft asked salaries (\S+), .*; money after the opening (\S+)$", r.stdout, re.M)
        money = found(r"^brovan: money (\S+) ", r.stdout)
        salaries = re.search(r"^brovan: money paid: hires \S+, salaries (\S+)", r.stdout, re.M)
        expect(f"an hour of a new firm, seed {seed}", r.returncode == 0 and asked and money
               and float(asked.group(1)) == first and float(money) > float(asked.group(2))
               and re.search(lead, r.stdout, re.M), r)
        if first == SEEDS_BY_FIRST_SALARY[0][1]:
            again = run("--data-dir", data, "--frames", "60")
            ahead = found(lead, again.stdout)
            # The save stands an hour ahead of the wall clock at the play's start, less the wall time gone since,
            # and the few seconds of game time that this run and the boots played ahead themselves.
            expected = 3600 - (time.monotonic() - started)
            expect("a run at once after an hour of play", again.returncode == 0 and ahead
                   and expected - 120 < int(ahead) <= 3600 + 60
                   and re.search(r"^brovan: time away 0 s:", again.stdout, re.M), again)

with tempfile.TemporaryDirectory() as data:
    # A slow geo-IP service (past its time-out) and a slow registration: the boot waits for their replies in
    # wall time, as long as each may take.
    with local_server([{"route": "geoip", "mode": "delay", "delay": 30},
                       {"route": "User/Register", "mode": "delay", "delay": 2}]) as address:
        r = run("--server", address, "--data-dir", data, "--frames", "60")
    expect("a slow server", r.returncode == 0 and "played 60 frames" in r.stdout, r)
    print(found(r"^(brovan: boot to play \d+ ms)$", r.stdout), "with a geo-IP service that does not answer")

with tempfile.TemporaryDirectory() as data:
    with local_server([{"route": "User/Register", "mode": "delay", "delay": 10}]) as address:
        r = run("--server", address, "--data-dir", data, "--boot-seconds", "2")
    expect("the boot limit", r.returncode == 1 and "played" not in r.stdout and last_line(r.stderr).startswith(
        "brovan: the game did not start within 2 s of wall time (--boot-seconds); the boot waits at ")
        and "LoginOrRegister" in last_line(r.stderr), r)

with tempfile.TemporaryDirectory() as data:
    # Nothing listens at the server's address: the boot gets as far as the login, which fails after the call
    # engine's tries, and the runner says so; nothing is saved.
    r = run("--server", f"http://127.0.0.1:{closed_port()}/", "--data-dir", data)
    out = r.stdout
    expect("an unreachable server", r.returncode == 1
           and "brovan: in scene Boot" in out
           and "finished  ConsentForm" in out and "started   LoginOrRegister" in out
           and "finished  LoginOrRegister" not in out
           and last_line(r.stderr).startswith("brovan: cannot reach the game server at http://127.0.0.1:")
           and not os.path.exists(os.path.join(data, "Save", "LocalSave.json")), r)
    expect("sign-in before the login", out.find("finished  Authenticate") < out.find("started   LoginOrRegister"), r)

    copy = os.path.join(data, "Data")
    shutil.copytree(os.path.join(source, "Data"), copy)
    with open(os.path.join(copy, "Settings", "TaskManagerSettings.json"), "w") as f:
        f.write('{"_checkCompletedTaskInterval": -1}')
    r = run("--data-dir", data, env={**os.environ, "BROVAN_DATA_DIR": copy})
    expect("a refused settings file", r.returncode == 1 and
           "Data/Settings/TaskManagerSettings.json: _checkCompletedTaskInterval: must be above 0, got -1"
           in r.stderr, r)

# Replies that are not the game's: each says what came back.
for mode, message in (("http500", "failed on the login with an error page (HTTP 500)"),
                      ("html", "a web page, not the game's reply (HTTP 200): a proxy or a network's sign-in page may be in the way"),
                      ("empty", "sent an empty reply to the login (HTTP 200)"),
                      ("garbage", "sent a reply to the login that is not the game's (HTTP 200)")):
    with tempfile.TemporaryDirectory() as data:
        with local_server([{"route": "User/Register", "mode": mode, "count": 100}]) as address:
            r = run("--server", address, "--data-dir", data)
        expect("a reply of mode " + mode, r.returncode == 1 and "played" not in r.stdout
               and last_line(r.stderr).startswith("brovan: the game server") and last_line(r.stderr).endswith(message), r)

# A session taken by another device (101) on every login and on every save: the restarts back off, complete,
# and after a few the run ends with one clear line instead of restarting for ever.
for route in ("User/Register", "Save/SaveData"):
    with tempfile.TemporaryDirectory() as data:
        with local_server([{"route": route, "mode": "json", "errorCode": 101, "count": 1000}]) as address:
            # Game time runs as fast as the machine allows while each reply takes wall time: a long budget, as
            # the run ends when it gives up, keeps a loaded machine from running out of game time first.
            r = run("--server", address, "--data-dir", data, "--game-seconds", "36000")
        # One error per session's boot save, and one more wherever the new game's opening saved before the
        # restart came.
        restarts = r.stderr.count("Another device session error event received")
        expect("101 on " + route, r.returncode == 1 and (restarts == 6 if route == "User/Register" else restarts >= 6)
               and last_line(r.stderr) ==
               "brovan: the game restarted 5 times in a row for the session taken by another device and gives up", r)

# A game scene whose data or settings are refused: the run says so and fails, it does not report a game played.
for name, file, damage in (("a truncated scene", "Scenes/Brovan - Game.json", lambda text: text[:len(text) // 2]),
                           ("a value of 1e300", "Settings/SaveSettings.json",
                            lambda text: re.sub(r'("minSecondsBetweenRemoteSaves": *)\d+', r"\g<1>1e300", text))):
    with tempfile.TemporaryDirectory() as data:
        copy = os.path.join(data, "Data")
        shutil.copytree(os.path.join(source, "Data"), copy)
        with open(os.path.join(copy, file)) as f:
            damaged = damage(f.read())
        with open(os.path.join(copy, file), "w") as f:
            f.write(damaged)
        r = run("--data-dir", data, "--frames", "10", env={**os.environ, "BROVAN_DATA_DIR": copy})
        expect("a refused game scene, " + name, r.returncode == 1 and "played" not in r.stdout
               and last_line(r.stderr).startswith("brovan: the game cannot start: #Scenes# Data/Scenes/Brovan - Game.json")
               and not os.path.exists(os.path.join(data, "Save", "LocalSave.json")), r)

# --build taps the room through the city's camera, prints its build menu's canvas, taps the menu's build button
# by name and prints the canvas again: it pays the row's price (a second reception booth, 150) and leaves the
# build running, the menu showing the gems button in place of the build button; the save holds it, so the next
# run carries it on to its end. A zone whose next level needs another first, one built already, one whose price
# the money does not cover, or one the city lacks, ends the run with one clear line before play.
with tempfile.TemporaryDirectory() as data:
    r = run("--data-dir", data, "--build", "RECEPTION_BOOTH_02", "--game-seconds", "2")
    paid = re.search(r"^brovan: build of RECEPTION_BOOTH_02 to level 1 started, money (\S+) -> (\S+)$", r.stdout, re.M)
    before, _, after = r.stdout.partition("brovan: the build menu of RECEPTION_BOOTH_02 after its build button (tapped buildButton):")
    expect("--build starts the build", r.returncode == 0 and paid is not None
           and abs(float(paid.group(1)) - float(paid.group(2)) - 150) < 1e-6
           and "brovan: the build menu of RECEPTION_BOOTH_02:\ncanvas Canvas/UI/Menus/BuildMenu " in before
           and 'text "Reception booth"' in before and "buildButton" in before and "accelerateBuildButton" not in before
           and "accelerateBuildButton" in after.split("brovan: build of")[0]
           and "brovan: zone RECEPTION_BOOTH_02 level 0 (building)" in r.stdout
           and "no esta asignado" not in r.stderr, r)
    r = run("--data-dir", data, "--game-seconds", "25")
    expect("the next run finishes the build", r.returncode == 0 and "build of" not in r.stdout
           and "brovan: zone RECEPTION_BOOTH_02 level 1 (built)" in r.stdout, r)
    for zone, message in (("DIVORCE_OFFICE_01", "DIVORCE_OFFICE_01 is not built: Needs Traffic office level 2"),
                          ("RECEPTION_01", "RECEPTION_01 is built already: its tap opens its room's menu"),
                          ("ARCHIVE_STORAGE_01", "ARCHIVE_STORAGE_01 is not built: the money does not cover 700"),
                          ("NOPE", "the city has no zone NOPE to build")):
        r = run("--data-dir", data, "--build", zone, "--frames", "1")
        expect("--build " + zone, r.returncode == 1 and "played" not in r.stdout
               and last_line(r.stderr) == "brovan: " + message, r)

# --buy buys a pack through the shop, the desktop's store (its mode file says how the purchase ends) and the
# server, which grants the gems; the pack's managers are hired; an unknown row ends the run before play.
with tempfile.TemporaryDirectory() as data:
    r = run("--data-dir", data, "--buy", "starter_pack", "--frames", "1")
    expect("--buy grants the pack", r.returncode == 0
           and "brovan: bought starter_pack (store product starter_pack): SUCCESS, gems 50 -> 150; managers hired: MOTHER"
           in r.stdout
           and re.search(r"^brovan: gems 150; packs on offer: .*starter_pack", r.stdout, re.M) is not None
           and re.search(r"^brovan: store products loaded 15 ", r.stdout, re.M) is not None
           and "brovan: purchases of earlier runs resent 0; paid purchases not yet confirmed 0" in r.stdout, r)
    with open(os.path.join(data, "store", "mode"), "w") as mode:
        mode.write("cancel\n")
    r = run("--data-dir", data, "--buy", "starter_pack", "--frames", "1")
    expect("--buy cancelled in the store", r.returncode == 0
           and "brovan: bought starter_pack (store product starter_pack): CANCEL, gems 150 -> 150; managers hired: none "
           "(not granted)" in r.stdout, r)
    r = run("--data-dir", data, "--buy", "NOPE", "--frames", "1")
    expect("--buy NOPE", r.returncode == 1 and "played" not in r.stdout
           and last_line(r.stderr) == "brovan: the game data has no in-app row NOPE", r)

# --shop opens the shop on a section as its openers do and prints the drawn UI once its scroll has ended: its five
# sections with their cards, the view scrolled down to the gems.
with tempfile.TemporaryDirectory() as data:
    r = run("--data-dir", data, "--shop", "COINS", "--frames", "1")
    position = found(r"^brovan: the shop on COINS, scrolled to ([0-9.]+)$", r.stdout)
    expect("--shop COINS", r.returncode == 0 and position is not None and float(position) < 0.5
           and all('text "%s"' % title in r.stdout for title in ("Offers", "The family", "Builders", "Lawyers", "Gems",
                                                                 "Chest of gems", "$4.99")), r)

# --tap taps in turn as a player's finger, each printing the drawn UI once its transitions have ended: a canvas
# path whose names are looked for each below the one before, or a room in the city. A tap that misses ends the run
# before play with what took it.
with tempfile.TemporaryDirectory() as data:
    r = run("--data-dir", data, "--frames", "1", "--tap", "MainMenu/lawyersButton", "--tap", "LawyerDraftMenu/staffTab",
            "--tap", "LawyerDraftMenu/closeButton", "--tap", "zone:TRAFFIC_OFFICE_01",
            "--tap", "OfficeRoomMenu/closeButton", "--tap", "zone:RECEPTION_BOOTH_02")
    taps = re.split(r"^brovan: tap ", r.stdout, flags=re.M)[1:]
    expect("--tap through the draft to a room", r.returncode == 0 and len(taps) == 6
           and taps[0].startswith("MainMenu/lawyersButton (Canvas/UI/MainMenu/bottomContent/lawyersButton): "
                                  "tapped lawyersButton\n")
           and "canvas Canvas/UI/Menus/LawyerDraftMenu " in taps[0] and "LawyerPage_0" in taps[0]
           and "AssignedLawyerWidget_0" in taps[1] and 'text "Staff 1/5"' in taps[1]
           and "tapped closeButton" in taps[2] and "canvas Canvas/UI/Menus/LawyerDraftMenu " not in taps[2]
           and taps[3].startswith("zone:TRAFFIC_OFFICE_01: opened OfficeRoomMenu\n")
           and "canvas Canvas/UI/Menus/OfficeRoomMenu " in taps[3] and "assignedLayerWidget" in taps[3]
           and 'text "Change"' in taps[3] and "officeSubMenu" not in taps[3]
           and "tapped closeButton" in taps[4] and "canvas Canvas/UI/Menus/OfficeRoomMenu " not in taps[4]
           and taps[5].startswith("zone:RECEPTION_BOOTH_02: opened BuildMenu\n")
           and "canvas Canvas/UI/Menus/BuildMenu " in taps[5] and "played 1 frames" in r.stdout, r)
    for taps, miss in ((["MainMenu/lawyersButton", "MainMenu/lawyersButton"],
                        "MainMenu/lawyersButton (Canvas/UI/MainMenu/bottomContent/lawyersButton) missed: inactive"),
                       (["MainMenu/nowhere"], "MainMenu/nowhere missed: no element of the canvas is there"),
                       (["zone:NOPE"], "zone:NOPE missed: the city has no zone NOPE"),
                       (["MainMenu/lawyersButton", "zone:RECEPTION_BOOTH_02"],
                        "zone:RECEPTION_BOOTH_02 missed: Canvas/UI/Menus/LawyerDraftMenu/")):
        r = run("--data-dir", data, "--frames", "1", *[a for t in taps for a in ("--tap", t)])
        expect("--tap " + " ".join(taps), r.returncode == 1 and "played" not in r.stdout
               and last_line(r.stderr).startswith("brovan: the tap on " + miss), r)

# A tap on the paralegal room opens its menu with its cubicle's row, whose go-to button opens the cubicle's menu.
with tempfile.TemporaryDirectory() as data:
    r = run("--data-dir", data, "--frames", "1", "--tap", "zone:PARALEGAL_STORAGE_01",
            "--tap", "StorageRoomMenu/PARALEGAL_CUBICLE_01/goToButton")
    taps = re.split(r"^brovan: tap ", r.stdout, flags=re.M)[1:]
    expect("--tap zone:PARALEGAL_STORAGE_01", r.returncode == 0 and len(taps) == 2
           and taps[0].startswith("zone:PARALEGAL_STORAGE_01: opened StorageRoomMenu\n")
           and "canvas Canvas/UI/Menus/StorageRoomMenu " in taps[0] and "PARALEGAL_CUBICLE_01 Image" in taps[0]
           and 'text "Paralegal desk"' in taps[0]
           and "tapped goToButton" in taps[1] and "canvas Canvas/UI/Menus/GeneratorZoneMenu " in taps[1], r)

# The HUD's investigations button opens the research tree on its first tab, and a square's tap opens its card.
with tempfile.TemporaryDirectory() as data:
    r = run("--data-dir", data, "--frames", "1", "--tap", "MainMenu/investigationsButton",
            "--tap", "InvestigationsMenu/Investigation_STATS_1")
    taps = re.split(r"^brovan: tap ", r.stdout, flags=re.M)[1:]
    expect("--tap through the investigations menu to a card", r.returncode == 0 and len(taps) == 2
           and "tapped investigationsButton\n" in taps[0]
           and "canvas Canvas/UI/Menus/InvestigationsMenu " in taps[0] and "Group_STATS" in taps[0]
           and 'text "Waiting room study"' in taps[0] and 'text "Word of mouth"' in taps[0]
           and "canvas Canvas/UI/Menus/UpgradeInvestigationPopup " in taps[1]
           and 'text "Clients wait 10% longer before they leave."' in taps[1], r)

for bad in (["--bogus"], ["--frames", "many"], ["--frames", "-1"], ["stray"], ["--server", "ftp://x"],
            ["--game-seconds", "0"], ["--frames", "5", "--game-seconds", "1"], ["--boot-seconds", "0"]):
    r = run(*bad)
    expect(" ".join(bad), r.returncode == 2 and r.stderr.startswith("brovan:") and "--help" in r.stderr, r)

for f in failures:
    print(f)
sys.exit(1 if failures else 0)
