/*
 * Lets an editor session read and edit a field over X11 while its checks stay off the network.
 * services() names the rig itself as check service and writer, so a session's checks come back to
 * inlineCheck() and its edits to replace(), which pass them on to the cloud fixture and the
 * accessibility writer. Secure input is simulated, but time is the system clock's, so waits take
 * real time.
 */
#pragma once
// The real desktop's ports, a fake cloud and what editor sessions share, for desktop tests that
// follow a real app's field: `services()` are an editor session's services over them.

#include "capture/accessibility_writer.h"
#include "common/clock.h"
#include "inline/editor_session.h"
#include "inline/shared_inline_checks.h"
#include "platform/linux/linux_accessibility.h"
#include "platform/linux/x11_key_poster.h"
#include "platform/linux/x11_pasteboard.h"
#include "platform/linux/x11_workspace.h"
#include "support/cloud/cloud_operations_fixture.h"
#include "support/inline/inline_fakes.h"
#include "support/platform/simulated_secure_event_input.h"

struct DesktopInlineRig : FieldWriter, InlineCheckService {
    EditorSessionServices services()
    {
        return EditorSessionServices{
            .accessibility = ax,
            .secureInput = secure,
            .clock = Clock::system(),
            .shared = shared,
            .updateRequired = nullptr,
            .checkService = *this,
            .context = context,
            .writer = *this,
        };
    }
    QCoro::Task<InlineCheckReply> inlineCheck(InlineCheckRequest request, std::stop_token token) override
    {
        return cloud.cloud.inlineCheck(std::move(request), token);
    }
    QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() override { return cloud.cloud.catalogSnapshot(); }
    QCoro::Task<WriteResult> replace(qint64 location, qint64 length, QString oldText, QString replacement,
                                     AXElement element) override
    {
        return writer.replace(location, length, std::move(oldText), std::move(replacement), std::move(element));
    }

    LinuxAccessibility ax{Clock::system()};
    X11Pasteboard pasteboard;
    X11KeyPoster keys{Clock::system()};
    X11Workspace workspace;
    // Built over the four members above, which must stay declared before it: members are
    // constructed in that order and destroyed in reverse.
    AccessibilityWriter writer{{ax, pasteboard, keys, workspace, Clock::system()}};
    SimulatedSecureEventInput secure;
    CloudOperationsFixture cloud;
    SharedInlineChecks shared;
    SettableWritingContext context;
};
