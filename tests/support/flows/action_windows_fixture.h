#pragma once
// What the action windows' tests share over the simulated desktop: the desk, a speaker, the
// reading screens, a writer, the overlay registry, and the windows' inputs; the windows' calls out
// are recorded in `calls`. The test adds the apps and the cards it needs.

#include "capture/accessibility_writer.h"
#include "common/clock.h"
#include "flows/selection_action_windows.h"
#include "navigation/settings_navigator.h"
#include "platform/language_recognizer.h"
#include "speech/speaker.h"
#include "support/capture/front_app_desk.h"
#include "support/capture/settable_accessibility_source.h"
#include "support/common/call_log.h"
#include "support/inline/inline_fakes.h"
#include "support/platform/fake_speech_synthesizer.h"
#include "support/platform/simulated_key_poster.h"
#include "support/platform/simulated_pasteboard.h"
#include "support/platform/simulated_screens.h"
#include "ui/layers.h"

#include <gtest/gtest.h>

class ActionWindowsFixture : public ::testing::Test {
protected:
    explicit ActionWindowsFixture(qint64 ownProcessId) : m_ownProcessId(ownProcessId) {}

    // One 1920 × 1080 screen with a top panel of 24 points; overlays go to `layers`.
    SelectionActionWindowsInputs actionWindowsInputs()
    {
        return SelectionActionWindowsInputs{
            .workspace = desk.workspace,
            .clock = Clock::system(),
            .speaker = speaker,
            .inlineSettings = inlineSettings,
            .readingScreens = readingScreens,
            .registerLayer = layers.registration(Layers::Kind::actionWindow),
            .accessibility = access,
            .translate = {},
            .screens = [] { return QList<PanelScreen>{{QRectF(0, 0, 1920, 1080), QRectF(0, 24, 1920, 1056)}}; },
            .ownProcessId = m_ownProcessId,
        };
    }
    // Records what the windows ask of the features above in `calls`.
    void recordRequests(SelectionActionWindows& windows)
    {
        QObject::connect(&windows, &SelectionActionWindows::settingsRequested,
                         [this](SettingsTab tab) { calls << "openSettings " + settings::tabId(tab); });
        QObject::connect(&windows, &SelectionActionWindows::signInRequested,
                         [this](bool again) { calls << QStringLiteral("startSignIn %1").arg(again); });
        QObject::connect(&windows, &SelectionActionWindows::updateCheckRequested, [this] { calls << "checkForUpdates"; });
        QObject::connect(&windows, &SelectionActionWindows::pasteToTranslateRequested,
                         [this] { calls << "showPasteToTranslate"; });
    }

    FrontAppDesk desk;
    CallLog calls;
    Layers layers;
    FixedLanguageRecognizer recognizer{LanguageHypothesis{QStringLiteral("en"), 0.9}};
    FakeSpeechSynthesizer synthesizer;
    Speaker speaker{synthesizer, recognizer, [] { return QStringList{QStringLiteral("en-US")}; }};
    FakeInlineSettings inlineSettings;
    SimulatedScreens readingScreens;
    SimulatedPasteboard pasteboard;
    SimulatedKeyPoster keys;
    AccessibilityWriter writer{{desk.desktop, pasteboard, keys, desk.workspace, Clock::system()}};
    SettableAccessibilitySource access{&desk.desktop, &writer};

private:
    qint64 m_ownProcessId = 0;
};
