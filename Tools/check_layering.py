#!/usr/bin/env python3
"""Refuses includes that point at a module the including module does not depend on.

Reads the module table that the build writes ("name|folder|dep,dep|testdep,..." per line), finds for every
quoted include of a module's files the module that owns the included file (the longest folder prefix), and
fails when that module is neither the module itself nor one of its dependencies, direct or indirect.
Tests of a module may also use its test dependencies.
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".inl"}


def main(root: Path, table: Path) -> int:
    modules = {}
    for line in table.read_text().splitlines():
        if not line.strip():
            continue
        name, folder, deps, test_deps = (line.split("|") + ["", ""])[:4]
        modules[name] = (folder, [d for d in deps.split(",") if d], [d for d in test_deps.split(",") if d])

    def closure(names):
        seen, todo = set(), list(names)
        while todo:
            n = todo.pop()
            if n in seen or n not in modules:
                continue
            seen.add(n)
            todo.extend(modules[n][1])
        return seen

    by_folder = sorted(((f, n) for n, (f, _, _) in modules.items()), key=lambda x: -len(x[0]))

    def owner(path: str):
        for folder, name in by_folder:
            if path == folder or path.startswith(folder + "/"):
                return name
        return None

    errors = []
    for name, (folder, deps, test_deps) in modules.items():
        allowed = closure([name] + deps)
        allowed_in_tests = closure([name] + deps + test_deps)
        base = root / folder
        for f in base.rglob("*"):
            if f.suffix not in SOURCE_SUFFIXES or not f.is_file():
                continue
            rel = f.relative_to(root).as_posix()
            if owner(rel) != name:
                continue  # a nested module's file
            in_tests = "/Tests/" in "/" + f.relative_to(base).as_posix()
            for inc in INCLUDE.findall(f.read_text(errors="replace")):
                target = owner(inc)
                if target is None:
                    continue  # a file of the same folder, or not a module's
                if target not in (allowed_in_tests if in_tests else allowed):
                    errors.append(f"{rel}: includes {inc} of {target}, which {name} does not depend on")
    for e in errors:
        print(e)
    print(f"layering: {len(modules)} modules, {len(errors)} wrong includes")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]), Path(sys.argv[2])))
