#!/usr/bin/env python3
"""The code checks refuse what they must: a small source tree (a git repository with the checks'
scripts) is clean, then takes one fault of each kind, and scripts/check-rules.sh must name each."""
import pathlib
import shutil
import subprocess
import tempfile
import textwrap
import unittest

scripts = pathlib.Path(__file__).resolve().parents[2] / "scripts"

clean = {
    "src/CMakeLists.txt": """
        parlavent_layer(common FOLDERS common)
        parlavent_layer(platform FOLDERS platform)
        parlavent_layer(model FOLDERS model)
        parlavent_layer(cloud FOLDERS cloud)
        parlavent_layer(ui FOLDERS ui)
        set(PARLAVENT_FEATURE_ORDER setup write)  # lowest first
        foreach(feature IN LISTS PARLAVENT_FEATURE_ORDER)
            parlavent_layer(${feature} FOLDERS ${feature} PUBLIC ${below})
        endforeach()
        parlavent_layer(app FOLDERS app)
        """,
    "docs/architecture.md": "```feature-order\nsetup write\n```\n",
    "src/ui/README.md": "## May use\n\nQt only.\n",
    "src/ui/Button.qml": "import QtQuick\nItem {}\n",
    "src/setup/README.md": "## May use\n\n`ui/` of the layers.\n",
    "src/setup/demo_state.h": "#pragma once\n",
    "src/setup/demo_state.cpp": """
        #include "setup/demo_state.h"
        void registerDemo()
        {
            constexpr const char* uri = "Parlavent";
            qmlRegisterType<DemoModel>(uri, 1, 0, "DemoModel");
            qmlRegisterType<OtherModel>("Elsewhere", 1, 0, "OtherModel");
        }
        """,
    "src/setup/Page.qml": """
        import QtQuick
        import Parlavent
        Button {
            DemoModel {}
            property var pages: ["Page"]
            Loader { source: Qt.resolvedUrl(pages[0] + ".qml") }
        }
        """,
    "src/write/README.md": "## May use\n\n`setup/` of the features below it. Nothing above it (`app/`).\n",
    "src/write/Editor.qml": 'import QtQuick\nLoader { source: Qt.resolvedUrl("../setup/Page.qml") }\n',
    "src/write/editor.cpp": """
        #include "setup/demo_state.h"
        QQuickWidget* view = new QQuickWidget(&sharedQmlEngine(), parent);
        Pane::Pane(QQmlEngine* engine, QWidget* parent) : QQuickWidget(engine, parent) {}
        """,
    # A table's texts, each marked for translation.
    "src/write/keys.cpp": """
        const Key keys[] = {
            {Qt::Key_A, QT_TRANSLATE_NOOP("Keys", "Accept"), QT_TR_NOOP("Accept all")},
        };
        """,
}

faults = {
    # A type registered through a variable belongs to its library.
    "src/ui/Badge.qml": "import Parlavent\nDemoModel {}\n",
    "src/setup/more_state.cpp": 'void more() { qmlRegisterType<More>(moduleName(), 1, 0, "More"); }\n',
    # Views loaded by path, and paths made at run time.
    "src/setup/Wrong.qml": """
        import QtQuick
        Item {
            Loader { source: Qt.resolvedUrl("../write/Editor.qml") }
            Loader { source: "Gone.qml" }
            Loader { source: Qt.resolvedUrl("../write/" + name + ".qml") }
            property var pictures: ["Editor"]
        }
        """,
    # Views made with an engine of their own.
    "src/app/window.cpp": """
        auto* view = new QQuickView();
        auto other = std::make_unique<QQuickWidget>(parent);
        QQuickWidget widget(parent);
        Pane::Pane(QWidget* parent) : QQuickWidget(parent) {}
        """,
    # A README's May use against what the library uses.
    "src/write/README.md": "## May use\n\n`setup/` and `ui/` of the layers.\n",
    "src/write/sync.cpp": '#include "cloud/net.h"\n',
    # An unmarked text beside a marked one.
    "src/write/names.cpp": """
        const Name names[] = {
            {Qt::ShiftModifier, "Shift", QT_TRANSLATE_NOOP("Keys", "Shift")},
        };
        """,
}

refused = [
    "src/ui/Badge.qml:2: DemoModel belongs to setup/, above ui/",
    "src/setup/more_state.cpp:1: More is registered in module moduleName(), which the check cannot read",
    "src/setup/Wrong.qml:3: ../write/Editor.qml belongs to write/, above setup/",
    "src/setup/Wrong.qml:4: loads 'Gone.qml', which is no view of src/",
    "src/setup/Wrong.qml:5: loads '../write/', which the check cannot follow",
    "src/setup/Wrong.qml:6: Editor belongs to write/, above setup/",
    "src/app/window.cpp:1:auto* view = new QQuickView();",
    "src/app/window.cpp:2:auto other = std::make_unique<QQuickWidget>(parent);",
    "src/app/window.cpp:3:QQuickWidget widget(parent);",
    "src/app/window.cpp:4:Pane::Pane(QWidget* parent) : QQuickWidget(parent) {}",
    "src/write/README.md:1: May use names ui/, which nothing in src/write/ uses",
    "src/write/README.md:1: May use leaves out cloud/, which src/write/sync.cpp uses",
    'src/write/names.cpp:2:    {Qt::ShiftModifier, "Shift", QT_TRANSLATE_NOOP("Keys", "Shift")},',
]


class CodeChecks(unittest.TestCase):
    def setUp(self):
        self.tree = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.tree)
        shutil.copytree(scripts, self.tree / "scripts")
        subprocess.run(["git", "init", "-q"], cwd=self.tree, check=True)

    def check(self, files):
        for path, text in files.items():
            (self.tree / path).parent.mkdir(parents=True, exist_ok=True)
            (self.tree / path).write_text(textwrap.dedent(text).lstrip("\n"))
        subprocess.run(["git", "add", "-A"], cwd=self.tree, check=True)
        return subprocess.run(["bash", "scripts/check-rules.sh"], cwd=self.tree, capture_output=True, text=True)

    def test_the_clean_tree_keeps_every_rule(self):
        result = self.check(clean)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_each_fault_is_refused(self):
        result = self.check(clean | faults)
        self.assertNotEqual(result.returncode, 0)
        for line in refused:
            with self.subTest(line):
                self.assertIn(line, result.stdout)
        # What is allowed stays allowed: the shared engine, and an engine handed on.
        self.assertNotIn("src/write/editor.cpp", result.stdout)
        self.assertNotIn("src/write/keys.cpp", result.stdout)


if __name__ == "__main__":
    unittest.main()
