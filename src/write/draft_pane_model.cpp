/*
 * Derives the bottom bar's state from the open editor model each time it is asked, so the bar
 * cannot drift from the draft. The editor's change signal is passed on as this model's own, which
 * makes bound views read the values again. Getters fall back to empty or false values while no
 * draft is open, and the actions test their own conditions before they reach the editor. Only the
 * copy confirmation is state kept here, and a timed task takes it back.
 */
#include "write/draft_pane_model.h"

#include "common/clock.h"
#include "common/logging.h"
#include "write/write_view_texts.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

PARLAVENT_LOGGER(lcDraftPane, "DraftPane")

DraftPaneModel::DraftPaneModel(Clock& clock, Copy copy, QObject* parent)
    : QObject(parent), m_clock(clock), m_copy(std::move(copy)), m_copies(lcDraftPane)
{
    // Calling an empty function would throw, so a caller that passes none gets a plain-text copy.
    if (!m_copy)
        m_copy = [](const QString& text, const DraftImages&) {
            QGuiApplication::clipboard()->setText(Draft::removingImageLines(text));
        };
}

void DraftPaneModel::setDraft(ManualInputViewModel* draft)
{
    if (draft == m_draft)
        return;
    // The old editor is let go first; otherwise its later edits would still be announced as
    // changes of the new draft.
    QObject::disconnect(m_draftChanged);
    m_draft = draft;
    if (draft)
        m_draftChanged = connect(draft, &ManualInputViewModel::changed, this, &DraftPaneModel::changed);
    Q_EMIT changed();
}

ManualInputViewModel::Count DraftPaneModel::count() const
{
    return m_draft ? m_draft->count() : ManualInputViewModel::Count{};
}

bool DraftPaneModel::hasText() const
{
    return m_draft && m_draft->textLength() > 0;
}

bool DraftPaneModel::canCheck() const
{
    return m_draft && m_draft->textToCheckHoldsWords();
}

bool DraftPaneModel::busy() const
{
    return m_draft && m_draft->displayState().isLoading();
}

QString DraftPaneModel::checkTitle() const
{
    return write_texts::checkTitle(m_draft && m_draft->hasUsableSelection());
}

QString DraftPaneModel::checkHelp() const
{
    return write_texts::checkHelp(m_draft && m_draft->hasUsableSelection());
}

QString DraftPaneModel::lengthHint() const
{
    if (!m_draft)
        return {};
    return write_texts::lengthHint(m_draft->rangeToCheck().length, count().limit, m_draft->hasUsableSelection());
}

QString DraftPaneModel::lengthHintLabel() const
{
    return m_draft ? write_texts::lengthHintLabel(m_draft->rangeToCheck().length, count().limit) : QString();
}

bool DraftPaneModel::isOverLimit() const
{
    return m_draft && count().isOverLimit;
}

QString DraftPaneModel::overLimitLine() const
{
    return write_texts::overLimitLine(count().limit);
}

int DraftPaneModel::checkFirstLength() const
{
    return m_draft && isOverLimit() ? int(m_draft->firstCheckLength()) : 0;
}

QString DraftPaneModel::checkFirstTitle() const
{
    return write_texts::checkFirstTitle(checkFirstLength());
}

QString DraftPaneModel::selectLessText() const
{
    return write_texts::selectLessText(m_draft && m_draft->hasUsableSelection());
}

void DraftPaneModel::check()
{
    if (!canCheck() || busy() || isOverLimit())
        return;
    m_draft->runCheck();
}

// The range starts at the selection but is bounded by the end of the whole draft: with a selection
// at 100, a length of 500 and a text of 400 units, the check covers 300 units from 100. Nothing
// runs when no units are left.
void DraftPaneModel::checkFirst(int length)
{
    if (!m_draft || busy() || length <= 0)
        return;
    const qint64 start = m_draft->hasUsableSelection() ? m_draft->selection().location : 0;
    const qint64 end = std::min<qint64>(start + length, m_draft->textLength());
    if (end > start)
        m_draft->runCheck(Markdown::Range{start, end - start});
}

void DraftPaneModel::copy()
{
    if (!m_draft)
        return;
    m_copy(m_draft->text(), m_draft->images());
    setCopied(true);
    m_copies.start([this](std::stop_token token) { return resetCopied(token); });
}

QCoro::Task<> DraftPaneModel::resetCopied(std::stop_token token)
{
    co_await m_clock.sleep(copiedTime, token);
    // A stopped wait must not clear the flag, which may by then belong to a newer copy.
    if (token.stop_requested())
        co_return;
    setCopied(false);
}

void DraftPaneModel::setCopied(bool copied)
{
    if (copied == m_copied)
        return;
    m_copied = copied;
    Q_EMIT copiedChanged();
}
