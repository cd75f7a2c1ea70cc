#pragma once
// How old a draft looks in the Write sidebar: its section by calendar days (not 24-hour steps)
// in the user's time zone, the date label of its row, and the sidebar's sections, by age or by a
// search. Pure functions, main thread.

#include "drafts/draft.h"

#include <QLocale>
#include <QTimeZone>

#include <vector>

namespace draft_dates {

enum class Age { today, previousWeek, earlier };

// today: the same calendar day or later; previousWeek: 1 to 7 days before; earlier: 8 or more.
Age age(const QDateTime& date, const QDateTime& now, const QTimeZone& zone);
// The time for today, the weekday for the previous week, else the month and day (and the year
// when it is not this one).
QString label(const QDateTime& date, const QDateTime& now, const QTimeZone& zone, const QLocale& locale);

struct Section {
    QString title;
    std::vector<Draft> drafts;
    friend bool operator==(const Section&, const Section&) = default;
};

// With a query (trimmed, not empty): one section of the drafts whose text holds it, case and
// accents ignored, titled with their count. Otherwise the non-empty sections "Today",
// "Previous 7 days" and "Earlier", each in list order.
std::vector<Section> sections(const std::vector<Draft>& drafts, const QString& query, const QDateTime& now,
                              const QTimeZone& zone);
// The same sections, each naming its drafts by their index in `drafts` (no draft copied).
struct ShownSection {
    QString title;
    std::vector<std::size_t> drafts;
};
std::vector<ShownSection> shownSections(const std::vector<Draft>& drafts, const QString& query, const QDateTime& now,
                                        const QTimeZone& zone);

}  // namespace draft_dates
