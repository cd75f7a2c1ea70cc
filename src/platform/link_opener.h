#pragma once
// Opens a web page or a mail link with the desktop's handler for its scheme.

class QUrl;

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const QUrl& url) = 0;
};

// The desktop's: the browser, the mail app.
LinkOpener& desktopLinks();
