/*
 * Builds the updater from the build's settings and ties it to the prompt, the links and the
 * relaunch.
 */
#include "app/updates_wiring.h"

#include "platform/link_opener.h"
#include "app/relaunch.h"
#include "app/web_links.h"
#include "platform/linux/app_image.h"

#include <QCoreApplication>

namespace {
// The feed (none by default: every check is unavailable) and its key come from the build.
FeedAppUpdaterSettings updaterSettings()
{
    return {
        .feed = QUrl(QStringLiteral(PARLAVENT_UPDATE_FEED_URL)),
        .publicKey = QByteArray::fromBase64(QByteArrayLiteral(PARLAVENT_UPDATE_PUBLIC_KEY)),
        .installedVersion = QStringLiteral(PARLAVENT_VERSION),
        .installTarget =
            singleFileInstallTarget(app_image::runningImage().value_or(QString()), QCoreApplication::applicationFilePath()),
        .downloadPage = campaignLink(web_links::siteURL(QStringLiteral("/download"))),
    };
}
}  // namespace

// The members are initialized in the order the struct declares them, so `prompt` exists before the
// window and the updater that refer to it, and is destroyed after both. Moving it below them in
// the struct would break this.
UpdatesWiring::UpdatesWiring(UpdatesNeeds needs)
    : updatedNotice(needs.defaults), prompt(desktopLinks()), promptWindow(prompt),
      updater(updaterSettings(),
              {.links = &desktopLinks(), .confirmation = &prompt}, needs.defaults, needs.clock)
{
    QObject::connect(&updater, &FeedAppUpdater::relaunchDue, &updater, &relaunchApp);
}
