/*
 * Opens the Unix stream socket on which later processes reach the running one, and tells whose
 * process is at the other end of a connection. The steps of listenForLaterInstances depend on
 * their order: a leftover file would make bind fail, and the rights are narrowed before listen
 * lets anyone connect. The caller owns the descriptor returned.
 */
#include "app/instance_socket.h"

#include "app/single_instance.h"
#include "common/logging.h"

#include <QFile>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

PARLAVENT_LOGGER(lcInstanceSocket, "InstanceChannel")

QString instanceSocketPath()
{
    return runtimeFilePath(QStringLiteral("parlavent.socket"));
}

int listenForLaterInstances(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.isEmpty()) {
        qCWarning(lcInstanceSocket) << "listen: no folder of this user's own for the socket";
        return -1;
    }
    // One byte must stay free for the ending zero, which the zeroed address supplies: where
    // sun_path holds 108 bytes, a path of 107 fits and one of 108 is refused.
    if (size_t(name.size()) >= sizeof(address.sun_path)) {
        qCWarning(lcInstanceSocket) << "listen: the socket's path is too long";
        return -1;
    }
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // SOCK_CLOEXEC keeps the descriptor out of any program this process executes.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        qCWarning(lcInstanceSocket) << "listen: no socket, errno" << errno;
        return -1;
    }
    // The lock is ours, so a socket file left here belongs to a process that has ended.
    ::unlink(name.constData());
    // Only this user may connect: the file loses every other right before anyone can.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
        || ::chmod(name.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        qCWarning(lcInstanceSocket) << "listen: failed, errno" << errno;
        ::close(fd);
        return -1;
    }
    qCInfo(lcInstanceSocket) << "listen: ready";
    return fd;
}

bool peerIsThisUser(int socket)
{
    ucred peer{};
    socklen_t size = sizeof(peer);
    // Any failure, a negative descriptor included, reads as another user.
    return socket >= 0 && ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer)
        && peer.uid == ::geteuid();
}
