/*
 * Decides whether an issue's word may be offered to the personal dictionary and builds the
 * translated texts around adding it, with the word put in as it is passed.
 */
#include "cards/dictionary_marks.h"

#include "common/icu_text.h"
#include "model/language_names.h"
#include "model/personal_dictionary.h"

#include <QCoreApplication>
#include <QLocale>

bool canAddToDictionary(const InlineIssue& issue)
{
    if (!issue.spelling)
        return false;
    // The limit applies to the composed form: "e" with a combining acute counts as one unit, not
    // two.
    const QString word = icu_text::nfc(issue.original);
    if (word.isEmpty() || word.size() > PersonalDictionary::wordLimit)
        return false;
    bool clean = true;
    // The walk goes by scalar, so a surrogate pair is judged as one character. One bad scalar
    // settles the result.
    icu_text::forEachScalar(word, [&](char32_t scalar) {
        if (icu_text::isWhiteSpace(scalar) || icu_text::isControl(scalar))
            clean = false;
    });
    return clean;
}

namespace dictionary_marks {

QString addLabel(const QString& word)
{
    return QCoreApplication::translate("DictionaryMarks", "Add “%1” to your dictionary").arg(word);
}

QString addedLabel(const QString& word)
{
    return QCoreApplication::translate("DictionaryMarks", "Added “%1” to your dictionary").arg(word);
}

QString undoLabel(const QString& word)
{
    return QCoreApplication::translate("DictionaryMarks", "Undo adding %1").arg(word);
}

QString fullMessage()
{
    const int limit = int(PersonalDictionary::sizeLimit);
    // The limit goes in twice: as the count that picks the plural form, and as grouped digits for
    // %1.
    return QCoreApplication::translate("DictionaryMarks", "Your dictionary holds %1 words. Remove one in Settings.", nullptr, limit)
        .arg(QLocale(interfaceLocale()).toString(limit));
}

}  // namespace dictionary_marks
