#pragma once
// Spoken announcements for assistive technology. A post is spoken 0.2 s later, and only when its
// condition still holds then, so a stale announcement falls silent; the caller neither waits nor
// gets anything back.

#include <QString>

#include <functional>

class Announcer {
public:
    virtual ~Announcer() = default;
    // `stillWanted` is asked when the delay is over; none means always.
    virtual void post(const QString& text, std::function<bool()> stillWanted = {}) = 0;
};
