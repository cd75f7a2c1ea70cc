#pragma once
// Opens an address that only this user may see (a sign-in address, with its state, code
// challenge and listener port) in the default browser without putting it on any command line,
// where every local user could read it from the process list: a page of our own in a folder
// only the owner can enter, readable by the owner only, redirects to the address, and the
// browser is handed the page's path.

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <functional>

class BrowserHandOff {
public:
    using Open = std::function<bool(const QUrl&)>;

    // `folder` is made owner-only when it is not; `open` hands a local page to the browser.
    explicit BrowserHandOff(QString folder = defaultFolder(), Open open = &QDesktopServices::openUrl);

    // "parlavent-sign-in" in the user's runtime folder (in the app's cache when there is none).
    static QString defaultFolder();

    // Writes the page for `address` and opens it. False when the page could not be written
    // privately or the browser could not be started.
    bool open(const QUrl& address);

    QString pagePath() const;

private:
    QString m_folder;
    Open m_open;
};
