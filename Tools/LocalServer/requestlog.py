"""The request log that tests read back, and the redaction used for it and for everything the server prints."""

import threading

# Values never kept or shown: credentials and store payloads.
REDACTED_NAMES = frozenset({"session", "receipt", "key", "token"})
REDACTED = "<redacted>"
# A save body is large and is the player's data: keep only its head and its length.
BODY_HEAD = 24
MAX_ENTRIES = 10000


def redact(value):
    """A copy of a parameters object with the secret members' values replaced and a save "body" shortened."""
    if isinstance(value, dict):
        return {name: _redact_member(name, member) for name, member in value.items()}
    if isinstance(value, list):
        return [redact(item) for item in value]
    return value


def _redact_member(name, value):
    lowered = name.lower()
    if lowered in REDACTED_NAMES:
        return REDACTED
    if lowered == "body" and isinstance(value, str) and len(value) > BODY_HEAD:
        return "%s...<%d chars>" % (value[:BODY_HEAD], len(value))
    return redact(value)


class RequestLog:
    """What arrived, in order: one entry per request (game calls, bucket and geo-IP reads), redacted."""

    def __init__(self):
        self._lock = threading.Lock()
        self._entries = []
        self._next_seq = 1

    def add(self, entry):
        with self._lock:
            entry["seq"] = self._next_seq
            self._next_seq += 1
            self._entries.append(entry)
            del self._entries[:-MAX_ENTRIES]
        return entry

    def update(self, entry, **fields):
        with self._lock:
            entry.update(fields)

    def read(self, since=0, clear=False):
        with self._lock:
            entries = [dict(entry) for entry in self._entries if entry["seq"] > since]
            if clear:
                self._entries.clear()
        return entries

    def clear(self):
        with self._lock:
            self._entries.clear()
