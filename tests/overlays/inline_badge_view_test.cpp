/*
 * Checks the badge view and the underline layer by loading each in a harness and reading back
 * visibility, text, geometry and colours. The badge tests change a real model, which the view
 * receives as its "badge" property, and clicks travel the other way, from the view through the
 * model's signals into counters. The label test needs no view, because the model composes that
 * text itself. The underline layer has no model here: its marks go in as plain maps.
 */
#include "overlays/inline_badge_model.h"
#include "support/ui/view_harness.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using Kind = InlineBadgeModel::Kind;

struct BadgeRig {
    BadgeRig()
    {
        QObject::connect(&model, &InlineBadgeModel::clicked, [this] { ++clicks; });
        QObject::connect(&model, &InlineBadgeModel::menuRequested, [this] { ++menus; });
    }
    bool load() { return view.load(u"InlineBadgeView"_qs, {{u"badge"_qs, QVariant::fromValue<QObject*>(&model)}}); }
    // The part must exist even while hidden, since the found item is dereferenced at once. An item
    // inside a hidden parent also counts as hidden.
    bool shows(const char* name) { return view.find(QString::fromUtf8(name))->isVisible(); }

    // Declared before the view and so destroyed after it: the view is handed a bare pointer to
    // this model.
    InlineBadgeModel model;
    ViewHarness view;
    int clicks = 0;
    int menus = 0;
};

}  // namespace

TEST(InlineBadgeView, EachStateShowsItsPart)
{
    BadgeRig rig;
    ASSERT_TRUE(rig.load()) << rig.view.errors().toStdString();
    // Focused, without a dot or a language: the mark alone.
    EXPECT_TRUE(rig.shows("badgeMark"));
    for (const char* part : {"badgeCount", "badgeChecking", "badgeSignInDot", "badgeLanguage"})
        EXPECT_FALSE(rig.shows(part)) << part;
    rig.model.setSignInDot(true);
    EXPECT_TRUE(rig.shows("badgeSignInDot"));
    rig.model.setState({Kind::checking, 0});
    EXPECT_TRUE(rig.shows("badgeChecking"));
    // The dot is still set in the model; the checking state alone hides it.
    EXPECT_FALSE(rig.shows("badgeSignInDot"));
    rig.model.setState(InlineBadgeModel::State::issues(3));
    rig.model.setLanguage(u"pt-BR"_qs);
    rig.view.settle();
    EXPECT_TRUE(rig.shows("badgeCount"));
    EXPECT_EQ(rig.view.text(u"badgeCountText"_qs), u"3"_qs);
    // The region is dropped and the code capitalised, so "pt-BR" shows as "PT", while the
    // accessibility text spells out the language.
    EXPECT_EQ(rig.view.text(u"badgeLanguageText"_qs), u"PT"_qs);
    EXPECT_TRUE(rig.model.accessibilityText().startsWith(u"Parlavent, 3 suggestions, Portuguese"_qs))
        << rig.model.accessibilityText().toStdString();
    EXPECT_EQ(rig.model.accessibilityIdentifier(), u"inline.badge.count"_qs);
    rig.view.click(rig.view.root());
    EXPECT_EQ(rig.clicks, 1);
}

TEST(InlineBadgeView, AWithdrawnBadgeIsFaintDashedAndInert)
{
    BadgeRig rig;
    // Set before loading, so the view must pick these values up from its first bindings, not from
    // change signals.
    rig.model.setState({Kind::withdrawn, 0});
    rig.model.setAppName(u"Notes"_qs);
    rig.model.setLanguage(u"fr"_qs);
    ASSERT_TRUE(rig.load()) << rig.view.errors().toStdString();
    EXPECT_DOUBLE_EQ(rig.view.root()->opacity(), 0.32);
    EXPECT_TRUE(rig.shows("badgeDashes"));
    // A language is set, yet the withdrawn state keeps it off the badge.
    EXPECT_FALSE(rig.shows("badgeLanguage"));
    rig.view.click(rig.view.root());
    EXPECT_EQ(rig.clicks, 0);
    EXPECT_EQ(rig.model.accessibilityText(), u"Parlavent can’t underline text in Notes"_qs);
}

TEST(InlineBadgeView, TheLabelCarriesTheFailureAndThePredictionNote)
{
    InlineBadgeModel model;
    model.setAppName(u"Notes"_qs);
    model.setFailure(u"Couldn’t finish this check"_qs);
    model.setPredictionQuiet(u"Predictions are off in this field"_qs);
    EXPECT_EQ(model.accessibilityText(),
              u"Parlavent in Notes: Couldn’t finish this check · Predictions are off in this field"_qs);
    // The app name stays set, but the count label leaves it out. Both notes must be cleared with
    // nullopt, and a count of one takes the singular.
    model.setState(InlineBadgeModel::State::issues(1));
    model.setFailure(std::nullopt);
    model.setPredictionQuiet(std::nullopt);
    EXPECT_EQ(model.accessibilityText(), u"Parlavent, 1 suggestion"_qs);
}

// The controller places each line (1.2 points thick, half a point above its fragment's bottom).
TEST(UnderlineLayer, LinesAreDrawnWhereTheyArePlacedInTheAppearancesShade)
{
    ViewHarness view;
    const QVariantList marks{
        QVariantMap{{u"x"_qs, 10}, {u"y"_qs, 18.9}, {u"width"_qs, 40}, {u"height"_qs, 1.2}, {u"tone"_qs, false}},
        QVariantMap{{u"x"_qs, 60}, {u"y"_qs, 19}, {u"width"_qs, 20}, {u"height"_qs, 1}, {u"tone"_qs, true}}};
    ASSERT_TRUE(view.load(u"UnderlineLayer"_qs, {{u"marks"_qs, marks}})) << view.errors().toStdString();
    const auto lines = view.findAll(u"underline"_qs);
    ASSERT_EQ(lines.size(), 2);
    // Fractional places come back unrounded, and the items keep the order of the marks.
    EXPECT_EQ(view.geometry(lines[0]), QRectF(10, 18.9, 40, 1.2));
    EXPECT_EQ(view.geometry(lines[1]), QRectF(60, 19, 20, 1));
    const QColor lightGrammar = lines[0]->property("color").value<QColor>();
    EXPECT_EQ(lightGrammar, QColor(0xB0, 0x42, 0x27));
    // The tone flag picks the colour: false gave the red-orange above, true gives this slate.
    EXPECT_EQ(lines[1]->property("color").value<QColor>(), QColor(0x3D, 0x4E, 0x59));
    view.setColorScheme(ColorScheme::dark);
    // The same item is read again without a reload, so its colour has to follow the scheme live.
    EXPECT_EQ(lines[0]->property("color").value<QColor>(), QColor(0xD9, 0x69, 0x4A));
}
