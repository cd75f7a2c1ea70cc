/*
 * Decides at launch whether there is an update to announce, by comparing the running version with
 * the one stored at the previous launch. `record` makes that decision, `dismiss` clears it, and
 * both go through `setVersion`, which keeps the member and the stored note equal. A pending note
 * therefore survives a restart.
 */
#include "app/updated_notice.h"

#include "platform/settings_keys.h"

UpdatedNotice::UpdatedNotice(Defaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_version(defaults.stored(SettingKeys::updatedTo))
{
}

void UpdatedNotice::setVersion(const std::optional<QString>& version)
{
    if (version == m_version)
        return;
    m_version = version;
    // Listeners run before the note is stored: they should read `version`, not the defaults.
    Q_EMIT versionChanged();
    if (m_version)
        m_defaults.write(SettingKeys::updatedTo, *m_version);
    else
        m_defaults.remove(SettingKeys::updatedTo);
}

void UpdatedNotice::dismiss()
{
    setVersion(std::nullopt);
}

void UpdatedNotice::record(const QString& version, bool fresh)
{
    if (version.isEmpty())
        return;
    // Read before the write below, or the version would be compared with itself.
    const auto previous = m_defaults.stored(SettingKeys::lastRunVersion);
    m_defaults.write(SettingKeys::lastRunVersion, version);
    if (fresh) {
        setVersion(std::nullopt);
    } else if (!previous) {
        // An earlier launch that left no version counts as an older one.
        setVersion(version);
    } else {
        const int order = compareVersions(version, *previous);
        // An equal version changes nothing, so a note not yet dismissed stays.
        if (order > 0)
            setVersion(version);
        else if (order < 0)
            setVersion(std::nullopt);
    }
}

int compareVersions(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        // `isDigit` also accepts digits of other scripts, which the scans below do not step over;
        // without the ASCII test the loop would never advance.
        if (a[i].isDigit() && b[j].isDigit() && a[i].unicode() < 128 && b[j].unicode() < 128) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a[endA].unicode() >= '0' && a[endA].unicode() <= '9')
                ++endA;
            while (endB < b.size() && b[endB].unicode() >= '0' && b[endB].unicode() <= '9')
                ++endB;
            // Compare by value without overflow: skip leading zeros, then longer is larger.
            QStringView digitsA = QStringView(a).sliced(i, endA - i);
            QStringView digitsB = QStringView(b).sliced(j, endB - j);
            while (digitsA.size() > 1 && digitsA.front() == u'0')
                digitsA = digitsA.sliced(1);
            while (digitsB.size() > 1 && digitsB.front() == u'0')
                digitsB = digitsB.sliced(1);
            // For "1.10" and "1.9" the last runs are "10" and "9": two digits against one, so the
            // first is newer.
            if (digitsA.size() != digitsB.size())
                return digitsA.size() < digitsB.size() ? -1 : 1;
            if (const int order = digitsA.compare(digitsB); order != 0)
                return order < 0 ? -1 : 1;
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j])
            return a[i].unicode() < b[j].unicode() ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}
