#pragma once
// The app's system services: translate and pronounce the selected text of another app. Reached
// through the app's D-Bus interface and the actions of its desktop entry.

class ServicesProvider {
public:
    virtual ~ServicesProvider() = default;
    virtual void translateSelection() = 0;
    virtual void pronounceSelection() = 0;
};
