#!/usr/bin/env python3
"""Prints each QML type a view names that its library may not see ("file:line: text").

All views are one QML module, so the QML engine cannot keep the libraries apart as the compiler
does. A type belongs to the library of the folder that defines it; a view names types by name
and other views by path (`setSource(Qt.resolvedUrl("../cloud/account/ChecksWidget.qml"))`), as
qml_views.py reads them. A path made at run time (`part.type + ".qml"`) is checked by its parts:
its fixed strings may not leave the view's folder, and the names it is made from are strings of
the view (DemoPartView's `pictures`), each counted as naming the view of that name. A view may
name the types of its own library and of the libraries below it: the layers of src/CMakeLists.txt
and the features in their order there (PARLAVENT_FEATURE_ORDER). Views of the cloud layer sit on
the UI kit as well.
"""
import sys

import cmake_layers
from qml_views import Views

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


views = Views(root, sees)
breaches = list(views.unread)
for path in views.files:
    library = views.library_of(path)
    if library is None or not path.endswith(".qml"):
        continue
    for use in views.uses(path):
        if use.problem:
            breaches.append(f"{path}:{use.line}: loads {use.name!r}, {use.problem}")
        elif use.owner not in sees[library]:
            breaches.append(f"{path}:{use.line}: {use.name} belongs to {use.owner}/, above {library}/")

print("\n".join(breaches))
sys.exit(0)
