#pragma once
// The compositing port: whether a compositing manager runs, so that windows with transparent
// parts show what lies below them instead of black.

class WindowCompositing {
public:
    virtual ~WindowCompositing() = default;
    virtual bool isActive() const = 0;
};
