#include "app/single_instance.h"

#include "app/instance_channel.h"
#include "app/instance_socket.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>

using Claim = SingleInstance::Claim;

namespace {

// Sets an environment variable, or unsets it for an empty value, while it lives.
struct Environment {
    const char* name;
    QByteArray previous;
    bool had;
    Environment(const char* variable, const QByteArray& value)
        : name(variable), previous(qgetenv(variable)), had(qEnvironmentVariableIsSet(variable))
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~Environment()
    {
        if (had)
            qputenv(name, previous);
        else
            qunsetenv(name);
    }
};

struct stat statOf(const QString& path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path), &info);
    return info;
}

// Another user to stand in for, when the test may act for one (it runs as root).
constexpr uid_t otherUser = 65534;

int connectTo(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::min(size_t(path.size()), sizeof(address.sun_path) - 1));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    return ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 ? socket : -1;
}

// In a forked child: becomes the other user and runs `act` on the folder, reached through a
// descriptor opened before (the folders above it may be closed to that user).
int asOtherUser(const QString& folder, const std::function<int(const QByteArray&)>& act)
{
    const int descriptor = ::open(QFile::encodeName(folder), O_PATH | O_DIRECTORY);
    if (descriptor < 0 || ::setgid(otherUser) != 0 || ::setuid(otherUser) != 0)
        return -1;
    ::prctl(PR_SET_DUMPABLE, 1);  // its own /proc/self/fd, now that it is another user
    return act("/proc/self/fd/" + QByteArray::number(descriptor));
}

}  // namespace

TEST(SingleInstance, OneHolderAtATimeAndTheLockGoesWithItsHolder)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("run/parlavent.lock");
    {
        SingleInstance first(path);
        SingleInstance second(path);
        ASSERT_EQ(first.acquire(), Claim::held);
        EXPECT_EQ(first.acquire(), Claim::held);  // holding it already
        EXPECT_EQ(second.acquire(), Claim::another);
        first.release();
        EXPECT_EQ(second.acquire(), Claim::held);
    }
    // The file stays behind, as after a crash; it holds no lock, so the next process takes it.
    ASSERT_TRUE(QFile::exists(path));
    SingleInstance next(path);
    EXPECT_EQ(next.acquire(), Claim::held);
}

// A lock that cannot be taken is no instance that runs: the app starts rather than hand over.
TEST(SingleInstance, ALockThatCannotBeTakenIsNoOtherInstance)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.filePath("parlavent.lock")));  // a folder in its place
    EXPECT_EQ(SingleInstance(folder.filePath("parlavent.lock")).acquire(), Claim::unavailable);
    EXPECT_EQ(SingleInstance(QString()).acquire(), Claim::unavailable);  // no folder of the user's own
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's lock needs root to make";
    const QString path = folder.filePath("theirs.lock");
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
    ASSERT_EQ(::chown(QFile::encodeName(path), otherUser, otherUser), 0);
    EXPECT_EQ(SingleInstance(path).acquire(), Claim::unavailable);
}

// Without a session runtime folder the lock and the socket never go to the shared temporary
// folder: they go to an owner-only folder of the user's own, and one another user made, or a
// link, is refused.
TEST(SingleInstance, WithoutARuntimeFolderNothingLandsWhereOthersCanWrite)
{
    QTemporaryDir home;
    const Environment runtime("XDG_RUNTIME_DIR", {});
    const Environment cache("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
    const QString expected = home.filePath("cache/parlavent");
    EXPECT_EQ(runtimeFolder(), expected);
    EXPECT_EQ(QFileInfo(SingleInstance::defaultLockPath()).absolutePath(), expected);
    EXPECT_EQ(QFileInfo(instanceSocketPath()).absolutePath(), expected);
    EXPECT_EQ(statOf(expected).st_mode & 0777, 0700u);

    // A session folder that others may write in, as /tmp, is passed over too.
    QTemporaryDir shared;
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()), 01777), 0);
    const Environment sharedSession("XDG_RUNTIME_DIR", shared.path().toUtf8());
    EXPECT_EQ(runtimeFolder(), expected);

    ASSERT_TRUE(QDir(expected).removeRecursively());
    ASSERT_TRUE(QFile::link(home.path(), expected));
    EXPECT_EQ(runtimeFolder(), QString());
    EXPECT_EQ(runtimeFilePath("parlavent.lock"), QString());
    ASSERT_TRUE(QFile::remove(expected));
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's folder needs root to make";
    ASSERT_TRUE(QDir().mkpath(expected));
    ASSERT_EQ(::chown(QFile::encodeName(expected), otherUser, otherUser), 0);
    EXPECT_EQ(runtimeFolder(), QString());
}

// Each end of the instance socket asks the kernel who is at the other end: a socket another user
// listens on hears nothing, and a connection of another user is not this user's.
TEST(InstanceSocket, ThePeerMustBeThisUser)
{
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    EXPECT_TRUE(peerIsThisUser(ends[0]));
    ::close(ends[0]);
    ::close(ends[1]);
    EXPECT_FALSE(peerIsThisUser(-1));
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's socket needs root to make";

    // Another user listens where the instance's socket would be, and reports what it heard.
    QTemporaryDir folder;
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()), 0777), 0);
    const QString path = folder.filePath("parlavent.socket");
    int ready[2];
    int heard[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(heard), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const int listening = asOtherUser(folder.path(), [](const QByteArray& at) {
            const int socket = listenForLaterInstances(QFile::decodeName(at + "/parlavent.socket"));
            ::chmod(at + "/parlavent.socket", 0777);
            return socket;
        });
        [[maybe_unused]] ssize_t n = ::write(ready[1], listening >= 0 ? "r" : "x", 1);
        const int connection = ::accept(listening, nullptr, nullptr);
        char count = 0;
        char byte;
        while (::read(connection, &byte, 1) == 1)
            ++count;
        n = ::write(heard[1], &count, 1);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'r');
    EXPECT_FALSE(InstanceChannel(path).send(InstanceRequest{InstanceRequest::Kind::reopen, {}}, 60'000));
    char count = -1;
    ASSERT_EQ(::read(heard[0], &count, 1), 1);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(count, 0);

    // The same user's connection is taken, another user's is not.
    const int listening = listenForLaterInstances(folder.filePath("open.socket"));
    ASSERT_GE(listening, 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.filePath("open.socket")), 0777), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        const int connected = asOtherUser(folder.path(), [](const QByteArray& at) { return connectTo(at + "/open.socket"); });
        ::_exit(connected >= 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(other, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const int theirs = ::accept(listening, nullptr, nullptr);
    EXPECT_FALSE(peerIsThisUser(theirs));
    const int own = connectTo(QFile::encodeName(folder.filePath("open.socket")));
    const int ours = ::accept(listening, nullptr, nullptr);
    EXPECT_TRUE(peerIsThisUser(ours));
    for (const int fd : {theirs, ours, own, listening, ready[0], ready[1], heard[0], heard[1]})
        ::close(fd);
}
