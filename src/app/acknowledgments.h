#pragma once
// The outside projects the app is built on and ships with, and their licence notices (the
// resource ":/ThirdPartyNotices.txt", made by scripts/make-third-party-notices.sh), for the
// About pane's Acknowledgments sheet.

#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariantList>

#include <optional>
#include <vector>

struct Acknowledgment {
    QUuid id;
    QString name;
    // Where the project lives, as host and path without a scheme; shown as plain text.
    QString url;
    QString licence;
};

// Built once per process, in display order.
const std::vector<Acknowledgment>& acknowledgmentsList();

// The notices, read once per process; none when the resource is missing or not UTF-8.
const std::optional<QString>& noticesFileText();
// The same reading, of any file (tests read broken ones).
std::optional<QString> readNoticesFile(const QString& path);

class AcknowledgmentsModel : public QObject {
    Q_OBJECT
    // One entry per project: name, url, licence.
    Q_PROPERTY(QVariantList entries READ entries CONSTANT)
    Q_PROPERTY(bool hasNotices READ hasNotices CONSTANT)
    Q_PROPERTY(QString notices READ notices CONSTANT)
public:
    explicit AcknowledgmentsModel(std::optional<QString> notices = noticesFileText(), QObject* parent = nullptr)
        : QObject(parent), m_notices(std::move(notices))
    {
    }

    QVariantList entries() const;
    bool hasNotices() const { return m_notices.has_value(); }
    QString notices() const { return m_notices.value_or(QString()); }

private:
    std::optional<QString> m_notices;
};
