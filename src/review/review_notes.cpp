/*
 * Builds the left-out note from the status on each read, while the other two notes are stored. The
 * status's signal becomes changed() here only when the count differs.
 */
#include "review/review_notes.h"

#include "review/review_status.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The texts keep the context they were translated in.
struct NoteTexts {
    Q_DECLARE_TR_FUNCTIONS(SuggestionsViewModel)
};

}  // namespace

ReviewNotes::ReviewNotes(const ReviewStatus& status, QObject* parent)
    : QObject(parent), m_status(status), m_leftOutCount(status.leftOutCount())
{
    // The stored count serves to detect a change; the note's text does not use it.
    connect(&status, &ReviewStatus::changed, this, [this] { assign(m_leftOutCount, m_status.leftOutCount()); });
}

ReviewNotes::~ReviewNotes() = default;

std::optional<QString> ReviewNotes::leftOut() const
{
    const qint64 leftOut = m_status.leftOutCount();
    if (leftOut == 0)
        return std::nullopt;
    // One has a sentence of its own, without a number.
    if (leftOut == 1)
        return NoteTexts::tr("1 more suggestion would have changed the layout, so it isn\u2019t shown.");
    // The int picks the plural form, while %1 takes the number as the locale writes it, such as
    // 1,200 in US English.
    return NoteTexts::tr("%1 more suggestions would have changed the layout, so they aren\u2019t shown.", nullptr, int(leftOut))
        .arg(QLocale().toString(leftOut));
}
