/*
 * Builds the translated sentences for the Write window's banners, alerts, buttons and hints from
 * plain values passed in. Nothing is kept between calls: each one looks up the translation and,
 * where it shows numbers or a list, the default locale. Some texts are built from others, so a
 * changed wording carries over: the close alert names drafts through draftTitle, the check tooltip
 * starts with checkTitle, and a restore that failed on this computer reuses notWrittenLine.
 */
#include "write/write_view_texts.h"

#include "ui/key_names.h"

#include <QCoreApplication>
#include <QLocale>

namespace write_texts {

namespace {

// Gives these free functions a tr() in the "Write" context; renaming that context would detach the
// existing translations.
struct WriteViewTexts {
    Q_DECLARE_TR_FUNCTIONS(Write)
};

}  // namespace

QString draftTitle(const Draft& draft)
{
    return Draft::firstDisplayLine(draft).value_or(WriteViewTexts::tr("New Draft"));
}

QString closeMessage(const std::vector<Draft>& drafts)
{
    // Only a single draft takes the singular sentence, which also makes front() valid here.
    if (drafts.size() == 1)
        return WriteViewTexts::tr("“%1” isn’t saved").arg(draftTitle(drafts.front()));
    QStringList titles;
    for (const Draft& draft : drafts)
        titles << WriteViewTexts::tr("“%1”").arg(draftTitle(draft));
    // The locale supplies the separators and the joining word. Titles are inserted already quoted,
    // and arg() does not rescan what it inserts, so a "%1" inside a title stays as typed.
    return WriteViewTexts::tr("%1 aren’t saved").arg(QLocale().createSeparatedList(titles));
}

QString closeDetail(const std::optional<DraftSaveFailure>& failure)
{
    // An empty optional equals no enum value, so an unknown reason gets the general text below.
    if (failure == DraftSaveFailure::outOfSpace)
        return WriteViewTexts::tr("This computer is out of space. Copy the text first, or keep the window open.");
    return WriteViewTexts::tr("Parlavent couldn’t write it to this computer. Copy the text first, or keep the window open.");
}

QString notWrittenLine(const QString& title)
{
    return WriteViewTexts::tr("“%1” wasn’t restored: it couldn’t be written to this computer. Try again once it can.").arg(title);
}

QString deletedLine(const QString& title, bool failed, bool failedHere)
{
    // failedHere counts only together with failed; alone, it still gives the "Moved" line.
    if (failed && failedHere)
        return notWrittenLine(title);
    if (failed)
        return WriteViewTexts::tr("“%1” wasn’t restored. Check your connection, then try again.").arg(title);
    return WriteViewTexts::tr("Moved “%1” to Recently Deleted.").arg(title);
}

QString undoLabel(const QString& title)
{
    return WriteViewTexts::tr("Undo deleting “%1”").arg(title);
}

QString unopenedDraftsLine(const QStringList& names)
{
    QStringList lines;
    for (const QString& name : names)
        lines.append(WriteViewTexts::tr("Couldn’t open the draft “%1”. It stays in the Drafts folder as it is.").arg(name));
    // Joining leaves no trailing line break, and no names give an empty string.
    return lines.join(u'\n');
}

QString saveFailureTitle(DraftSaveFailure failure)
{
    return failure == DraftSaveFailure::outOfSpace ? WriteViewTexts::tr("Couldn’t save this draft — this computer is out of space.")
                                                   : WriteViewTexts::tr("Couldn’t save this draft.");
}

QString saveFailureDetail(DraftSaveFailure failure)
{
    return failure == DraftSaveFailure::outOfSpace ? WriteViewTexts::tr("It stays open here, and saves once there’s room.")
                                                   : WriteViewTexts::tr("It stays open here, and saves with your next change.");
}

QString lengthHint(qint64 count, qint64 limit, bool selection)
{
    const QLocale locale;
    const QString hint = locale.toString(count) + QStringLiteral(" / ") + locale.toString(limit);
    return selection ? WriteViewTexts::tr("Selection · %1").arg(hint) : hint;
}

QString lengthHintLabel(qint64 count, qint64 limit)
{
    const QLocale locale;
    // The number passed to tr() only selects the plural form, by the limit rather than the count;
    // the visible figures come from arg().
    return WriteViewTexts::tr("%1 of %2 characters", nullptr, int(limit)).arg(locale.toString(count), locale.toString(limit));
}

QString overLimitLine(qint64 limit)
{
    return WriteViewTexts::tr("One check takes about %1 characters.").arg(QLocale().toString(limit));
}

QString checkFirstTitle(qint64 length)
{
    return WriteViewTexts::tr("Check the first %1").arg(QLocale().toString(length));
}

QString selectLessText(bool hasSelection)
{
    return hasSelection ? WriteViewTexts::tr("or select less") : WriteViewTexts::tr("or select the part you want checked");
}

QString checkTitle(bool hasSelection)
{
    return hasSelection ? WriteViewTexts::tr("Check selection") : WriteViewTexts::tr("Check draft");
}

QString checkHelp(bool hasSelection)
{
    return checkTitle(hasSelection) + QStringLiteral(" · ") + key_names::commandReturn();
}

QString autoCheckPromptText(const std::optional<HostedCredits>& credits, const QDateTime& now)
{
    // No-break spaces keep "1 s" and the last four words together; the literal breaks after the last
    // one so that no tool reads "\u00A0c" as a five-digit escape.
    const QString base = WriteViewTexts::tr("Each paragraph you change is checked 1\u00A0s after you stop typing. "
                            "Each\u00A0request\u00A0spends\u00A0" "credits.");
    if (!credits)
        return base;
    // Credits are brought to `now` before either figure is read, so both describe the same moment.
    const HostedCredits today = credits->asOf(now);
    const QLocale locale;
    return base + QStringLiteral("\n\n")
        + WriteViewTexts::tr("%1 of %2 credits left\u00A0today.", nullptr, int(today.limit))
              .arg(locale.toString(std::max<qint64>(0, today.limit - today.used)), locale.toString(today.limit));
}

}  // namespace write_texts
