#pragma once
// A stand-in for the review popup's root view, for the window's tests: the required model and the
// three signals of the real one, and a content size the test sets. Registered as
// ParlaventTest.StandInRootView, with registerTestQmlType, which other stand-in views use too.

#include <QFile>
#include <QQmlEngine>
#include <QTemporaryDir>

// Registers `qml` as ParlaventTest.<type>, once per type.
inline void registerTestQmlType(const QString& type, const QByteArray& qml)
{
    static QTemporaryDir folder;
    static QStringList registered;
    if (registered.contains(type))
        return;
    QFile file(folder.filePath(type + QStringLiteral(".qml")));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(qml);
    file.close();
    static QList<QByteArray> names;  // the registration keeps the name's characters
    names << type.toUtf8();
    qmlRegisterType(QUrl::fromLocalFile(file.fileName()), "ParlaventTest", 1, 0, names.last().constData());
    registered << type;
}

inline void registerStandInRootView()
{
    registerTestQmlType(QStringLiteral("StandInRootView"), R"(import QtQuick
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
}
