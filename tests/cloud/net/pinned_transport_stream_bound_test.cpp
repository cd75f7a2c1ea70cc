// Against a peer that streams without end as fast as it can, the pinned transport holds no more
// than its cap and a small margin: the socket never reads ahead of what the cap has counted.
#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/pinned_transport.h"
#include "support/cloud/providers/line_stream_helpers.h"
#include "support/common/run_task.h"

#include <QFile>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

// Answers one request with a head and then lines for as long as the client reads them, counting
// the bytes the client took in (its socket's buffer in the kernel included).
class EndlessStream {
public:
    EndlessStream()
    {
        m_listening = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (::bind(m_listening, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(m_listening, 1) != 0
            || ::getsockname(m_listening, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~EndlessStream()
    {
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listening);
    }
    quint16 port() const { return m_port; }
    // Once the client has gone.
    qint64 written()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_written;
    }

private:
    void serve()
    {
        const int client = ::accept(m_listening, nullptr, nullptr);
        // Its own buffer kept small, so that what was written is near what the client took.
        const int small = 65'536;
        ::setsockopt(client, SOL_SOCKET, SO_SNDBUF, &small, sizeof(small));
        QByteArray request;
        char buffer[4096];
        while (!request.contains("\r\n\r\n")) {
            const ssize_t n = ::read(client, buffer, sizeof(buffer));
            if (n <= 0)
                break;
            request.append(buffer, n);
        }
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n";
        QByteArray lines;
        while (lines.size() < 65'536)
            lines += "data: the stream goes on and on\n";
        for (QByteArray block = head + lines;; block = lines) {
            const ssize_t n = ::send(client, block.constData(), size_t(block.size()), MSG_NOSIGNAL);
            if (n <= 0)
                break;
            m_written += n;
        }
        ::close(client);
    }

    int m_listening = -1;
    quint16 m_port = 0;
    qint64 m_written = 0;
    std::thread m_thread;
};

PinnedTransport plainTransport()
{
    PinnedTransport transport;
    transport.clock = &Clock::system();
    transport.resolve = [](const QString&) { return QStringList{"127.0.0.1"}; };
    transport.proxied = [](const QUrl&) { return false; };
    transport.allowsPrivate = true;
    return transport;
}

HttpRequest endless(const EndlessStream& server)
{
    HttpRequest request{QUrl(QStringLiteral("http://localhost:%1/v1/chat/completions").arg(server.port()))};
    request.timeoutInterval = 600;
    return request;
}

// The kernel's buffers of the connection, both ends, on top of what the transport holds.
qint64 heldByTheKernel()
{
    qint64 largest = 0;
    for (const char* path : {"/proc/sys/net/ipv4/tcp_rmem", "/proc/sys/net/ipv4/tcp_wmem"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            largest += QByteArray(file.readLine()).simplified().split(' ').value(2).toLongLong();
    }
    return largest;
}

}  // namespace

TEST(PinnedTransportBound, AnEndlessFastStreamIsCutWithinTheCapAndASmallMargin)
{
    const qint64 margin = 1024 * 1024 + heldByTheKernel();
    for (const bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed" : "whole");
        EndlessStream server;
        ASSERT_NE(server.port(), 0);
        try {
            if (streamed) {
                auto reply = runTask(plainTransport().bytes(endless(server)));
                runTask(collectLines(std::move(reply.lines)));
            } else {
                runTask(plainTransport().data(endless(server)));
            }
            ADD_FAILURE() << "the stream was taken whole";
        } catch (const CloudAdapterError& error) {
            EXPECT_EQ(error.kind(), CloudAdapterError::Kind::network);
        }
        EXPECT_LE(server.written(), PinnedTransport::sizeCap + margin);
    }
}
