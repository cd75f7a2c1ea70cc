/*
 * Turns the menu bar model's state into the strings, flags and lists that the tray's QML binds to,
 * and passes presses back to the controller. Almost every getter computes its answer from the
 * model on each read, so nothing here can go stale, but QML reads again only after changed(). The
 * constructor forwards that signal from the model, and the set of owned apps, the one piece of
 * state kept here, raises it itself. Optional values are flattened to an empty string or zero,
 * with a separate flag where the difference matters.
 */
#include "app/tray_view_model.h"

#include "app/app_updater.h"
#include "app/feedback_link.h"
#include "app/menu_bar_controller.h"
#include "app/updated_notice.h"
#include "inline/inline_settings.h"
#include "platform/hotkey_center.h"
#include "review/update_required.h"
#include "settings/hotkey_status.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QVariantMap>

namespace {
// The order of this table is the order of the entries in otherApps(), whatever order the keyboard
// row has.
constexpr std::pair<OtherApps::App, TrayTile> otherAppTiles[] = {
    {OtherApps::App::extension, TrayTile::otherExtension},
    {OtherApps::App::web, TrayTile::otherWeb},
    {OtherApps::App::all, TrayTile::otherAll},
};
}  // namespace

QString trayClockTime(const QTime& time, const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // The separator before the seconds goes with them, so "HH:mm:ss" becomes "HH:mm" and "h:mm:ss
    // AP" becomes "h:mm AP". Removing only the letters would leave a dangling colon or dot.
    static const QRegularExpression seconds(QStringLiteral("[.:]?s+"));
    format.remove(seconds);
    return locale.toString(time, format);
}

QString trayToggleValue(bool isOn, const QString& detail)
{
    // The detail is ignored while the toggle is off, so a caller may pass it unconditionally.
    if (!isOn)
        return QCoreApplication::translate("TrayViewModel", "Off");
    return detail.isEmpty() ? QCoreApplication::translate("TrayViewModel", "On") : detail;
}

QString trayShortcutHelp(const QString& title, const std::optional<QString>& keys, bool hasProblem)
{
    // Missing keys and an empty key text both give the bare title, so a separator never ends the
    // text.
    if (hasProblem || !keys || keys->isEmpty())
        return title;
    return title + QStringLiteral(" \u00B7 ") + *keys;
}

// Keeps references to the controller and its model without owning them, so both must outlive this
// object.
TrayViewModel::TrayViewModel(MenuBarController& controller, QObject* parent)
    : QObject(parent), m_controller(controller), m_model(controller.model())
{
    connect(&m_model, &MenuBarModel::changed, this, &TrayViewModel::changed);
}

bool TrayViewModel::outdated() const
{
    return m_model.inputs().updateRequired.isOutdated();
}

bool TrayViewModel::setupUnfinished() const
{
    return m_model.setupUnfinished();
}

// Counts the finished steps of the checklist; the views set it against setupTotal(), which is
// fixed at 4.
int TrayViewModel::setupDone() const
{
    return gettingStartedDoneCount(m_model.checklist());
}

bool TrayViewModel::showsShortcutBand() const
{
    return m_model.shortcutProblemKeys().has_value();
}

// Empty exactly when showsShortcutBand() is false, since both test the same optional.
QString TrayViewModel::shortcutBandTitle() const
{
    const auto keys = m_model.shortcutProblemKeys();
    return keys ? tr("%1 isn’t reaching Parlavent…").arg(*keys) : QString();
}

bool TrayViewModel::updateAvailable() const
{
    return m_model.inputs().updater.updateAvailable();
}

QString TrayViewModel::updateDetail() const
{
    return m_model.inputs().updater.availableVersion().value_or(QString());
}

bool TrayViewModel::showsUpdatedRow() const
{
    return m_model.showsUpdatedRow();
}

QString TrayViewModel::updatedVersion() const
{
    return m_model.inputs().updatedNotice.version().value_or(QString());
}

bool TrayViewModel::sourcesKnown() const
{
    return m_model.sources().has_value();
}

QString TrayViewModel::sourceTitle() const
{
    return m_model.sourceLine().title;
}

QString TrayViewModel::sourceDetail() const
{
    return m_model.sourceLine().detail.value_or(QString());
}

// False while the sources are still unknown or hold no cloud entry, so a sign-in request appears
// only once the model has reported the need.
bool TrayViewModel::needsSignIn() const
{
    const auto& sources = m_model.sources();
    return sources && sources->cloud && sources->cloud->needsSignIn;
}

bool TrayViewModel::hasUsedShare() const
{
    return m_model.usedShare().has_value();
}

// Zero also stands for "not known"; hasUsedShare() tells that apart from a share that is really
// zero.
double TrayViewModel::usedShare() const
{
    return m_model.usedShare().value_or(0.0);
}

QString TrayViewModel::mascotMood() const
{
    return m_model.oneShot().value_or(m_model.restingMood()).name();
}

