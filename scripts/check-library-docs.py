#!/usr/bin/env python3
"""Prints each breach of the rules that keep the code's map true ("file:line: text"):

- every library folder (each layer's folders and each feature of PARLAVENT_FEATURE_ORDER in
  src/CMakeLists.txt) has a README.md that says what it holds and may use;
- the first sentence of its "## May use" section names (as `folder/`) exactly the libraries it
  uses: those its C++ files include and those whose types and views its QML views name;
- the feature order that docs/architecture.md lists in its ```feature-order block, comments
  stripped, is CMake's.
"""
import re
import subprocess
import sys

import cmake_layers
from qml_views import Views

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



def library_of(path):
    """The library folder of a path of src/ (the deepest: platform/linux/ is not platform/)."""
    inside = [folder for folder in folders if path.startswith(f"src/{folder}/")]
    return max(inside, key=len) if inside else None


users = {folder: {} for folder in folders}  # library → {library it uses: a file that uses it}
for path in subprocess.run(["git", "ls-files", "src"], cwd=root, capture_output=True, text=True,
                           check=True).stdout.split():
    library = library_of(path)
    if library is None or not path.endswith((".h", ".cpp")):
        continue
    for include in re.findall(r'^\s*#\s*include\s*"([^"]+)"', (root / path).read_text(errors="replace"), re.M):
        used = library_of(f"src/{include}")
        if used and used != library:
            users[library].setdefault(used, path)
views = Views(root, [folder for folder in folders if "/" not in folder])
for path in views.files:
    library = library_of(path)
    if library is None or not path.endswith(".qml"):
        continue
    for use in views.uses(path):
        if use.owner and use.owner != library:
            users[library].setdefault(use.owner, path)

for folder in folders:
    readme = root / "src" / folder / "README.md"
    if not readme.is_file():
        continue
    name = f"src/{folder}/README.md"
    lines = readme.read_text().splitlines()
    start = next((number for number, line in enumerate(lines, 1) if line.strip() == "## May use"), None)
    if start is None:
        breaches.append(f"{name}:1: no \"## May use\" section naming the libraries it uses")
        continue
    paragraph = []
    for line in lines[start:]:
        if line.startswith("#") or (paragraph and not line.strip()):
            break
        paragraph.append(line.strip())
    sentence = re.split(r"\.(?:\s|$)", " ".join(paragraph), maxsplit=1)[0]
    listed = set(re.findall(r"`([\w/]+)/`", sentence))
    for library in sorted(listed - set(users[folder])):
        breaches.append(f"{name}:{start}: May use names {library}/, which nothing in src/{folder}/ uses")
    for library in sorted(set(users[folder]) - listed):
        breaches.append(f"{name}:{start}: May use leaves out {library}/, which {users[folder][library]} uses")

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
