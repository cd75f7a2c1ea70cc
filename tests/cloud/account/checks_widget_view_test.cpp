// The credits card, its meter and its button, loaded offscreen over a double of the account model.
#include "cloud/account/checks_widget.h"
#include "support/cloud/account/account_fakes.h"
#include "support/ui/view_harness.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Marks at most one of three providers as selected, in a fixed order. An id that matches none,
// such as the empty one, gives a catalog with nothing selected.
CloudProviderCatalogSnapshot catalogSelecting(const QString& id)
{
    CloudProviderCatalogSnapshot catalog;
    for (const char* provider : {"parlavent", "openai", "anthropic"}) {
        ProviderConnectionView view;
        view.provider.id = QString::fromLatin1(provider);
        view.selected = view.provider.id == id;
        catalog.providers.push_back(view);
    }
    return catalog;
}

AccountStatus signedInWith(std::optional<HostedCredits> credits)
{
    return AccountStatus::signedIn(AccountSummary{"ada@example.com", AccountTier::free, credits, {}, {}});
}

// Members are constructed in declaration order: account takes log, and card takes account and
// view.clock, so card has to come after them.
struct CreditsCardView {
    CallLog log;
    FakeAccount account{log};
    ViewHarness view;
    ChecksWidgetCard card{account, view.clock};

    CreditsCardView()
    {
        // The tab request goes into the same log the account double was given, so a test can
        // compare the whole log after a click.
        QObject::connect(&card, &ChecksWidgetCard::accountTabRequested, [this] { log << "settings.selectAccountTab"; });
        card.setCatalog(catalogSelecting(QStringLiteral("parlavent")));
    }
    bool load() { return view.load("ChecksWidget", {{"card", QVariant::fromValue<QObject*>(&card)}, {"width", 220}}); }
    // The status is stored before the signal, which is emitted without it, so whatever reacts can
    // read the new value from the account. Settling then lets the view catch up before the test
    // looks at it.
    void show(const AccountStatus& status)
    {
        account.current = status;
        Q_EMIT account.statusChanged();
        view.settle();
    }
};

}  // namespace

TEST(ChecksWidgetCard, ShowsOnlyWhileTheHostedServiceIsTheFirstSelectedProvider)
{
    EXPECT_TRUE(ChecksWidgetCard::showsFor(catalogSelecting(QStringLiteral("parlavent"))));
    EXPECT_FALSE(ChecksWidgetCard::showsFor(catalogSelecting(QStringLiteral("openai"))));
    EXPECT_FALSE(ChecksWidgetCard::showsFor(catalogSelecting(QString())));  // nothing selected
    EXPECT_FALSE(ChecksWidgetCard::showsFor({}));

    CreditsCardView t;
    t.card.setCatalog(catalogSelecting(QStringLiteral("anthropic")));
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    EXPECT_FALSE(t.view.root()->isVisible());
    // An invisible item can still report an implicit height, so a hidden card must also give up
    // its space.
    EXPECT_EQ(t.view.root()->implicitHeight(), 0);
    // The catalog changes on the loaded card, so the same view has to reappear without a reload.
    t.card.setCatalog(catalogSelecting(QStringLiteral("parlavent")));
    t.view.settle();
    EXPECT_TRUE(t.view.root()->isVisible());
    EXPECT_GT(t.view.root()->implicitHeight(), 60);
}

TEST(ChecksWidgetCard, SignedOutOffersSignInAfterSelectingTheAccountTab)
{
    CreditsCardView t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    t.show(AccountStatus::signedOut(false));
    EXPECT_EQ(t.view.property("checksWidgetPlan", "text").toString(), "SIGNED OUT");
    EXPECT_EQ(t.view.text("checksWidgetHeadline"), "Sign in to check with Parlavent");
    EXPECT_EQ(t.view.text("checksWidgetDetail"), "Free: 1,000 credits a day.");
    EXPECT_EQ(t.view.text("brandPillTitle"), "Sign In…");
    EXPECT_EQ(t.card.accessibilityText(),
              "Parlavent, signed out. Sign in to check with Parlavent. Free: 1,000 credits a day.");

    t.view.click("brandPillArea");
    t.view.settle();
    // Comparing whole lists makes a repeated request fail too: one click gives exactly one tab
    // request and one sign-in, called with false.
    EXPECT_EQ(t.log, QStringList{"settings.selectAccountTab"});
    EXPECT_EQ(t.account.signIns, std::vector<bool>{false});

    t.show(AccountStatus::signedOut(true));
    EXPECT_EQ(t.view.text("checksWidgetHeadline"), "Your sign-in ended");
    EXPECT_EQ(t.view.text("checksWidgetDetail"), "Sign in again to keep checking with Parlavent.");
}

