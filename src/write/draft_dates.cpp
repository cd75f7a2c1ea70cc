/*
 * Sorts drafts by calendar age or by a search, and words the date of each row. shownSections()
 * does the sorting and names drafts by index; sections() runs it and copies the drafts behind
 * those indexes. label() takes its format from age(), while shownSections() repeats the rule of
 * age() with instants worked out once, so a change to one rule has to be made in both.
 */
#include "write/draft_dates.h"

#include "common/icu_text.h"
#include "ui/typography.h"

#include <QCoreApplication>

#include <array>

namespace draft_dates {

// Counts midnights, not hours: from 23:50 to 00:10 the next day is 1 day, hence previousWeek. An
// invalid date on either side counts as today.
Age age(const QDateTime& date, const QDateTime& now, const QTimeZone& zone)
{
    if (!date.isValid() || !now.isValid())
        return Age::today;
    const qint64 days = date.toTimeZone(zone).date().daysTo(now.toTimeZone(zone).date());
    // A date ahead of now gives a negative count and lands here too.
    if (days < 1)
        return Age::today;
    return days <= 7 ? Age::previousWeek : Age::earlier;
}

QString label(const QDateTime& date, const QDateTime& now, const QTimeZone& zone, const QLocale& locale)
{
    const QDateTime local = date.toTimeZone(zone);
    switch (age(date, now, zone)) {
    case Age::today: return locale.toString(local.time(), QLocale::ShortFormat);
    case Age::previousWeek: return locale.dayName(local.date().dayOfWeek(), QLocale::LongFormat);
    case Age::earlier: break;
    }
    // Both years are read in the same zone, so around New Year the year shows by the user's
    // calendar, not by UTC.
    if (local.date().year() == now.toTimeZone(zone).date().year())
        return locale.toString(local.date(), QStringLiteral("MMM d"));
    return locale.toString(local.date(), QStringLiteral("MMM d, yyyy"));
}

std::vector<ShownSection> shownSections(const std::vector<Draft>& drafts, const QString& query, const QDateTime& now,
                                        const QTimeZone& zone)
{
    const QString trimmed = query.trimmed();
    // A search gives exactly one section, even when no draft matches; its title then counts 0.
    if (!trimmed.isEmpty()) {
        const QString folded = icu_text::searchFolded(trimmed);
        ShownSection found;
        for (std::size_t index = 0; index < drafts.size(); ++index)
            if (icu_text::searchFolded(drafts[index].text).contains(folded))
                found.drafts.push_back(index);
        found.title =
            inflectedText(QCoreApplication::translate("WriteModel", "^[%L1 draft](inflect: true)", nullptr, int(found.drafts.size()))
                              .arg(found.drafts.size()));
        std::vector<ShownSection> result;
        result.push_back(std::move(found));
        return result;
    }
    // The titles of the last call when they read the same: shared, the sidebar's rows compare them
    // without reading them (at each keystroke, for every row).
    static std::array<QString, 3> titles;
    const auto kept = [](QString& last, QString title) -> const QString& {
        if (title != last)
            last = std::move(title);
        return last;
    };
    // The order must follow the enumerators of Age, whose values index this list below.
    std::vector<ShownSection> byAge{{kept(titles[0], QCoreApplication::translate("WriteModel", "Today")), {}},
                                    {kept(titles[1], QCoreApplication::translate("WriteModel", "Previous 7 days")), {}},
                                    {kept(titles[2], QCoreApplication::translate("WriteModel", "Earlier")), {}}};
    // The day's bounds once, as instants: no time-zone conversion per draft, as this runs at each
    // keystroke.
    const QDate today = now.toTimeZone(zone).date();
    const qint64 todayStart = today.startOfDay(zone).toMSecsSinceEpoch();
    // With today at 15 May this is the start of 8 May: a draft of 8 May is 7 days old and still in
    // the previous week, one of 7 May is earlier, as age() has it.
    const qint64 weekStart = today.addDays(-7).startOfDay(zone).toMSecsSinceEpoch();
    // Without a valid now the bounds mean nothing, so every draft goes under today.
    const bool knowsNow = now.isValid();
    const auto ageOf = [&](const QDateTime& modified) {
        if (!knowsNow || !modified.isValid())
            return Age::today;
        const qint64 at = modified.toMSecsSinceEpoch();
        if (at >= todayStart)
            return Age::today;
        return at >= weekStart ? Age::previousWeek : Age::earlier;
    };
    for (std::size_t index = 0; index < drafts.size(); ++index)
        byAge[std::size_t(ageOf(drafts[index].modified))].drafts.push_back(index);
    // Only after the sorting, since removing a section shifts the indexes that Age stands for.
    std::erase_if(byAge, [](const ShownSection& section) { return section.drafts.empty(); });
    return byAge;
}

std::vector<Section> sections(const std::vector<Draft>& drafts, const QString& query, const QDateTime& now, const QTimeZone& zone)
{
    std::vector<Section> result;
    for (ShownSection& shown : shownSections(drafts, query, now, zone)) {
        Section section{std::move(shown.title), {}};
        section.drafts.reserve(shown.drafts.size());
        for (const std::size_t index : shown.drafts)
            section.drafts.push_back(drafts[index]);
        result.push_back(std::move(section));
    }
    return result;
}

}  // namespace draft_dates
