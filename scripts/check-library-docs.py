#!/usr/bin/env python3
"""Prints each breach of the rules that keep the code's map true ("file:line: text"):

- every library folder (each layer's folders and each feature of PARLAVENT_FEATURE_ORDER in
  src/CMakeLists.txt) has a README.md that says what it holds and may use;
- the feature order that docs/architecture.md lists in its ```feature-order block, comments
  stripped, is CMake's.
"""
import re
import sys

import cmake_layers

root = cmake_layers.root
cmake = cmake_layers.cmake_text()
features = cmake_layers.feature_order(cmake)
folders = cmake_layers.layer_folders(cmake) + features

breaches = []
if not features:
    breaches.append("src/CMakeLists.txt:1: PARLAVENT_FEATURE_ORDER not found")
for folder in folders:
    if (root / "src" / folder).is_dir() and not (root / "src" / folder / "README.md").is_file():
        breaches.append(f"src/{folder}/README.md:1: missing: say what the library holds and may use")

doc = "docs/architecture.md"
lines = (root / doc).read_text().splitlines()
start = next((number for number, line in enumerate(lines, 1) if line.strip() == "```feature-order"), None)
if start is None:
    breaches.append(f"{doc}:1: no ```feature-order block listing PARLAVENT_FEATURE_ORDER")
else:
    documented = []
    for line in lines[start:]:
        if line.strip().startswith("```"):
            break
        documented += line.split("#", 1)[0].split()
    if documented != features:
        breaches.append(f"{doc}:{start}: the feature order reads {' '.join(documented) or 'nothing'}; "
                        f"src/CMakeLists.txt has {' '.join(features)}")

print("\n".join(breaches))
sys.exit(0)
