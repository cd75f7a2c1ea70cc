/*
 * Holds one process-wide route, created on first use, and drops empty texts before they reach it.
 */
#include "ui/qml_announcements.h"

namespace {
QmlAnnouncements::Route& route()
{
    static QmlAnnouncements::Route shared;
    return shared;
}
}  // namespace

void QmlAnnouncements::setRoute(Route to)
{
    route() = std::move(to);
}

void QmlAnnouncements::post(const QString& text)
{
    if (route() && !text.isEmpty())
        route()(text);
}
