#include "write/draft_dates.h"

#include "common/icu_text.h"
#include "ui/typography.h"

#include <QCoreApplication>

namespace draft_dates {

Age age(const QDateTime& date, const QDateTime& now, const QTimeZone& zone)
{
    if (!date.isValid() || !now.isValid())
        return Age::today;
    const qint64 days = date.toTimeZone(zone).date().daysTo(now.toTimeZone(zone).date());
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
    if (local.date().year() == now.toTimeZone(zone).date().year())
        return locale.toString(local.date(), QStringLiteral("MMM d"));
    return locale.toString(local.date(), QStringLiteral("MMM d, yyyy"));
}

std::vector<Section> sections(const std::vector<Draft>& drafts, const QString& query, const QDateTime& now, const QTimeZone& zone)
{
    const QString trimmed = query.trimmed();
    if (!trimmed.isEmpty()) {
        const QString folded = icu_text::searchFolded(trimmed);
        Section found;
        for (const Draft& draft : drafts)
            if (icu_text::searchFolded(draft.text).contains(folded))
                found.drafts.push_back(draft);
        found.title =
            inflectedText(QCoreApplication::translate("WriteModel", "^[%L1 draft](inflect: true)", nullptr, int(found.drafts.size()))
                              .arg(found.drafts.size()));
        // Moved, not copied: a list brace-initialised from it would copy every draft found.
        std::vector<Section> result;
        result.push_back(std::move(found));
        return result;
    }
    std::vector<Section> byAge{{QCoreApplication::translate("WriteModel", "Today"), {}},
                               {QCoreApplication::translate("WriteModel", "Previous 7 days"), {}},
                               {QCoreApplication::translate("WriteModel", "Earlier"), {}}};
    // The day's bounds once, not a time-zone conversion per draft: this runs at each keystroke.
    const QDate today = now.toTimeZone(zone).date();
    const QDateTime todayStart = today.startOfDay(zone);
    const QDateTime weekStart = today.addDays(-7).startOfDay(zone);
    const auto ageOf = [&](const QDateTime& modified) {
        if (!modified.isValid() || !now.isValid() || modified >= todayStart)
            return Age::today;
        return modified >= weekStart ? Age::previousWeek : Age::earlier;
    };
    for (const Draft& draft : drafts)
        byAge[std::size_t(ageOf(draft.modified))].drafts.push_back(draft);
    std::erase_if(byAge, [](const Section& section) { return section.drafts.empty(); });
    return byAge;
}

}  // namespace draft_dates
