#pragma once
// A failure of the connection itself (refused, reset, TLS, time-out). Callers map it to
// CloudAdapterError::network; its text names the socket error only, never request content.

#include <QString>

#include <exception>
#include <string>

class TransportError : public std::exception {
public:
    enum class Kind { connectionFailed, tls, timedOut, broken };

    TransportError(Kind kind, int socketError, QString description)
        : m_kind(kind), m_socketError(socketError), m_text(description.toStdString())
    {
    }

    Kind kind() const { return m_kind; }
    // QAbstractSocket::SocketError, or -1.
    int socketError() const { return m_socketError; }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    Kind m_kind;
    int m_socketError;
    std::string m_text;
};
