#!/usr/bin/env python3
"""Prints each QML type a view names that its library may not see ("file:line: text").

All views are one QML module, so the QML engine cannot keep the libraries apart as the compiler
does; this check does. A type belongs to the library of the folder that defines it: a QML file
by its name, a C++ type by its QML_ELEMENT, QML_NAMED_ELEMENT or qmlRegister…Type. A view may
name the types of its own library and of the libraries below it: the layers of src/CMakeLists.txt
and the features in their order there (PARLAVENT_FEATURE_ORDER). Views of the cloud layer sit on
the UI kit as well.
"""
import pathlib
import re
import subprocess
import sys

import cmake_layers

root = cmake_layers.root
features = cmake_layers.feature_order()

# What each library sees, its own name included.
base = {"common": {"common"}}
base["platform"] = base["common"] | {"platform"}
base["model"] = base["platform"] | {"model"}
base["cloud"] = base["model"] | {"cloud", "ui"}
base["ui"] = base["model"] | {"ui"}
sees = dict(base)
below = base["cloud"] | base["ui"]
for feature in features:
    below = below | {feature}
    sees[feature] = set(below)
sees["app"] = below | {"app"}


# Every folder of src/ is a layer, a feature of the order, or the executables' own: a folder the
# check does not know (the order misread, or a library added without a place in it) would go
# unchecked.
unchecked = {"launcher"}
folders = {path.name for path in (root / "src").iterdir() if path.is_dir()}
unknown = sorted(folders - set(sees) - unchecked)
missing = [name for name in features if name not in folders]
if not features or unknown or missing:
    print(f"src/CMakeLists.txt: PARLAVENT_FEATURE_ORDER read as {len(features)} libraries "
          f"({' '.join(features) or 'none'}); src/ also holds {' '.join(unknown) or 'no other'}"
          f"{'; no folder for ' + ' '.join(missing) if missing else ''}")
    sys.exit(1)


def library_of(path):
    parts = pathlib.PurePosixPath(path).parts  # src/<folder>/…
    return parts[1] if len(parts) > 2 and parts[1] in sees else None


files = subprocess.run(["git", "ls-files", "src"], cwd=root, capture_output=True, text=True,
                       check=True).stdout.split()

owners = {}  # type name → library
for path in files:
    library = library_of(path)
    if library is None:
        continue
    if path.endswith(".qml"):
        owners[pathlib.PurePosixPath(path).stem] = library
    elif path.endswith((".h", ".cpp")):
        text = (root / path).read_text(errors="replace")
        for name in re.findall(r"QML_NAMED_ELEMENT\((\w+)\)", text):
            owners[name] = library
        for match in re.finditer(r"\bclass\s+(\w+)[^;{]*\{[^}]*?\bQML_ELEMENT\b", text):
            owners[match.group(1)] = library
        for name in re.findall(r'qmlRegister\w*Type<[^>]+>\(\s*"Parlavent"\s*,[^,]+,[^,]+,\s*"(\w+)"', text):
            owners[name] = library


def code_of(line):
    """The line without its strings and its trailing comment."""
    line = re.sub(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'', '""', line)
    return line.split("//")[0]


breaches = []
for path in files:
    library = library_of(path)
    if library is None or not path.endswith(".qml"):
        continue
    in_comment = False
    for number, line in enumerate((root / path).read_text().splitlines(), 1):
        code = code_of(line)
        if in_comment:
            if "*/" not in code:
                continue
            code = code.split("*/", 1)[1]
            in_comment = False
        if "/*" in code:
            code, in_comment = code.split("/*", 1)[0], "*/" not in code.split("/*", 1)[1]
        for name in set(re.findall(r"\b[A-Z]\w*", code)):
            owner = owners.get(name)
            if owner and owner not in sees[library]:
                breaches.append(f"{path}:{number}: {name} belongs to {owner}/, above {library}/")

print("\n".join(breaches))
sys.exit(0)
