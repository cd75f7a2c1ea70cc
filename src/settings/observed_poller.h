#pragma once
// A view model that polls while a view observes it (Accessibility trust, start at login): a view
// showing its state begins observing when it comes on screen and ends when it leaves.

class ObservedPoller {
public:
    virtual ~ObservedPoller() = default;
    virtual void beginObserving() = 0;
    virtual void endObserving() = 0;
};
