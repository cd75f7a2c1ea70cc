#include "app/instance_socket.h"

#include "app/single_instance.h"
#include "common/logging.h"

#include <QLocalServer>

PARLAVENT_LOGGER(lcInstanceSocket, "InstanceChannel")

QString instanceSocketPath()
{
    return runtimeFilePath(QStringLiteral("parlavent.socket"));
}

QLocalServer* listenForLaterInstances(const QString& path, QObject* parent)
{
    auto* server = new QLocalServer(parent);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket file left here belongs to a process that has ended.
    QLocalServer::removeServer(path);
    if (!server->listen(path)) {
        qCWarning(lcInstanceSocket) << "listen: failed:" << server->errorString();
        delete server;
        return nullptr;
    }
    qCInfo(lcInstanceSocket) << "listen: ready";
    return server;
}
