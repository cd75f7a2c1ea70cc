#pragma once
// A desktop test with the tests' text app in front (PARLAVENT_TEXT_APP, its multi-line field
// "area" focused), the user at the test desktop's keyboard and the app's own key poster.

#include "platform/linux/x11_key_poster.h"
#include "support/platform/desktop_apps.h"
#include "support/platform/desktop_keyboard.h"

#include <gtest/gtest.h>

#include <memory>

class TextAppKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override;
    // The field's text as the app last reported it.
    QString area() const;

    DesktopKeyboard user;
    X11KeyPoster ours{Clock::system()};
    std::unique_ptr<TargetApp> app;
};
