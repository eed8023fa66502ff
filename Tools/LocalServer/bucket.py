"""The storage bucket: a folder served over plain GET, holding game-data bundles by name and the save copies."""

import os
import tempfile
import urllib.parse

from wire import is_segment

URL_PREFIX = "/bucket/"
# The client builds the save folders from the first 1 to 4 characters of the id after the entry point.
SAVE_FOLDER_DEPTH = 4


def resolve(root, url_path):
    """The file that a bucket path (after URL_PREFIX, still percent-encoded) names inside root, or None.

    Refused: backslashes, absolute paths, empty, "." and ".." segments, and anything that resolves outside the
    folder (symbolic links included) or is not a regular file."""
    if "\\" in url_path or "%5c" in url_path.lower():
        return None
    try:
        relative = urllib.parse.unquote(url_path, errors="strict")
    except UnicodeDecodeError:
        return None
    if not relative or relative.startswith("/") or "\\" in relative or "\x00" in relative:
        return None
    parts = relative.split("/")
    if any(part in ("", ".", "..") for part in parts):
        return None
    root_real = os.path.realpath(root)
    target = os.path.realpath(os.path.join(root_real, *parts))
    if target == root_real or os.path.commonpath([root_real, target]) != root_real:
        return None
    return target if os.path.isfile(target) else None


def save_copy_path(entry_point, debug, id_user, data_name):
    """The bucket path of a save copy, as the client builds it; None when the id is too short for the folders
    or a part is no single safe segment."""
    digits = id_user[len(entry_point):]
    if len(digits) < SAVE_FOLDER_DEPTH or not all(is_segment(part) for part in (entry_point, id_user, data_name)):
        return None
    folders = [digits[:length] for length in range(1, SAVE_FOLDER_DEPTH + 1)]
    return "/".join([entry_point, "test_user_data" if debug else "user_data", *folders, id_user, data_name])


def make_private_folders(folder):
    """Makes the folder and those missing above it, each one made here 0700 whatever the umask; folders already
    there keep their mode."""
    missing = []
    folder = os.path.abspath(folder)
    while not os.path.isdir(folder):
        missing.append(folder)
        folder = os.path.dirname(folder)
    for path in reversed(missing):
        try:
            os.mkdir(path, 0o700)
        except FileExistsError:
            if not os.path.isdir(path):
                raise
            continue
        os.chmod(path, 0o700)


def write_atomically(root, relative, payload):
    """Writes a file under root so that a reader sees the old or the new content, never a part."""
    target = os.path.join(root, *relative.split("/"))
    folder = os.path.dirname(target)
    make_private_folders(folder)
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=".incoming-")
    try:
        with os.fdopen(handle, "wb") as stream:
            stream.write(payload)
            stream.flush()
            os.fsync(stream.fileno())
        os.replace(temporary, target)
    except BaseException:
        try:
            os.unlink(temporary)
        except FileNotFoundError:
            pass
        raise
