import QtQml
import Parlavent

// The selection pill as the demos show it: the pill's own view, doing nothing.
SelectionPillView {
    pill: QtObject {
        readonly property bool canAsk: true
        readonly property bool canRewrite: false
        readonly property bool speaking: false
        readonly property bool busy: false
        function ask() {}
        function rewrite() {}
        function translate() {}
        function speak() {}
        function showMenu() {}
    }
}
