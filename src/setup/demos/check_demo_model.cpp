/*
 * Steps a fixed sample through three states kept in two flags: sentence only, card shown,
 * correction put in. showProposal, called directly or by the setup model's press signal, opens the
 * card; accept sets the fixed flag and reports the demo done; skip takes the card away. accept
 * leaves the shown flag set, so both flags together mean an accepted proposal.
 */
#include "setup/demos/check_demo_model.h"

#include "platform/hotkey_center.h"
#include "review/suggestions_view_model.h"
#include "settings/shortcut_status.h"

QString CheckDemoModel::written()
{
    return QStringLiteral("Their going to send the report tomorrow, i will forward it too you.");
}

QString CheckDemoModel::corrected()
{
    return QStringLiteral("They’re going to send the report tomorrow. I will forward it to you.");
}

Suggestion CheckDemoModel::proposal()
{
    // The range runs from 0 over the sentence's full length, so the replacement stands for the
    // whole text.
    return Suggestion{.range = {0, written().size()},
                      .original = written(),
                      .replacement = corrected(),
                      .confidence = 1.0,
                      .sourceModel = QStringLiteral("example"),
                      .category = SuggestionCategory::grammar,
                      .item = std::nullopt,
                      .label = std::nullopt,
                      .misspelt = std::nullopt};
}

QStringList CheckDemoModel::keycaps(std::optional<QKeyCombination> shortcut)
{
    return shortcut ? shortcuts::shortcutKeycaps(*shortcut) : QStringList{tr("Check")};
}

QString CheckDemoModel::keysLabel(std::optional<QKeyCombination> shortcut)
{
    return shortcut ? HotkeyCenter::displayText(*shortcut) : tr("Check");
}

QVariantMap CheckDemoModel::card() const
{
    // One whole-selection proposal, its changes marked.
    return suggestionCardMap(SuggestionRow{.id = QUuid(), .index = 0, .suggestion = proposal()}, true, 1, std::nullopt, QString(),
                             QString());
}

QStringList CheckDemoModel::keycaps() const
{
    // Without a setup model the demo shows the same "Check" as without a shortcut.
    return keycaps(setup() ? setup()->checkShortcut() : std::nullopt);
}

QString CheckDemoModel::keysLabel() const
{
    return keysLabel(setup() ? setup()->checkShortcut() : std::nullopt);
}

void CheckDemoModel::attach(SetupModel& setup)
{
    // Presses counted before this demo existed do not count.
    connect(&setup, &SetupModel::shortcutPressesChanged, this, &CheckDemoModel::showProposal);
}

void CheckDemoModel::showProposal()
{
    // An open card still waiting for its answer ignores further presses; after accept both flags
    // are set, so a press gets past this and starts over.
    if (m_shown && !m_fixed)
        return;
    m_fixed = false;
    m_shown = true;
    Q_EMIT changed();
}

void CheckDemoModel::accept()
{
    if (!m_shown || m_fixed)
        return;
    m_fixed = true;
    Q_EMIT changed();
    markDone(SetupDemo::check);
}

void CheckDemoModel::skip()
{
    if (!m_shown)
        return;
    m_shown = false;
    Q_EMIT changed();
}
