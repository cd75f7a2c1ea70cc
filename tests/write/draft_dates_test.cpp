/*
 * Checks how drafts are dated and grouped for a list. A draft's age comes from calendar days in a
 * given time zone, not from elapsed hours; the age picks the section, and a search replaces the
 * age sections by a single one titled with the number of matches. The current time, the zone and
 * the locale are passed in, so the results don't depend on the computer's clock or settings.
 */
#include "write/draft_dates.h"

#include "support/drafts/drafts_fakes.h"

#include <gtest/gtest.h>

namespace {

using draft_dates::Age;

const QTimeZone berlin("Europe/Berlin");
// The expected labels, such as Mar 2 and Dec 31, 2025, hold only for this locale's month names and
// order.
const QLocale english(QLocale::English, QLocale::UnitedStates);

QDateTime inBerlin(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), berlin);
}

TEST(DraftDatesTest, AgesCountCalendarDays)
{
    // Half past midnight puts 23:59 of the day before only 31 minutes back, yet it must not count
    // as today.
    const QDateTime now = inBerlin(2026, 3, 10, 0, 30);
    // Summer time starts in Berlin on 29 March 2026: that day has 23 hours.
    const QDateTime afterChange = inBerlin(2026, 4, 5, 0, 30);
    struct Case {
        QDateTime date;
        QDateTime now;
        Age age;
        QString label;
    };
    // The week reaches back seven calendar days: from 10 March, the 3rd at 0:00 is still in it and
    // the 2nd at 23:59, a minute earlier, is not. After the clock change, 28 March 23:59 is only
    // 167 hours and 31 minutes back, so dividing by 24 hours would wrongly keep it in the week.
    const Case cases[] = {
        {inBerlin(2026, 3, 10, 0, 5), now, Age::today, QString()},
        {inBerlin(2026, 3, 9, 23, 59), now, Age::previousWeek, QStringLiteral("Monday")},
        {inBerlin(2026, 3, 3, 0, 0), now, Age::previousWeek, QStringLiteral("Tuesday")},
        {inBerlin(2026, 3, 2, 23, 59), now, Age::earlier, QStringLiteral("Mar 2")},
        {inBerlin(2026, 3, 11, 9, 0), now, Age::today, QString()},  // in the future
        {inBerlin(2025, 12, 31, 12, 0), now, Age::earlier, QStringLiteral("Dec 31, 2025")},
        {inBerlin(2026, 3, 29, 0, 0), afterChange, Age::previousWeek, QStringLiteral("Sunday")},
        {inBerlin(2026, 3, 28, 23, 59), afterChange, Age::earlier, QStringLiteral("Mar 28")},
        {QDateTime(), now, Age::today, QString()},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(draft_dates::age(test.date, test.now, berlin), test.age) << test.date.toString(Qt::ISODate).toStdString();
        // A null label in the table means that the label isn't checked, which is so for the rows
        // of today.
        if (!test.label.isNull()) {
            EXPECT_EQ(draft_dates::label(test.date, test.now, berlin, english), test.label);
        }
    }
    // The same instant is yesterday in Berlin and today in UTC.
    EXPECT_EQ(draft_dates::age(inBerlin(2026, 3, 9, 23, 59), now.toUTC(), QTimeZone::utc()), Age::today);
}

TEST(DraftDatesTest, SectionsGroupDraftsByTheirAge)
{
    // The day's edges, a future date, a day of 23 hours and an unknown date: each draft goes into
    // the section of its own age.
    const QDateTime now = inBerlin(2026, 4, 5, 0, 30);
    const QDateTime dates[] = {inBerlin(2026, 4, 5, 0, 0),    inBerlin(2026, 4, 4, 23, 59), inBerlin(2026, 3, 29, 0, 0),
                               inBerlin(2026, 3, 28, 23, 59), inBerlin(2026, 4, 6, 9, 0),   QDateTime()};
    std::vector<Draft> drafts;
    for (const QDateTime& date : dates) {
        Draft draft = newTestDraft(QStringLiteral("A draft"), now);
        draft.modified = date;
        drafts.push_back(draft);
    }
    // Indexed below by the number of the Age value, so the order must be that of the enumerators.
    const QString titles[] = {QStringLiteral("Today"), QStringLiteral("Previous 7 days"), QStringLiteral("Earlier")};
    std::size_t placed = 0;
    for (const draft_dates::ShownSection& section : draft_dates::shownSections(drafts, QString(), now, berlin)) {
        placed += section.drafts.size();
        for (const std::size_t index : section.drafts) {
            const QDateTime& date = drafts[index].modified;
            EXPECT_EQ(section.title.toStdString(), titles[int(draft_dates::age(date, now, berlin))].toStdString()) << date.toString(Qt::ISODate).toStdString();
        }
    }
    // The loop sees only drafts that were placed; the total shows whether one was left out.
    EXPECT_EQ(placed, drafts.size());
}

TEST(DraftDatesTest, SectionsByAgeOrBySearch)
{
    const QDateTime now = inBerlin(2026, 3, 10, 12, 0);
    const Draft today = newTestDraft(QStringLiteral("Lunch at the Café"), now);
    const Draft old = newTestDraft(QStringLiteral("café list"), now.addDays(-30));
    const Draft otherOld = newTestDraft(QStringLiteral("Notes"), now.addDays(-40));
    const std::vector<Draft> drafts{today, old, otherOld};

    // A search of white space alone counts as no search, and the empty section for the previous
    // seven days is left out.
    EXPECT_EQ(
        draft_dates::sections(drafts, QStringLiteral("   "), now, berlin),
        (std::vector<draft_dates::Section>{{QStringLiteral("Today"), {today}}, {QStringLiteral("Earlier"), {old, otherOld}}}));
    // The search is trimmed and ignores case and accents, so it finds both spellings of Café,
    // whatever their age.
    EXPECT_EQ(draft_dates::sections(drafts, QStringLiteral(" CAFE "), now, berlin),
              (std::vector<draft_dates::Section>{{QStringLiteral("2 drafts"), {today, old}}}));
    EXPECT_EQ(draft_dates::sections(drafts, QStringLiteral("notes"), now, berlin),
              (std::vector<draft_dates::Section>{{QStringLiteral("1 draft"), {otherOld}}}));
    // A search without a match still gives one section, with no drafts in it.
    EXPECT_EQ(draft_dates::sections(drafts, QStringLiteral("zebra"), now, berlin),
              (std::vector<draft_dates::Section>{{QStringLiteral("0 drafts"), {}}}));
}

}  // namespace
