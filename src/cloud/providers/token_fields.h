#pragma once
// What custom endpoints accepted, learned at run time and shared by every own-key adapter of the
// process: the token-limit field each endpoint took after a fallback, and the endpoints that
// refused the "thinking" member. Never written to disk.

#include <QHash>
#include <QSet>
#include <QString>
#include <QUrl>

#include <mutex>
#include <optional>

class TokenFields {
public:
    static TokenFields& shared();

    // "max_tokens", "max_completion_tokens", or empty for no field.
    std::optional<QString> taken(const QUrl& endpoint) const;
    void setTaken(const QUrl& endpoint, const QString& field);
    bool thinkingRefused(const QUrl& endpoint) const;
    void refuseThinking(const QUrl& endpoint);

private:
    mutable std::mutex m_takenLock;
    QHash<QUrl, QString> m_taken;
    mutable std::mutex m_thinkingLock;
    QSet<QUrl> m_thinkingRefused;
};
