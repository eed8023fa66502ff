"""The players in SQLite: accounts, sessions, platform links, save copies, redeemed store receipts, attribution
ids with the campaigns known for them, the players' statistics, assigned quests, the rooms' improvement prizes,
the spins' free launch times, the spin lawyers open for exchange, and each player's current season with the receipts
that paid season passes.

The caller serialises access (one connection, one lock held around each call of the game service)."""

import json
import os
import secrets
import sqlite3

SCHEMA_VERSION = 1
FIRST_USER_NUMBER = 10001

SCHEMA = """
CREATE TABLE IF NOT EXISTS users (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  id_user TEXT UNIQUE,
  nick TEXT NOT NULL DEFAULT '',
  device TEXT NOT NULL DEFAULT '',
  lang TEXT NOT NULL DEFAULT '',
  country TEXT NOT NULL DEFAULT '',
  idfa TEXT NOT NULL DEFAULT '',
  idfv TEXT NOT NULL DEFAULT '',
  resources TEXT NOT NULL,
  first_session INTEGER NOT NULL,
  last_session INTEGER NOT NULL,
  data_save_time INTEGER NOT NULL DEFAULT 0,
  push_platform TEXT NOT NULL DEFAULT '',
  push_language TEXT NOT NULL DEFAULT '',
  push_token TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS sessions (
  session TEXT PRIMARY KEY,
  id_user TEXT NOT NULL,
  created INTEGER NOT NULL,
  active INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions (id_user);
CREATE TABLE IF NOT EXISTS links (
  social_network TEXT NOT NULL,
  social_id TEXT NOT NULL,
  id_user TEXT NOT NULL,
  PRIMARY KEY (social_network, social_id),
  UNIQUE (id_user, social_network)
);
CREATE TABLE IF NOT EXISTS saves (
  id_user TEXT NOT NULL,
  data_name TEXT NOT NULL,
  data_time INTEGER NOT NULL,
  body TEXT NOT NULL,
  PRIMARY KEY (id_user, data_name)
);
CREATE TABLE IF NOT EXISTS seasons (
  id_user TEXT PRIMARY KEY,
  season_id TEXT NOT NULL,
  free_index INTEGER NOT NULL,
  premium_index INTEGER NOT NULL,
  pass_receipt TEXT
);
CREATE TABLE IF NOT EXISTS pass_receipts (
  receipt TEXT PRIMARY KEY,
  season_id TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS receipts (
  receipt TEXT PRIMARY KEY,
  id_user TEXT NOT NULL,
  in_app TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS attributions (
  id_user TEXT PRIMARY KEY,
  attribution_id TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS campaigns (
  attribution_id TEXT PRIMARY KEY,
  campaign TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS statistics (
  id_user TEXT NOT NULL,
  name TEXT NOT NULL,
  int_value INTEGER NOT NULL DEFAULT 0,
  float_value REAL NOT NULL DEFAULT 0,
  PRIMARY KEY (id_user, name)
);
CREATE TABLE IF NOT EXISTS quest_groups (
  id_user TEXT NOT NULL,
  group_id TEXT NOT NULL,
  template_id TEXT NOT NULL,
  start_date INTEGER NOT NULL,
  end_date INTEGER NOT NULL,
  position INTEGER NOT NULL,
  PRIMARY KEY (id_user, group_id)
);
CREATE TABLE IF NOT EXISTS quests (
  id_user TEXT NOT NULL,
  quest_id TEXT NOT NULL,
  group_id TEXT NOT NULL,
  template_id TEXT NOT NULL,
  start_time INTEGER NOT NULL,
  is_completed INTEGER NOT NULL DEFAULT 0,
  is_claimed INTEGER NOT NULL DEFAULT 0,
  position INTEGER NOT NULL,
  PRIMARY KEY (id_user, quest_id)
);
CREATE TABLE IF NOT EXISTS skills (
  id_user TEXT NOT NULL,
  skill_id TEXT NOT NULL,
  level INTEGER NOT NULL,
  tokens INTEGER NOT NULL,
  position INTEGER NOT NULL,
  PRIMARY KEY (id_user, skill_id)
  );
CREATE TABLE IF NOT EXISTS office_prizes (
  id_user TEXT NOT NULL,
  office_name TEXT NOT NULL,
  office_tier INTEGER NOT NULL,
  prize_index INTEGER NOT NULL,
  PRIMARY KEY (id_user, office_name, office_tier, prize_index)
);
CREATE TABLE IF NOT EXISTS free_spins (
  id_user TEXT NOT NULL,
  spin_id TEXT NOT NULL,
  next_time INTEGER NOT NULL,
  PRIMARY KEY (id_user, spin_id)
);
CREATE TABLE IF NOT EXISTS spin_lawyers (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  exchange_id TEXT UNIQUE,
  id_user TEXT NOT NULL,
  rarity TEXT NOT NULL
);
"""

