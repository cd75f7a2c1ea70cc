#pragma once
// The "updated" note: remembers which version ran last, decides once per launch whether this
// launch follows an update, and holds the version to announce until the user acknowledges it.

#include <QObject>
#include <QString>

#include <optional>

class Defaults;

class UpdatedNotice : public QObject {
    Q_OBJECT
public:
    // Reads the pending note from "updatedTo"; writes nothing.
    explicit UpdatedNotice(Defaults& defaults, QObject* parent = nullptr);

    // The version the user was updated to and has not acknowledged, or none.
    const std::optional<QString>& version() const { return m_version; }

    // Called once per launch, before the status item shows. `fresh`: a first launch or a
    // device reset in this launch. An empty version skips everything.
    void record(const QString& version, bool fresh);
    void dismiss();

Q_SIGNALS:
    void versionChanged();

private:
    void setVersion(const std::optional<QString>& version);

    Defaults& m_defaults;
    std::optional<QString> m_version;
};

// Compares versions as numbers where both have digits ("1.10" after "1.9"): runs of decimal
// digits by value, other characters one by one; a prefix is the older. Returns <0, 0 or >0.
int compareVersions(const QString& a, const QString& b);
