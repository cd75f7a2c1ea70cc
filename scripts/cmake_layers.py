"""The layers and the feature order as src/CMakeLists.txt declares them, read with CMake's comments
stripped (a `)` inside a comment would otherwise end a list early). Shared by the checks of
check-rules.sh."""
import pathlib
import re

root = pathlib.Path(__file__).resolve().parent.parent


def without_comments(cmake):
    """CMake's text without its comments: bracket comments (#[[ … ]], #[=[ … ]=]) and the rest of
    a line after a `#` outside a quoted argument."""
    cmake = re.sub(r"#\[(=*)\[.*?\]\1\]", "", cmake, flags=re.S)
    return "\n".join(re.sub(r'^((?:[^"#]|"(?:\\.|[^"\\])*")*)#.*', r"\1", line)
                     for line in cmake.splitlines())


def cmake_text():
    return without_comments((root / "src/CMakeLists.txt").read_text())


def feature_order(cmake=None):
    """The features of PARLAVENT_FEATURE_ORDER, lowest first (empty when the list is not found)."""
    order = re.search(r"\bset\(\s*PARLAVENT_FEATURE_ORDER\b([^)]*)\)", cmake or cmake_text())
    return order.group(1).split() if order else []


def layer_folders(cmake=None):
    """The folders of src/ that each parlavent_layer(NAME FOLDERS …) call names, the features'
    call (whose folder is a variable) left out."""
    folders = []
    keywords = {"FOLDERS", "EXCLUDE", "PUBLIC", "PRIVATE", "PRECOMPILED_FROM"}
    for call in re.finditer(r"\bparlavent_layer\(([^)]*)\)", cmake or cmake_text()):
        words = call.group(1).split()
        if "FOLDERS" not in words:
            continue
        for word in words[words.index("FOLDERS") + 1:]:
            if word in keywords:
                break
            if "$" not in word:
                folders.append(word)
    return folders
