#!/usr/bin/env python3
"""Fails when a source includes a header from a layer below it in the architecture.

Each layer may include itself and the layers listed before it. Tests and tools may include anything.
"""
import pathlib
import re
import sys

LAYERS = [
    "engine/core",
    "engine/scene",
    "engine/platform",
    "framework",
    "game/model",
    "game/ui",
    "game/simulation",
    "game/activities",
    "app",
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path: str):
    for index, layer in enumerate(LAYERS):
        if path == layer or path.startswith(layer + "/"):
            return index
    return None


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    faults = []
    for index, layer in enumerate(LAYERS):
        folder = root / layer
        if not folder.is_dir():
            continue
        for source in sorted(folder.rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = layer_of(match.group(1))
                if target is not None and target > index:
                    rel = source.relative_to(root)
                    faults.append(f"{rel}:{number}: {layer} may not include {match.group(1)} ({LAYERS[target]} is above it)")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layers")
        return 1
    print("layers: every include points upward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
