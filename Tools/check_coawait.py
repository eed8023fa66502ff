#!/usr/bin/env python3
"""Refuses lambdas that capture by value inside a co_await expression.

g++ 12 destroys the temporaries of aggregate type made in a co_await expression twice; a lambda's closure is one,
so a closure that owns anything (a capture by value of a string, a shared pointer, a weak reference...) is freed
twice. Captures by reference and `this` own nothing and are safe. Bind such a wait to a named local first:
    WaitUntil ready([ref] { return ref.Get() != nullptr; });
    co_await ready;
"""
import re
import sys
from pathlib import Path

SKIP = {"build", ".git"}
CAPTURE = re.compile(r"\[([^\[\]]*)\]\s*(?:\(|\{|mutable)")


def without_comments(text):
    """The text with comments and string literals blanked out, line breaks kept."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)
    return pattern.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def statements(text):
    """Each co_await expression up to the end of its statement, with its line number."""
    for m in re.finditer(r"(?<!operator )\bco_await\b(?!\s*\()", text):
        start = m.start()
        depth, i = 0, m.end()
        while i < len(text):
            c = text[i]
            if c in "([{":
                depth += 1
            elif c in ")]}":
                if depth == 0:
                    break
                depth -= 1
            elif c == ";" and depth == 0:
                break
            i += 1
        yield text.count("\n", 0, start) + 1, text[start:i]


def owning(captures):
    for item in (c.strip() for c in captures.split(",")):
        if not item or item == "this" or item.startswith("&"):
            continue
        return item
    return None


def main(root: Path) -> int:
    faults = []
    for f in root.rglob("*"):
        if f.suffix not in {".cpp", ".h"} or any(p in SKIP for p in f.relative_to(root).parts):
            continue
        text = without_comments(f.read_text(errors="replace"))
        if "co_await" not in text:
            continue
        for line, expr in statements(text):
            for cap in CAPTURE.finditer(expr):
                item = owning(cap.group(1))
                if item:
                    faults.append(f"{f.relative_to(root)}:{line}: co_await with a lambda capturing '{item}' by value")
    for fault in faults:
        print(fault)
    print(f"co_await captures: {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