TEST(ChecksWidgetCard, SignedInShowsTodaysCreditsAndTheMeterWarnsFromNinetyPercent)
{
    CreditsCardView t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    // The reset lies an hour ahead on the clock the card itself was given, so the figures still
    // count.
    const QDateTime resets = t.view.clock.now().addSecs(3600);
    struct Case {
        qint64 used;
        qint64 limit;
        const char* headline;
        double fill;  // of the track's width
        bool warns;
    };
    // 950 / 1000 = 0.95 lies above the 0.9 threshold and 899 / 1000 = 0.899 just below it. A limit
    // of 0 fills the track completely, so it warns as well.
    for (const Case& c : {Case{950, 1000, "950 of 1,000 credits today", 0.95, true},
                          Case{899, 1000, "899 of 1,000 credits today", 0.899, false},
                          Case{5, 0, "5 of 0 credits today", 1.0, true}}) {
        SCOPED_TRACE(c.headline);
        t.show(signedInWith(HostedCredits{c.used, c.limit, resets}));
        EXPECT_EQ(t.view.property("checksWidgetPlan", "text").toString(), "FREE");
        EXPECT_EQ(t.view.text("checksWidgetAllowance"), c.headline);
        // Only the prefix is compared, since the time that follows depends on locale and time
        // zone.
        EXPECT_TRUE(t.view.text("checksWidgetReset").startsWith("Resets at "));
        QQuickItem* track = t.view.find("creditsMeterTrack");
        QQuickItem* fill = t.view.find("creditsMeterFill");
        ASSERT_TRUE(track && fill);
        // Dividing by the track's width keeps the card's margins out of the expectation; for 0.95,
        // ratios from 0.948 to 0.952 pass.
        EXPECT_NEAR(fill->width() / track->width(), c.fill, 0.002);
        const QString warning = t.view.findObject("creditsMeterFill")->property("color").value<QColor>().name();
        // Both colors are compared as #rrggbb names, which leave out alpha. Comparing the result
        // with c.warns also fails a row that warns when it should not.
        EXPECT_EQ(warning == QColor(0x9A6510).name(), c.warns);
    }

    // Past the reset time nothing is used, and the detail still names that time.
    t.show(signedInWith(HostedCredits{700, 1000, t.view.clock.now().addSecs(-60)}));
    EXPECT_EQ(t.view.text("checksWidgetAllowance"), "0 of 1,000 credits today");
    // The last row of the loop left the track full, so the fill has to disappear through this
    // update.
    EXPECT_FALSE(t.view.find("creditsMeterFill")->isVisible());

    t.show(signedInWith(std::nullopt));
    EXPECT_EQ(t.view.text("checksWidgetAllowance"), "1,000 credits a day");
    EXPECT_EQ(t.view.text("checksWidgetReset"), "Resets daily");
    EXPECT_FALSE(t.view.find("creditsMeterFill")->isVisible());
}

TEST(ChecksWidgetCard, TheCardIsRebuiltWhenTheSignInStateChangesNotWhenCreditsDo)
{
    CreditsCardView t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    t.show(AccountStatus::signedOut(false));
    // A QPointer turns null once its object is deleted, which tells a rebuilt card from one that
    // was merely updated.
    const QPointer<QQuickItem> signedOutCard = t.view.find("checksWidgetBackground");
    ASSERT_TRUE(signedOutCard);
    t.show(signedInWith(HostedCredits{1, 1000, {}}));
    EXPECT_TRUE(signedOutCard.isNull());
    const QPointer<QQuickItem> signedInCard = t.view.find("checksWidgetBackground");
    ASSERT_TRUE(signedInCard);
    t.show(signedInWith(HostedCredits{2, 1000, {}}));
    // Only the used credits went from 1 to 2, so the same item must still be there, now with the
    // new text.
    EXPECT_EQ(t.view.find("checksWidgetBackground"), signedInCard.data());
    EXPECT_EQ(t.view.text("checksWidgetAllowance"), "2 of 1,000 credits today");
}

TEST(BrandPillButton, HoverBrightensAndAClickActivates)
{
    ViewHarness view;
    ASSERT_TRUE(view.load("BrandPillButton", {{"title", "Upgrade"}, {"width", 180}})) << view.errors().toStdString();
    EXPECT_GE(view.root()->height(), 28);
    EXPECT_FALSE(view.find("brandPillHover")->isVisible());
    view.hover(view.root());
    EXPECT_TRUE(view.find("brandPillHover")->isVisible());
    view.hoverAway();
    EXPECT_FALSE(view.find("brandPillHover")->isVisible());

    // The string form looks the signal up by name at run time, so no C++ class declaring it is
    // needed.
    QSignalSpy activations(view.rootObject(), SIGNAL(activated()));
    // A disabled button takes no click.
    view.root()->setEnabled(false);
    view.click(view.root());
    EXPECT_EQ(activations.count(), 0);
    view.root()->setEnabled(true);
    view.click(view.root());
    // The spy keeps counting across both clicks, so a total of 1 also shows that the click on the
    // disabled button was not delivered late.
    EXPECT_EQ(activations.count(), 1);
}
