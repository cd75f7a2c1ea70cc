/*
 * Builds a sample issue from four fixed pieces of text and keeps it in m_card while the card is
 * open. openCard fills it, accept and closeCard empty it, and only accept sets the fixed flag and
 * reports the demo done.
 */
#include "setup/demos/underlines_demo_model.h"

QString UnderlinesDemoModel::before()
{
    return QStringLiteral("Thanks for the update. I’ll send it ");
}

QString UnderlinesDemoModel::word()
{
    return QStringLiteral("tommorow");
}

QString UnderlinesDemoModel::correction()
{
    return QStringLiteral("tomorrow");
}

QString UnderlinesDemoModel::after()
{
    return QStringLiteral(" morning.");
}

InlineIssue UnderlinesDemoModel::sampleIssue(const QUuid& id)
{
    // The range is the word's start and length within the sentence: 36 characters come before it
    // and it has 8, which gives {36, 8}.
    return InlineIssue{.id = id,
                       .range = {before().size(), word().size()},
                       .original = word(),
                       .replacement = correction(),
                       .category = SuggestionCategory::grammar,
                       .before = before(),
                       .after = after(),
                       .answer = std::nullopt,
                       .item = std::nullopt,
                       .language = std::nullopt,
                       .spelling = true};
}

QString UnderlinesDemoModel::categoryName() const
{
    return sampleIssue({}).categoryName();
}

void UnderlinesDemoModel::openCard()
{
    // A new identifier each time changes issueID, so a reopened card can be told from the one
    // before.
    m_card = sampleIssue(QUuid::createUuid());
    Q_EMIT changed();
}

void UnderlinesDemoModel::accept()
{
    if (!m_card)
        return;
    m_fixed = true;
    m_card.reset();
    Q_EMIT changed();
    markDone(SetupDemo::underlines);
}

void UnderlinesDemoModel::readFixAloud() const
{
    if (setup())
        setup()->speak(before() + correction() + after());
}

void UnderlinesDemoModel::closeCard()
{
    if (!m_card)
        return;
    m_card.reset();
    Q_EMIT changed();
}
