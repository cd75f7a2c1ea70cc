#include "ui/window_notification_speaker.h"

#include "support/platform/recording_announcement_speaker.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The notification items below the item, as a screen reader finds them.
QList<QQuickItem*> notificationsIn(QQuickItem* root)
{
    QList<QQuickItem*> found;
    for (QQuickItem* item : root->childItems()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        if (accessible != nullptr && accessible->role() == QAccessible::Notification)
            found << item;
        found << notificationsIn(item);
    }
    return found;
}

}  // namespace

// An announcement goes out as the bus's event and, for screen readers without it, shows anew in a
// notification item of the focused window: a Quick window, and a widget's scene (Write's). The same
// text again shows again; with no window of ours focused, only the event goes.
TEST(WindowNotificationSpeaker, ShowsEachAnnouncementAnewInTheFocusedWindow)
{
    RecordingAnnouncementSpeaker bus;
    WindowNotificationSpeaker speaker(bus);
    speaker.speak(u"No issues found"_qs, AnnouncementPoliteness::polite);
    EXPECT_EQ(bus.spoken, QStringList{u"No issues found"_qs}) << "with no window focused";

    // The name of the one notification item under the root, once the text was spoken.
    const auto heardIn = [&](QQuickItem* root, const QString& text) -> QQuickItem* {
        speaker.speak(text, AnnouncementPoliteness::polite);
        const auto shown = notificationsIn(root);
        if (shown.size() != 1 || !shown.front()->isVisible())
            return nullptr;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(shown.front())->text(QAccessible::Name), text);
        return shown.front();
    };

    QQuickWindow window;
    window.resize(200, 100);
    window.show();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QQuickItem* note = heardIn(window.contentItem(), u"No issues found"_qs);
    ASSERT_TRUE(note);
    int showings = 0;
    QObject::connect(note, &QQuickItem::visibleChanged, note, [&] { showings += note->isVisible() ? 1 : 0; });
    EXPECT_EQ(heardIn(window.contentItem(), u"No issues found"_qs), note);
    EXPECT_EQ(showings, 1) << "the same text again shows anew";

    QQuickWidget widget;
    widget.resize(200, 100);
    widget.show();
    widget.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    EXPECT_TRUE(heardIn(widget.quickWindow()->contentItem(), u"Moved to Recently Deleted."_qs));
    EXPECT_TRUE(notificationsIn(window.contentItem()).isEmpty()) << "one item, in the window it last showed in";
    EXPECT_EQ(bus.spoken.size(), 4) << "every one went out as the event too";
}
