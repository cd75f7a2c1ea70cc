#pragma once
// The maker's feedback page, as the tray uses it.

class FeedbackLink {
public:
    virtual ~FeedbackLink() = default;
    // Whether a feedback page is configured (an https address).
    virtual bool isConfigured() const = 0;
    // Opens the feedback page with the facts about this setup; nothing without a page.
    virtual void open() = 0;
};