# The statistics every "dynamicData" carries, whole numbers but the first version and the dollars. "NUM_SESSIONS"
# counts the sessions before the current one; the ads and dollars stay 0, as no route reports them.
STATISTICS = ("FIRST_CLIENT_VERSION", "TOTAL_PURCHASES", "NUM_SESSIONS", "BOUGHT_gems", "EARNED_gems", "SPENT_gems",
              "VIEWED_ADS", "TOTAL_USD")
FLOAT_STATISTICS = ("FIRST_CLIENT_VERSION", "TOTAL_USD")
# The premium currency, whose gains and spends the statistics count.
GEMS = "gems"

SESSION_ACTIVE = "active"
SESSION_REPLACED = "replaced"


class StoreError(Exception):
    pass


class Store:
    def __init__(self, path):
        # The players' sessions and saves are the owner's alone; SQLite gives its journal the file's mode.
        if str(path) != ":memory:":
            os.close(os.open(str(path), os.O_CREAT | os.O_RDWR, 0o600))
            os.chmod(str(path), 0o600)
        self._db = sqlite3.connect(str(path), check_same_thread=False)
        self._db.row_factory = sqlite3.Row
        version = self._db.execute("PRAGMA user_version").fetchone()[0]
        if version not in (0, SCHEMA_VERSION):
            raise StoreError("database %s has schema version %d, this server knows %d" % (path, version,
                                                                                           SCHEMA_VERSION))
        # One transaction for the whole schema: run statement by statement, a new database would wait for the disk
        # once per table.
        with self._db:
            self._db.executescript("BEGIN;\n%s\nPRAGMA user_version = %d;\nCOMMIT;" % (SCHEMA, SCHEMA_VERSION))

    def close(self):
        self._db.close()

    # Accounts

    def create_user(self, entry_point, device, lang, country, idfa, idfv, resources, now):
        """A new account; its id is the entry point followed by a number of at least five digits."""
        with self._db:
            cursor = self._db.execute(
                "INSERT INTO users (device, lang, country, idfa, idfv, resources, first_session, last_session)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                (device, lang, country, idfa, idfv, json.dumps(resources), now, now))
            id_user = "%s%d" % (entry_point, FIRST_USER_NUMBER - 1 + cursor.lastrowid)
            self._db.execute("UPDATE users SET id_user = ? WHERE seq = ?", (id_user, cursor.lastrowid))
        return id_user

    def user_exists(self, id_user):
        return self._user_row(id_user) is not None

    def _user_row(self, id_user):
        return self._db.execute("SELECT * FROM users WHERE id_user = ?", (id_user,)).fetchone()

    def record_login(self, id_user, lang, country, idfa, idfv, now):
        """Stores the device facts of this login; returns the time of the session before it."""
        previous = self._user_row(id_user)["last_session"]
        with self._db:
            self._db.execute("UPDATE users SET lang = ?, country = ?, idfa = ?, idfv = ?, last_session = ?"
                             " WHERE id_user = ?", (lang, country, idfa, idfv, now, id_user))
        return previous

    def player(self, id_user):
        """The profile as the "player" member of replies."""
        row = self._user_row(id_user)
        links = self._db.execute("SELECT social_network, social_id FROM links WHERE id_user = ?"
                                 " ORDER BY social_network", (id_user,)).fetchall()
        attribution = self._db.execute("SELECT attribution_id FROM attributions WHERE id_user = ?",
                                       (id_user,)).fetchone()
        player = {
            "id_user": row["id_user"],
            "nick": row["nick"],
            "device": row["device"],
            "resources": json.loads(row["resources"]),
            "first_session": row["first_session"],
            "data_save_time": row["data_save_time"],
            "social_network_data": {
                link["social_network"]: {"id": link["social_id"], "social_network": link["social_network"],
                                         "real_name": "", "email": "", "extra": ""}
                for link in links},
            "test_ab_current": "",
            "test_ab_current_variant": "",
            "test_ab_data_variant": "",
            # Both as the game's profile reads them: a JSON object inside a text, and a comma-separated text.
            "free_spins": json.dumps(self.free_spins(id_user), separators=(",", ":")),
            "teacher_ids": ",".join(self.spin_lawyers(id_user)),
        }
        season = self.season(id_user)
        if season is not None:
            player.update(currentSeasonId=season["season_id"], seasonFreePrizeIndex=season["free_index"],
                          seasonPremiumPrizeIndex=season["premium_index"],
                          seasonPremiumPurchased=1 if season["pass_receipt"] is not None else 0)
        if attribution is not None:
            player["appsflyer_id"] = attribution["attribution_id"]
            campaign = self.campaign(attribution["attribution_id"])
            if campaign is not None:
                player["campaign"] = campaign
        return player

    def resources(self, id_user):
        return json.loads(self._user_row(id_user)["resources"])

    def change_resources(self, id_user, changes):
        """Adds each (name, amount) in turn; a name the player has never held starts from 0."""
        with self._db:
            self._grant(id_user, changes)

    def _grant(self, id_user, changes, bought=False):
        """The resource change itself, inside the caller's transaction. Gems taken count as spent, gems given as
        bought for a store purchase, else as earned."""
        held = self.resources(id_user)
        for name, amount in changes:
            held[name] = held.get(name, 0) + amount
            if name == GEMS and amount < 0:
                self._count(id_user, "SPENT_gems", -amount)
            elif name == GEMS and amount > 0:
                self._count(id_user, "BOUGHT_gems" if bought else "EARNED_gems", amount)
        self._db.execute("UPDATE users SET resources = ? WHERE id_user = ?", (json.dumps(held), id_user))

    # Statistics

    def _count(self, id_user, name, amount):
        """Adds to a whole-number statistic, inside the caller's transaction."""
        self._db.execute("INSERT INTO statistics (id_user, name, int_value) VALUES (?, ?, ?)"
                         " ON CONFLICT (id_user, name) DO UPDATE SET int_value = int_value + excluded.int_value",
                         (id_user, name, amount))

    def set_first_version(self, id_user, version):
        with self._db:
            self._db.execute("INSERT INTO statistics (id_user, name, float_value) VALUES (?, 'FIRST_CLIENT_VERSION', ?)"
                             " ON CONFLICT (id_user, name) DO UPDATE SET float_value = excluded.float_value",
                             (id_user, version))

    def statistics(self, id_user):
        """The "statistics" map of the player's dynamic data: every statistic of STATISTICS, 0 unless counted."""
        rows = {row["name"]: row for row in self._db.execute(
            "SELECT name, int_value, float_value FROM statistics WHERE id_user = ?", (id_user,)).fetchall()}
        sessions = self._db.execute("SELECT COUNT(*) FROM sessions WHERE id_user = ?", (id_user,)).fetchone()[0]
        result = {}
        for name in STATISTICS:
            row = rows.get(name)
            int_value = row["int_value"] if row is not None else 0
            float_value = row["float_value"] if row is not None else 0.0
            if name == "NUM_SESSIONS":
                int_value = max(0, sessions - 1)
            if name in FLOAT_STATISTICS:
                result[name] = {"id": name, "int_value": 0, "string_value": "", "float_value": float(float_value)}
            else:
                result[name] = {"id": name, "int_value": int_value, "string_value": "", "float_value": 0.0}
        return result

    def nick_taken(self, nick, by_other_than):
        row = self._db.execute("SELECT 1 FROM users WHERE lower(nick) = lower(?) AND id_user != ?",
                               (nick, by_other_than)).fetchone()
        return row is not None

    def set_nick(self, id_user, nick):
        with self._db:
            self._db.execute("UPDATE users SET nick = ? WHERE id_user = ?", (nick, id_user))

    def set_push_token(self, id_user, platform, language, token):
        with self._db:
            self._db.execute("UPDATE users SET push_platform = ?, push_language = ?, push_token = ?"
                             " WHERE id_user = ?", (platform, language, token, id_user))

    # Sessions: only the newest session of an account is active; older ones are "replaced".

    def open_session(self, id_user, now):
        session = secrets.token_hex(16)
        with self._db:
            self._db.execute("UPDATE sessions SET active = 0 WHERE id_user = ?", (id_user,))
            self._db.execute("INSERT INTO sessions (session, id_user, created, active) VALUES (?, ?, ?, 1)",
                             (session, id_user, now))
        return session

    def session_state(self, session):
        """(id_user, SESSION_ACTIVE or SESSION_REPLACED), or None for a session never issued."""
        row = self._db.execute("SELECT id_user, active FROM sessions WHERE session = ?", (session,)).fetchone()
        if row is None:
            return None
        return row["id_user"], SESSION_ACTIVE if row["active"] else SESSION_REPLACED

    # Platform links

    def link_owner(self, social_network, social_id):
        row = self._db.execute("SELECT id_user FROM links WHERE social_network = ? AND social_id = ?",
                               (social_network, social_id)).fetchone()
        return row["id_user"] if row else None

    def link_owners_of_id(self, social_id):
        rows = self._db.execute("SELECT id_user FROM links WHERE social_id = ?", (social_id,)).fetchall()
        return {row["id_user"] for row in rows}

    def linked_id(self, id_user, social_network):
        row = self._db.execute("SELECT social_id FROM links WHERE id_user = ? AND social_network = ?",
                               (id_user, social_network)).fetchone()
        return row["social_id"] if row else None

    def add_link(self, id_user, social_network, social_id):
        with self._db:
            self._db.execute("INSERT OR IGNORE INTO links (social_network, social_id, id_user) VALUES (?, ?, ?)",
                             (social_network, social_id, id_user))

    # Store receipts: each is redeemed once, by one player, for one in-app row.

    def receipt_owner(self, receipt):
        """(id_user, in_app) of a redeemed receipt, or None."""
        row = self._db.execute("SELECT id_user, in_app FROM receipts WHERE receipt = ?", (receipt,)).fetchone()
        return (row["id_user"], row["in_app"]) if row else None

    def redeem(self, id_user, receipt, in_app, grants):
        """Records the receipt, counts the purchase and grants the resources in one transaction."""
        with self._db:
            self._db.execute("INSERT INTO receipts (receipt, id_user, in_app) VALUES (?, ?, ?)",
                             (receipt, id_user, in_app))
            self._count(id_user, "TOTAL_PURCHASES", 1)
            self._grant(id_user, grants, bought=True)

    # Install attribution

    def set_attribution_id(self, id_user, attribution_id):
        with self._db:
            self._db.execute("INSERT INTO attributions (id_user, attribution_id) VALUES (?, ?)"
                             " ON CONFLICT (id_user) DO UPDATE SET attribution_id = excluded.attribution_id",
                             (id_user, attribution_id))

    def set_campaign(self, attribution_id, campaign):
        """The campaign known for an attribution id (an install the attribution service has placed)."""
        with self._db:
            self._db.execute("INSERT INTO campaigns (attribution_id, campaign) VALUES (?, ?)"
                             " ON CONFLICT (attribution_id) DO UPDATE SET campaign = excluded.campaign",
                             (attribution_id, campaign))

    def campaign(self, attribution_id):
        row = self._db.execute("SELECT campaign FROM campaigns WHERE attribution_id = ?", (attribution_id,)).fetchone()
        return row["campaign"] if row else None

    # Quests: groups assigned to a player, each with its quests.

    def assign_quest_group(self, id_user, group_id, template_id, start_date, end_date, quest_templates, now):
        with self._db:
            position = self._db.execute("SELECT COUNT(*) FROM quest_groups WHERE id_user = ?", (id_user,)).fetchone()[0]
            self._db.execute("INSERT OR IGNORE INTO quest_groups (id_user, group_id, template_id, start_date, end_date,"
                             " position) VALUES (?, ?, ?, ?, ?, ?)",
                             (id_user, group_id, template_id, start_date, end_date, position))
            for quest_template in quest_templates:
                self._add_quest(id_user, group_id, quest_template, now)

    def _add_quest(self, id_user, group_id, quest_template, now):
        position = self._db.execute("SELECT COUNT(*) FROM quests WHERE id_user = ? AND group_id = ?",
                                    (id_user, group_id)).fetchone()[0]
        self._db.execute("INSERT OR IGNORE INTO quests (id_user, quest_id, group_id, template_id, start_time,"
                         " position) VALUES (?, ?, ?, ?, ?, ?)",
                         (id_user, quest_template, group_id, quest_template, now, position))

    def add_quests(self, id_user, group_id, quest_templates, now):
        """Hands out more quests of a group the player holds, after those it has."""
        with self._db:
            for quest_template in quest_templates:
                self._add_quest(id_user, group_id, quest_template, now)

    def quest_group(self, id_user, group_id):
        """(template_id, the quest ids handed out in order, how many are not claimed yet) of a group of the
        player, or None."""
        group = self._db.execute("SELECT template_id FROM quest_groups WHERE id_user = ? AND group_id = ?",
                                 (id_user, group_id)).fetchone()
        if group is None:
            return None
        rows = self._db.execute("SELECT quest_id, is_claimed FROM quests WHERE id_user = ? AND group_id = ?"
                                " ORDER BY position", (id_user, group_id)).fetchall()
        return (group["template_id"], [row["quest_id"] for row in rows],
                sum(1 for row in rows if not row["is_claimed"]))

    def quest_groups(self, id_user):
        """The "questGroups" and "quests" maps of the player's dynamic data. A group lists only its quests not
        claimed yet; the "quests" map keeps the claimed ones, marked so."""
        groups, quests = {}, {}
        for group in self._db.execute("SELECT * FROM quest_groups WHERE id_user = ? ORDER BY position",
                                      (id_user,)).fetchall():
            rows = self._db.execute("SELECT * FROM quests WHERE id_user = ? AND group_id = ? ORDER BY position",
                                    (id_user, group["group_id"])).fetchall()
            groups[group["group_id"]] = {"id": group["group_id"], "template_id": group["template_id"],
                                         "start_date": group["start_date"], "end_date": group["end_date"],
                                         "quests": [row["quest_id"] for row in rows if not row["is_claimed"]]}
            for row in rows:
                quests[row["quest_id"]] = {"id": row["quest_id"], "template_id": row["template_id"],
                                           "start_time": row["start_time"], "is_completed": bool(row["is_completed"]),
                                           "is_claimed": bool(row["is_claimed"])}
        return groups, quests

    def quest(self, id_user, group_id, quest_id):
        """(template_id, is_completed, is_claimed) of a quest of that group of the player, or None."""
        row = self._db.execute("SELECT template_id, is_completed, is_claimed FROM quests"
                               " WHERE id_user = ? AND group_id = ? AND quest_id = ?",
                               (id_user, group_id, quest_id)).fetchone()
        return (row["template_id"], bool(row["is_completed"]), bool(row["is_claimed"])) if row else None

    def claim_quest(self, id_user, quest_id, grants):
        """Marks the quest claimed and grants the rewards in one transaction."""
        with self._db:
            self._db.execute("UPDATE quests SET is_claimed = 1 WHERE id_user = ? AND quest_id = ?", (id_user, quest_id))
            self._grant(id_user, grants)

    def complete_quest(self, id_user, quest_id):
        """Marks a quest of the player completed; False when the player has no such quest."""
        with self._db:
            changed = self._db.execute("UPDATE quests SET is_completed = 1 WHERE id_user = ? AND quest_id = ?",
                                       (id_user, quest_id)).rowcount
        return changed > 0

    # Skills

    def set_skills(self, id_user, skills):
        """Replaces the player's skills with the (skill_id, level, tokens) given, in that order."""
        with self._db:
            self._db.execute("DELETE FROM skills WHERE id_user = ?", (id_user,))
            for position, (skill_id, level, tokens) in enumerate(skills):
                self._db.execute("INSERT INTO skills (id_user, skill_id, level, tokens, position) VALUES (?, ?, ?, ?, ?)",
                                 (id_user, skill_id, level, tokens, position))

    def skills(self, id_user):
        """The "premiumResearches" map of the player's dynamic data."""
        rows = self._db.execute("SELECT skill_id, level, tokens FROM skills WHERE id_user = ? ORDER BY position",
                                (id_user,)).fetchall()
        return {row["skill_id"]: {"templateId": row["skill_id"], "level": row["level"], "tokens": row["tokens"]}
                for row in rows}

    # Seasons: the player's current season, the last step claimed on each of its tracks, and the receipt that
    # paid its pass (none: no pass).

    def season(self, id_user):
        return self._db.execute("SELECT season_id, free_index, premium_index, pass_receipt FROM seasons"
                                " WHERE id_user = ?", (id_user,)).fetchone()

    def enter_season(self, id_user, season_id):
        """Makes the season the player's current one; a new season starts with nothing claimed and no pass."""
        held = self.season(id_user)
        if held is not None and held["season_id"] == season_id:
            return held
        with self._db:
            self._db.execute("INSERT OR REPLACE INTO seasons (id_user, season_id, free_index, premium_index,"
                             " pass_receipt) VALUES (?, ?, -1, -1, NULL)", (id_user, season_id))
        return self.season(id_user)

    def claim_season_prize(self, id_user, premium, index, grants, skill=None):
        """Records the step as the last claimed on its track and grants it in one transaction; skill is
        (skill_id, tokens) added to that skill (held from level 0 when new)."""
        column = "premium_index" if premium else "free_index"
        with self._db:
            self._db.execute("UPDATE seasons SET %s = ? WHERE id_user = ?" % column, (index, id_user))
            self._grant(id_user, grants)
            if skill is not None:
                skill_id, tokens = skill
                position = self._db.execute("SELECT COUNT(*) FROM skills WHERE id_user = ?", (id_user,)).fetchone()[0]
                self._db.execute("INSERT OR IGNORE INTO skills (id_user, skill_id, level, tokens, position)"
                                 " VALUES (?, ?, 0, 0, ?)", (id_user, skill_id, position))
                self._db.execute("UPDATE skills SET tokens = tokens + ? WHERE id_user = ? AND skill_id = ?",
                                 (tokens, id_user, skill_id))

    def skill_level(self, id_user, skill_id):
        row = self._db.execute("SELECT level FROM skills WHERE id_user = ? AND skill_id = ?",
                               (id_user, skill_id)).fetchone()
        return row["level"] if row else 0

    def unspent_pass_receipt(self, id_user, in_apps):
        """A receipt the player redeemed for one of these in-app rows that has paid no season's pass yet."""
        marks = ",".join("?" * len(in_apps))
        row = self._db.execute("SELECT receipt FROM receipts WHERE id_user = ? AND in_app IN (%s) AND receipt NOT IN"
                               " (SELECT receipt FROM pass_receipts) ORDER BY rowid"
                               % marks, (id_user, *in_apps)).fetchone() if in_apps else None
        return row["receipt"] if row else None

    def set_season_pass(self, id_user, receipt):
        """The receipt pays the current season's pass, and never another's."""
        with self._db:
            self._db.execute("INSERT INTO pass_receipts (receipt, season_id) SELECT ?, season_id FROM seasons"
                             " WHERE id_user = ?", (receipt, id_user))
            self._db.execute("UPDATE seasons SET pass_receipt = ? WHERE id_user = ?", (receipt, id_user))

    # Improvement-tier prizes of the player's rooms

    def claim_office_prize(self, id_user, office_name, office_tier, prize_index, grants):
        """Records the prize and grants it in one transaction; False when the player had it already."""
        with self._db:
            inserted = self._db.execute("INSERT OR IGNORE INTO office_prizes (id_user, office_name, office_tier,"
                                        " prize_index) VALUES (?, ?, ?, ?)",
                                        (id_user, office_name, office_tier, prize_index)).rowcount
            if inserted:
                self._grant(id_user, grants)
        return bool(inserted)

    # Spins: the time of each spin's next free launch, and the lawyers drawn that the player may still exchange,
    # each with the rarity of the spin that drew it.

    def free_spins(self, id_user):
        rows = self._db.execute("SELECT spin_id, next_time FROM free_spins WHERE id_user = ? ORDER BY spin_id",
                                (id_user,)).fetchall()
        return {row["spin_id"]: row["next_time"] for row in rows}

    def spin_lawyers(self, id_user):
        """The exchange ids the player holds, oldest first."""
        rows = self._db.execute("SELECT exchange_id FROM spin_lawyers WHERE id_user = ? ORDER BY seq",
                                (id_user,)).fetchall()
        return [row["exchange_id"] for row in rows]

    def draw_spin(self, id_user, rarity, price, free_spin):
        """Charges the price ((name, amount) pairs), sets the next free launch when free_spin is (spin id, time),
        and keeps a new spin lawyer of that rarity: its exchange id, in one transaction."""
        with self._db:
            self._grant(id_user, [(name, -amount) for name, amount in price])
            if free_spin is not None:
                self._db.execute("INSERT INTO free_spins (id_user, spin_id, next_time) VALUES (?, ?, ?)"
                                 " ON CONFLICT (id_user, spin_id) DO UPDATE SET next_time = excluded.next_time",
                                 (id_user, free_spin[0], free_spin[1]))
            cursor = self._db.execute("INSERT INTO spin_lawyers (id_user, rarity) VALUES (?, ?)", (id_user, rarity))
            exchange_id = "EX%d" % cursor.lastrowid
            self._db.execute("UPDATE spin_lawyers SET exchange_id = ? WHERE seq = ?", (exchange_id, cursor.lastrowid))
        return exchange_id

    def spin_lawyer_rarity(self, id_user, exchange_id):
        """The kept rarity of a spin lawyer the player holds, or None."""
        row = self._db.execute("SELECT rarity FROM spin_lawyers WHERE id_user = ? AND exchange_id = ?",
                               (id_user, exchange_id)).fetchone()
        return row["rarity"] if row else None

    def exchange_spin_lawyer(self, id_user, exchange_id, grants):
        """Drops the spin lawyer and grants the resources in one transaction."""
        with self._db:
            self._db.execute("DELETE FROM spin_lawyers WHERE id_user = ? AND exchange_id = ?", (id_user, exchange_id))
            self._grant(id_user, grants)

    # Save copies

    def save_time(self, id_user, data_name):
        row = self._db.execute("SELECT data_time FROM saves WHERE id_user = ? AND data_name = ?",
                               (id_user, data_name)).fetchone()
        return row["data_time"] if row else None

    def put_save(self, id_user, data_name, data_time, body):
        with self._db:
            self._db.execute("INSERT INTO saves (id_user, data_name, data_time, body) VALUES (?, ?, ?, ?)"
                             " ON CONFLICT (id_user, data_name) DO UPDATE SET data_time = excluded.data_time,"
                             " body = excluded.body", (id_user, data_name, data_time, body))
            # The profile names the newest copy the server holds, whatever its name.
            self._db.execute("UPDATE users SET data_save_time = MAX(data_save_time, ?) WHERE id_user = ?",
                             (data_time, id_user))

    def get_save(self, id_user, data_name):
        row = self._db.execute("SELECT data_time, body FROM saves WHERE id_user = ? AND data_name = ?",
                               (id_user, data_name)).fetchone()
        return (row["data_time"], row["body"]) if row else None

    def saves_of(self, id_user):
        rows = self._db.execute("SELECT data_name, data_time, body FROM saves WHERE id_user = ? ORDER BY data_name",
                                (id_user,)).fetchall()
        return [(row["data_name"], row["data_time"], row["body"]) for row in rows]
