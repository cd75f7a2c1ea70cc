/*
 * Loads the picker's real view over a LanguagePicker and drives it with clicks and keys. Each step
 * compares two sides: what the view shows, such as ticks, dimming and enabled buttons, and what
 * the model holds as its query and highlight. Picks and cancels are collected from the model's
 * signals, so the tests see what a host would receive.
 */
#include "translate/language_picker.h"

#include "support/ui/view_harness.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

struct PickerViewDesk {
    explicit PickerViewDesk(std::optional<QString> current, QSet<QString> disabled = {})
        : picker({.title = QStringLiteral("Translate into"),
                  .confirmTitle = QStringLiteral("Use"),
                  .languages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("pt")},
                  .current = std::move(current),
                  .disabled = std::move(disabled)})
    {
        QObject::connect(&picker, &LanguagePicker::picked, [this](const QString& code) { picked << code; });
        QObject::connect(&picker, &LanguagePicker::cancelled, [this] { ++cancels; });
    }
    bool load() { return view.load("LanguagePicker", {{"picker", QVariant::fromValue<QObject*>(&picker)}}); }
    // Rows are found by object name, the prefix plus the language code: "languageRow_de" for
    // German.
    QQuickItem* row(const char* code) const { return view.find(QStringLiteral("languageRow_") + QString::fromUtf8(code)); }
    bool ticked(const char* code) const
    {
        // The tick is judged by its opacity, not by its presence, since a row may hold a
        // transparent one. A row without any counts as not ticked.
        for (QQuickItem* child : row(code)->findChildren<QQuickItem*>())
            if (child->objectName() == u"languageCheckmark")
                return child->opacity() == 1;
        return false;
    }

    QStringList picked;
    int cancels = 0;
    LanguagePicker picker;
    // Declared after picker so that it is destroyed first, while the model its view reads is still
    // alive.
    ViewHarness view;
};

}  // namespace

TEST(LanguagePickerView, ShowsTheListTicksTheCurrentAndConfirmsWithReturn)
{
    PickerViewDesk desk(QStringLiteral("fr"));
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    EXPECT_EQ(desk.view.text("languagePickerTitle"), u"Translate into");
    EXPECT_TRUE(desk.view.find("languageSearch")->hasActiveFocus());
    EXPECT_TRUE(desk.view.find("languageSearchPlaceholder")->isVisible());
    EXPECT_TRUE(desk.ticked("fr"));
    EXPECT_FALSE(desk.ticked("de"));
    EXPECT_EQ(desk.picker.highlighted(), u"fr");
    EXPECT_TRUE(desk.view.find("languageConfirm")->isEnabled());

    // A click highlights without picking; Down moves on; Return picks.
    desk.view.click(desk.row("de"));
    EXPECT_EQ(desk.picker.highlighted(), u"de");
    EXPECT_TRUE(desk.picked.isEmpty());
    // The list runs en, de, fr, pt, so one step down from the clicked German is French.
    desk.view.pressKey(Qt::Key_Down);
    EXPECT_EQ(desk.picker.highlighted(), u"fr");
    desk.view.pressKey(Qt::Key_Return);
    // French is also the current language: choosing it again still counts as a pick.
    EXPECT_EQ(desk.picked, QStringList{QStringLiteral("fr")});
    desk.view.click("languageCancel");
    EXPECT_EQ(desk.cancels, 1);
}

TEST(LanguagePickerView, TypingNarrowsTheListOrSaysNothingMatches)
{
    PickerViewDesk desk(std::nullopt, {QStringLiteral("de")});
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    // With no current language nothing is highlighted at first, so there is nothing to confirm.
    EXPECT_FALSE(desk.view.find("languageConfirm")->isEnabled());
    EXPECT_EQ(desk.row("de")->opacity(), 0.45);
    // The disabled row is dimmed but still in the list; clicking it must leave the highlight
    // empty.
    desk.view.click(desk.row("de"));
    EXPECT_FALSE(desk.picker.highlighted());

    // The key goes to the window without a click on the search field first, so this also relies on
    // the field having the focus.
    desk.view.pressKey(Qt::Key_F);
    desk.view.settle();
    EXPECT_EQ(desk.picker.query(), u"f");
    EXPECT_FALSE(desk.view.find("languageSearchPlaceholder")->isVisible());
    EXPECT_EQ(desk.picker.highlighted(), u"fr");
    EXPECT_TRUE(desk.view.find("languageConfirm")->isEnabled());

    // Set on the model this time, not typed, so the view has to follow a change from that side
    // too. The message quotes the query with its trailing space.
    desk.picker.setQuery(QStringLiteral("xq "));
    desk.view.settle();
    EXPECT_TRUE(desk.view.find("languageNoMatch")->isVisible());
    EXPECT_EQ(desk.view.text("languageNoMatch"), u"No language matches “xq ”.");
    EXPECT_FALSE(desk.view.find("languageList")->isVisible());
    EXPECT_FALSE(desk.view.find("languageConfirm")->isEnabled());
}
