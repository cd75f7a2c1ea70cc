#include "support/platform/simulated_workspace.h"

#include <gtest/gtest.h>

// The app's topmost window comes forward; a process that is not known (0: a window that names no
// process, an element whose process could not be read) brings no window of another app forward.
TEST(Workspace, ActivatingAnAppRaisesItsTopmostWindowAndNoneOfAnUnknownProcess)
{
    SimulatedWorkspace workspace;
    const RunningApplication notes{41, u"org.example.Notes"_qs, u"Notes"_qs, {}};
    const quint64 first = workspace.launch(notes);
    const quint64 second = workspace.launch(notes);
    const quint64 other = workspace.launch({57, u"org.example.Mail"_qs, u"Mail"_qs, {}});
    const quint64 unnamed = workspace.launch({0, {}, {}, {}});  // a window without its process
    ASSERT_NE(first, second);

    EXPECT_TRUE(workspace.activateApplication(41));
    EXPECT_EQ(workspace.activeWindow(), second);
    EXPECT_TRUE(workspace.activateApplication(57));
    EXPECT_EQ(workspace.activeWindow(), other);
    for (const qint64 unknown : {qint64(0), qint64(-1), qint64(99)}) {
        EXPECT_FALSE(workspace.activateApplication(unknown)) << unknown;
        EXPECT_EQ(workspace.activeWindow(), other) << unknown;
    }
    EXPECT_NE(workspace.activeWindow(), unnamed);
}
