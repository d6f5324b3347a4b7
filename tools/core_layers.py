#!/usr/bin/env python3
"""The core's folders and the includes between them.

Each folder may include only folders below it in LAYERS. Prints every edge between
folders with its number of includes (or a Graphviz graph with --dot) and exits 1,
naming file and line, when a folder includes one above it, an unknown folder, or
anything outside the core.

    python3 tools/core_layers.py [--dot] [CORE_FOLDER]
"""
import pathlib
import re
import sys
from collections import Counter

LAYERS = ["text", "records", "map", "sheets", "session", "indicators", "report", "pages"]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def main(arguments):
    dot = "--dot" in arguments
    rest = [a for a in arguments if a != "--dot"]
    core = pathlib.Path(rest[0] if rest else pathlib.Path(__file__).resolve().parent.parent / "core")
    edges = Counter()
    faults = []
    for path in sorted(core.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == core:
            continue
        folder = path.relative_to(core).parts[0]
        if folder not in LAYERS:
            faults.append(f"{path}: folder '{folder}' has no place in the layers")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            parts = match.group(1).split("/")
            if parts[0] != "core" or len(parts) < 3:
                if "/" in match.group(1):
                    faults.append(f"{path}:{number}: includes {match.group(1)}, outside the core")
                continue
            target = parts[1]
            if target == folder:
                continue
            edges[(folder, target)] += 1
            if target not in LAYERS:
                faults.append(f"{path}:{number}: includes unknown folder '{target}'")
            elif LAYERS.index(target) > LAYERS.index(folder):
                faults.append(f"{path}:{number}: '{folder}' includes '{target}', which lies above it")

    if dot:
        print("digraph core {")
        print("  rankdir=BT;")
        for (source, target), count in sorted(edges.items()):
            print(f'  "{source}" -> "{target}" [label="{count}"];')
        print("}")
    else:
        print("Order, lowest first: " + " <- ".join(LAYERS))
        for (source, target), count in sorted(edges.items(), key=lambda e: (LAYERS.index(e[0][0]), e[0][1])):
            print(f"  {source} -> {target} ({count})")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
