#include "platform/link_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
class DesktopLinks final : public LinkOpener {
public:
    void open(const QUrl& url) override { QDesktopServices::openUrl(url); }
};
}  // namespace

LinkOpener& desktopLinks()
{
    static DesktopLinks links;
    return links;
}
