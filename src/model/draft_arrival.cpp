#include "model/draft_arrival.h"

#include <QCoreApplication>

QString excludedArrivalMessage(const std::optional<QString>& appName)
{
    if (!appName)
        return QCoreApplication::translate("DraftArrival", "Parlavent never reads password fields.");
    return QCoreApplication::translate("DraftArrival", "Parlavent never reads %1.").arg(*appName);
}
