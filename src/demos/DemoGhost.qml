import QtQuick
import Parlavent

// The words a prediction offers after the caret.
DemoLine {
    color: Colors.teal
    opacity: 0.6
}
