/*
 * Applies one fix either through the supplied writer or by copying, and the presence of
 * m_clipboardText decides which. In the copying case each successful fix replaces the stored text,
 * so the next one is checked against and applied to the text as already fixed.
 */
#include "review/review_write_back.h"

#include "platform/pasteboard.h"
#include "review/suggestions_view_model.h"

ReviewWriteBack::ReviewWriteBack(WriteFix writeFix, Pasteboard* pasteboard, AXElement element, QObject* parent)
    : QObject(parent), m_writeFix(std::move(writeFix)), m_pasteboard(pasteboard), m_element(std::move(element))
{
}

ReviewWriteBack::~ReviewWriteBack() = default;

WriteResult ReviewWriteBack::copyFixedText(const Suggestion& suggestion, bool mixed)
{
    if (!m_clipboardText)
        return WriteResult::stale();
    const QString& text = *m_clipboardText;
    const qint64 location = suggestion.range.location;
    const qint64 length = suggestion.range.length;
    if (location < 0 || length < 0 || location + length > text.size())
        return WriteResult::stale();
    // The range must still hold the original words. An earlier copied fix may have shifted them,
    // and replacing blindly would damage other text.
    if (QStringView(text).mid(location, length) != suggestion.original)
        return WriteResult::stale();
    QString fixed = text;
    fixed.replace(location, length, suggestion.replacement);
    // For "teh cat" with "the" at range 0 to 3, mixed copies "the" alone and otherwise "the cat"
    // is copied. The stored text becomes "the cat" in both cases.
    const QString copied = mixed ? suggestion.replacement : fixed;
    // A clipboard that another program kept took nothing: the fix stays to be tried again.
    if (!m_pasteboard->write({PasteboardItem{{PasteboardType::plainText, copied.toUtf8()}}}))
        return WriteResult::writeError(AXError::cannotComplete);
    setClipboardText(std::optional<QString>(fixed));
    if (mixed)
        setCopiedNote(
            std::optional<QString>(SuggestionsViewModel::tr("Copied \u2014 paste over \u201c%1\u201d").arg(suggestion.original)));
    return WriteResult::success();
}

WriteResult ReviewWriteBack::write(const Suggestion& fix, const std::optional<SuggestionRange>& selection, bool mixed)
{
    if (m_clipboardText)
        return copyFixedText(fix, mixed);
    return m_writeFix(fix, m_element, selection);
}

void ReviewWriteBack::copyAgain()
{
    // Copies the whole stored text, even when the last fix was copied alone.
    if (m_clipboardText)
        m_pasteboard->write({PasteboardItem{{PasteboardType::plainText, m_clipboardText->toUtf8()}}});
}

ReviewCardProblem ReviewWriteBack::writeProblem(const std::optional<QString>& appName) const
{
    // Fixes of a selection that could not be written go to the clipboard instead.
    if (m_clipboardText)
        return {ReviewCardProblem::Kind::notCopied, std::nullopt};
    return {ReviewCardProblem::Kind::writeRefused, appName};
}
