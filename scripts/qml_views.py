"""The QML views of src/ and what they name, shared by check-qml-types.py and check-library-docs.py.

A type belongs to the library of the folder that defines it: a QML file by its name, a C++ type by
its QML_ELEMENT, QML_NAMED_ELEMENT or qmlRegister…Type (its module named by a literal or by a
variable the file sets to one; a module that cannot be read is a problem, never skipped).

A view names another by path too (`setSource(Qt.resolvedUrl("../cloud/account/ChecksWidget.qml"))`,
`source: "Row.qml"`): every string that ends in ".qml" is resolved from the view's folder. A path
made at run time (`part.type + ".qml"`) has no file to resolve; its fixed parts must stay in the
view's library (no "..", no absolute path or URL), and the names it is made from are strings of
the view (DemoPartView's `pictures`, SetupView's pages): a string that is exactly a view's name
counts as naming that view.
"""
import pathlib
import posixpath
import re
import subprocess
from typing import NamedTuple, Optional


class Use(NamedTuple):
    line: int
    name: str  # a type's name, or a view's path as written
    owner: Optional[str]  # the library it belongs to; None with a problem
    problem: Optional[str] = None  # why the check cannot follow it


def lines_of(text):
    """Each line's number, its code without strings and comments, and its strings' contents."""
    in_comment = False
    for number, line in enumerate(text.splitlines(), 1):
        code, strings, i = [], [], 0
        while i < len(line):
            if in_comment:
                end = line.find("*/", i)
                if end < 0:
                    break
                in_comment, i = False, end + 2
            elif line.startswith("//", i):
                break
            elif line.startswith("/*", i):
                in_comment, i = True, i + 2
            elif line[i] in "\"'":
                match = re.compile(r'"((?:\\.|[^"\\])*)"?|\'((?:\\.|[^\'\\])*)\'?').match(line, i)
                strings.append(match.group(1) if match.group(1) is not None else match.group(2))
                code.append('""')
                i = match.end()
            else:
                code.append(line[i])
                i += 1
        yield number, "".join(code), strings


def whole_path(string):
    return re.fullmatch(r"(?:[\w.-]+/)*[\w-]+\.qml", string) is not None


class Views:
    def __init__(self, root, libraries):
        """The views and types of `libraries` (folders right under src/) in the git tree at `root`."""
        self.root = pathlib.Path(root)
        self.libraries = set(libraries)
        self.files = subprocess.run(["git", "ls-files", "src"], cwd=root, capture_output=True, text=True,
                                    check=True).stdout.split()
        self.owners = {}  # type name → library
        self.views = {}  # QML file → library
        self.unread = []  # "file:line: text" of registrations in a module that cannot be read
        for path in self.files:
            library = self.library_of(path)
            if library is None:
                continue
            if path.endswith(".qml"):
                self.owners[pathlib.PurePosixPath(path).stem] = library
                self.views[path] = library
            elif path.endswith((".h", ".cpp")):
                self._read_types(path, library, (self.root / path).read_text(errors="replace"))
        self.stems = {pathlib.PurePosixPath(view).stem for view in self.views}

    def library_of(self, path):
        parts = pathlib.PurePosixPath(path).parts  # src/<folder>/…
        return parts[1] if len(parts) > 2 and parts[1] in self.libraries else None

    def _read_types(self, path, library, text):
        for name in re.findall(r"QML_NAMED_ELEMENT\((\w+)\)", text):
            self.owners[name] = library
        for match in re.finditer(r"\bclass\s+(\w+)[^;{]*\{[^}]*?\bQML_ELEMENT\b", text):
            self.owners[match.group(1)] = library
        for match in re.finditer(r'qmlRegister\w*Type<[^>]+>\(\s*([^,]+?)\s*,[^,]+,[^,]+,\s*"(\w+)"', text):
            module, name = match.groups()
            if re.fullmatch(r"\w+", module):  # a variable: the literal the file sets it to
                value = re.search(rf'\b{module}\s*(?:\[\s*\])?\s*=\s*("[^"]*")', text)
                module = value.group(1) if value else module
            if not re.fullmatch(r'"[^"]*"', module):
                line = text.count("\n", 0, match.start()) + 1
                self.unread.append(f"{path}:{line}: {name} is registered in module {module}, which the check "
                                   f"cannot read (name it by a literal or a variable set to one)")
            elif module == '"Parlavent"':
                self.owners[name] = library

    def uses(self, path):
        """Each type and view the view at `path` names (its own included), by name or by path."""
        for number, code, strings in lines_of((self.root / path).read_text()):
            # A view's name in a string is the name a path made at run time is made from.
            for name in sorted(set(re.findall(r"\b[A-Z]\w*", code)) | (set(strings) & self.stems)):
                if name in self.owners:
                    yield Use(number, name, self.owners[name])
            made = any(string.endswith(".qml") and not whole_path(string) for string in strings)
            for string in strings:
                if whole_path(string):
                    target = posixpath.normpath(posixpath.join(posixpath.dirname(path), string))
                    owner = self.views.get(target)
                    yield Use(number, string, owner, None if owner else "which is no view of src/")
                elif (made or string.endswith(".qml")) and (".." in string or string.startswith("/") or ":" in string):
                    yield Use(number, string, None, "which the check cannot follow (name it from the view's folder)")
