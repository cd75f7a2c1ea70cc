#pragma once
// The running instance listens on a local socket of the user's runtime folder; a later process
// (started for "parlavent://signed-in", a desktop action, or a plain relaunch from the menu)
// hands its request over and ends. Messages are single short lines; anything else is dropped.

#include <QObject>
#include <QString>

#include <optional>

class QLocalServer;

// One request handed from a new process to the running one.
struct InstanceRequest {
    enum class Kind { reopen, openUrl, service };
    Kind kind = Kind::reopen;
    QString argument;  // the URL, or the service's name ("translate", "pronounce")

    QByteArray encode() const;
    // None for anything that is not exactly one known request.
    static std::optional<InstanceRequest> decode(const QByteArray& line);
    // The request of a command line: a "parlavent:" URL, --translate-selection,
    // --pronounce-selection, or a plain launch (reopen).
    static InstanceRequest fromArguments(const QStringList& arguments);
    friend bool operator==(const InstanceRequest&, const InstanceRequest&) = default;
};

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(QString socketPath = defaultSocketPath(), QObject* parent = nullptr);
    ~InstanceChannel() override;

    static QString defaultSocketPath();
    static constexpr qsizetype maxMessageSize = 4096;

    // The running instance: starts listening (only this user may connect).
    bool listen();
    // Takes over a socket already listening (the launcher's), with its pending connections.
    bool adopt(int listening);
    void close();
    // A new process: hands the request to the running instance, waiting at most `timeoutMs`
    // (the running one may still be starting). Returns whether it was delivered.
    bool send(const InstanceRequest& request, int timeoutMs = 3000) const;

Q_SIGNALS:
    void requested(const InstanceRequest& request);

private:
    void acceptPending();

    QString m_socketPath;
    QLocalServer* m_server = nullptr;
};