// Makes the same choice as mascotMood(), one-shot before resting, so the name and the count always
// describe the same mood.
int TrayViewModel::mascotNodCount() const
{
    return m_model.oneShot().value_or(m_model.restingMood()).count;
}

bool TrayViewModel::autoCheckOn() const
{
    return m_model.inputs().inlineSettings.isOn();
}

// Empty while on, which trayToggleValue() turns into "On".
QString TrayViewModel::autoCheckDetail() const
{
    return autoCheckOn() ? QString() : tr("Off");
}

// Judged against the model's own clock rather than the system time, and shared by the title,
// detail and lit state so that they agree on whether a pause is running.
std::optional<QDateTime> TrayViewModel::pauseEnd() const
{
    return m_model.inputs().inlineSettings.pauseEnd(m_model.now());
}

QString TrayViewModel::pauseTitle() const
{
    return pauseEnd() ? tr("Paused") : tr("Pause");
}

QString TrayViewModel::pauseDetail() const
{
    const auto end = pauseEnd();
    if (!end)
        return tr("1 hour");
    // The end is converted to local time before its date is dropped: an end at 19:05 UTC reads
    // "Until 21:05" on a machine two hours ahead.
    return tr("Until %1").arg(trayClockTime(end->toLocalTime().time(), QLocale()));
}

// A running pause is not lit while the toggle is disabled, though its title and detail still
// describe the pause.
bool TrayViewModel::pauseLit() const
{
    return pauseEnd().has_value() && pauseEnabled();
}

bool TrayViewModel::pauseEnabled() const
{
    return m_model.inputs().inlineSettings.needsAssistant();
}

bool TrayViewModel::canCheck() const
{
    return m_model.canCheck();
}

// The same condition as showsShortcutBand(), so the ring and the band appear and vanish together.
bool TrayViewModel::checkRinged() const
{
    return m_model.shortcutProblemKeys().has_value();
}

// Looks up the keys and any problem under the same shortcut name; a name without keys, or one
// listed among the problems, yields the title alone.
QString TrayViewModel::shortcutHelp(const QString& name, const QString& title) const
{
    const auto& shortcuts = m_model.inputs().shortcuts;
    const auto keys = shortcuts.shortcut(name);
    return trayShortcutHelp(title, keys ? std::optional(HotkeyCenter::displayText(*keys)) : std::nullopt,
                            m_model.inputs().hotkeyStatus.problems().contains(name));
}

QString TrayViewModel::checkHelp() const
{
    return shortcutHelp(ShortcutName::readSelection, tr("Check Selection"));
}

QString TrayViewModel::translateHelp() const
{
    return shortcutHelp(ShortcutName::translateSelection, tr("Translate Selection"));
}

QString TrayViewModel::pronounceHelp() const
{
    return shortcutHelp(ShortcutName::pronounceSelection, tr("Pronounce Selection"));
}

QVariantList TrayViewModel::otherApps() const
{
    // The card shows the apps the keyboard rows hold (no store page, no browser extension entry).
    std::vector<TrayTile> shown;
    // The row is recognised by its otherAll tile. Without such a row `shown` stays empty and so
    // does the result.
    for (const auto& row : m_model.rows())
        if (std::find(row.begin(), row.end(), TrayTile::otherAll) != row.end())
            shown = row;
    QVariantList apps;
    // A row of otherWeb and otherAll yields two entries, web first, and the extension is skipped.
    for (const auto& [app, tile] : otherAppTiles) {
        if (std::find(shown.begin(), shown.end(), tile) == shown.end())
            continue;
        const bool owned = m_owned.contains(app);
        // These keys are the names QML reads, and "tile" holds the raw value that act() accepts
        // back.
        apps.append(QVariantMap{
            {QStringLiteral("tile"), tray::rawValue(tile)},
            {QStringLiteral("kind"), OtherApps::kindName(app)},
            {QStringLiteral("title"), OtherApps::title(app)},
            {QStringLiteral("shortTitle"), OtherApps::shortTitle(app)},
            {QStringLiteral("label"), OtherApps::labelOf(app, owned)},
            {QStringLiteral("action"), OtherApps::action(app)},
            {QStringLiteral("owned"), owned},
        });
    }
    return apps;
}

void TrayViewModel::setOwnedApps(const QSet<OtherApps::App>& owned)
{
    // An unchanged set raises no signal, which spares every bound property a needless re-read.
    if (owned == m_owned)
        return;
    m_owned = owned;
    Q_EMIT changed();
}

bool TrayViewModel::showsFeedback() const
{
    return m_model.inputs().feedback.isConfigured();
}

QString TrayViewModel::focused() const
{
    const auto tile = m_model.focused();
    return tile ? tray::rawValue(*tile) : QString();
}

void TrayViewModel::act(const QString& tile)
{
    // Text that is no tile's exact raw value is dropped without reaching the controller.
    if (const auto pressed = tray::tileFromRawValue(tile))
        m_controller.act(*pressed);
}
