#pragma once
// A stand-in for the review popup's root view, for the window's tests: the required model and the
// three signals of the real one, and a content size the test sets. Registered as
// ParlaventTest.StandInRootView.

#include <QFile>
#include <QQmlEngine>
#include <QTemporaryDir>

inline void registerStandInRootView()
{
    static QTemporaryDir folder;
    static bool registered = false;
    if (registered)
        return;
    QFile file(folder.filePath(QStringLiteral("StandInRootView.qml")));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(R"(import QtQuick
Item {
    required property var model
    property real contentWidth: 200
    property real contentHeight: 40
    signal returnToField()
    signal closeRequested()
    signal changeSource()
    implicitWidth: contentWidth
    implicitHeight: contentHeight
    Text { text: "card" }
}
)");
    file.close();
    qmlRegisterType(QUrl::fromLocalFile(file.fileName()), "ParlaventTest", 1, 0, "StandInRootView");
    registered = true;
}
