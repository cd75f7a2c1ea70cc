#pragma once
// Spoken announcements as QML sees them: a view posts a text and the app's announcer speaks it
// (0.2 s later, the announcer's own delay). The app sets the route once its announcer exists;
// without one a post is dropped. Main thread only.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QmlAnnouncements final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Announcements)
    QML_SINGLETON
public:
    using Route = std::function<void(const QString&)>;

    explicit QmlAnnouncements(QObject* parent = nullptr) : QObject(parent) {}

    // Where every view's posts go; none drops them.
    static void setRoute(Route route);
    Q_INVOKABLE void post(const QString& text);
};
