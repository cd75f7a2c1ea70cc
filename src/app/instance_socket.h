#pragma once
// The running instance's local socket, opened by the launcher before the rest of the app loads
// and taken over by the app's instance channel.

#include <QString>

class QLocalServer;
class QObject;

QString instanceSocketPath();
// Listens on the path; only this user may connect. None when it cannot listen.
QLocalServer* listenForLaterInstances(const QString& path, QObject* parent = nullptr);
