#pragma once
// The running instance's local socket. The launcher opens it before the rest of the app loads
// (without Qt Network, which the idle app does not map); the app's instance channel takes it over.

#include <QString>

QString instanceSocketPath();
// Listens on the path; only this user may connect. Returns the listening socket, or -1 when it
// cannot listen.
int listenForLaterInstances(const QString& path);
// Whether the process at the other end of the connected local socket runs as this user (the
// kernel's word, SO_PEERCRED): both ends ask before they trust a message or send one.
bool peerIsThisUser(int socket);
