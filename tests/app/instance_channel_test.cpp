/*
 * Checks how a later launch of the app passes its request to the one already running. Command-line
 * arguments become an InstanceRequest, which travels over a local socket as one line of text and
 * comes out of the running channel as a requested signal. Both ends live in one thread here, so
 * the tests connect to the signal first, send, and then run the event loop until the request
 * arrives.
 */
#include "app/instance_channel.h"

#include "app/instance_socket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using RequestKind = InstanceRequest::Kind;

namespace {
// Runs the event loop until a request arrives or about two seconds pass. It does not fail on a
// timeout, so callers must assert the size before they read received[0].
void waitForARequest(const std::vector<InstanceRequest>& received)
{
    QElapsedTimer timer;
    timer.start();
    while (received.empty() && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}
}  // namespace

TEST(InstanceRequest, CommandLinesAndMessages)
{
    EXPECT_EQ(InstanceRequest::fromArguments({"parlavent"}), (InstanceRequest{RequestKind::reopen, {}}));
    EXPECT_EQ(InstanceRequest::fromArguments({"parlavent", "parlavent://signed-in"}),
              (InstanceRequest{RequestKind::openUrl, "parlavent://signed-in"}));
    EXPECT_EQ(InstanceRequest::fromArguments({"parlavent", "--pronounce-selection"}),
              (InstanceRequest{RequestKind::service, "pronounce"}));
    EXPECT_EQ(InstanceRequest::fromArguments({"parlavent", "/some/file"}), (InstanceRequest{RequestKind::reopen, {}}));

    for (const auto& request :
         {InstanceRequest{RequestKind::reopen, {}}, InstanceRequest{RequestKind::openUrl, "parlavent://signed-in"},
          InstanceRequest{RequestKind::service, "translate"}}) {
        QByteArray line = request.encode();
        ASSERT_TRUE(line.endsWith('\n'));
        line.chop(1);
        EXPECT_EQ(InstanceRequest::decode(line), request);
    }
    // A known first word is not enough: open needs a URL, service a name it knows, and reopen
    // takes nothing more.
    for (const QByteArray& junk : {QByteArray("open "), QByteArray("service rm -rf"), QByteArray("reopen now"), QByteArray("")})
        EXPECT_EQ(InstanceRequest::decode(junk), std::nullopt) << junk.constData();
}

TEST(InstanceChannel, HandsARequestToTheRunningInstanceAndDropsJunk)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("parlavent.socket");
    InstanceChannel running(path);
    ASSERT_TRUE(running.listen());
    std::vector<InstanceRequest> received;
    QObject::connect(&running, &InstanceChannel::requested, [&](const InstanceRequest& request) { received.push_back(request); });

    QLocalSocket junk;
    junk.connectToServer(path);
    ASSERT_TRUE(junk.waitForConnected(1000));
    // Two bad lines, one without a URL and one of 5,000 characters, go out ahead of the real
    // request.
    junk.write("open \n" + QByteArray(5000, 'x') + "\n");
    junk.flush();

    InstanceChannel newcomer(path);
    EXPECT_TRUE(newcomer.send({RequestKind::openUrl, "parlavent://signed-in"}));
    waitForARequest(received);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], (InstanceRequest{RequestKind::openUrl, "parlavent://signed-in"}));
}

TEST(InstanceChannel, SendingWithNoOneListeningGivesUp)
{
    QTemporaryDir folder;
    InstanceChannel newcomer(folder.filePath("parlavent.socket"));
    EXPECT_FALSE(newcomer.send({RequestKind::reopen, {}}, 200));
}

// The launcher listens before the app loads; a request sent in between waits on the socket and
// reaches the channel that takes the socket over. Only the user may connect.
TEST(InstanceChannel, TakesOverASocketWithARequestWaiting)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("parlavent.socket");
    const int listening = listenForLaterInstances(path);
    ASSERT_GE(listening, 0);
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    // The sending channel is gone by the end of this statement, before the running one exists, so
    // the request must outlive its sender in the socket's queue.
    EXPECT_TRUE(InstanceChannel(path).send({RequestKind::service, "pronounce"}, 1000));

    InstanceChannel running(path);
    std::vector<InstanceRequest> received;
    QObject::connect(&running, &InstanceChannel::requested, [&](const InstanceRequest& request) { received.push_back(request); });
    // The signal is connected before adopt, so a request delivered while the channel takes over
    // the socket would still be counted.
    ASSERT_TRUE(running.adopt(listening));
    waitForARequest(received);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], (InstanceRequest{RequestKind::service, "pronounce"}));
}
