/*
 * Builds a translation model over test doubles and loads its view, so a test can script replies,
 * act on the card and read back what that caused. The constructor only fills in the selection;
 * model() creates the model on its first call, and show() calls it before loading. Whatever the
 * model must find at its start is therefore set on the members before either call. Its signals end
 * up in signIns and done, while the doubles record their own calls.
 */
#pragma once
// A TranslateView offscreen over a TranslateModel with a scripted translate call: the selection,
// the store and the doubles the model reads, the window's recorded actions, what Replace wrote
// and each time the card was done.

#include "platform/settings_keys.h"
#include "profiles/profile_store.h"
#include "support/inline/inline_fakes.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_pasteboard.h"
#include "support/platform/simulated_screens.h"
#include "support/review/review_fakes.h"
#include "support/translate/recorded_window_actions.h"
#include "support/translate/fake_translate_surroundings.h"
#include "support/translate/scripted_translations.h"
#include "support/ui/view_harness.h"
#include "translate/reading_frame.h"
#include "translate/translate_model.h"

#include <QQuickItem>

struct TranslateViewRig {
    TranslateViewRig(QString text, bool readOnly)
    {
        context.text = std::move(text);
        context.isReadOnly = readOnly;
        context.canWriteBack = !readOnly;
        // Stored before model() hands the defaults over, so the model starts with this key set to
        // false, not absent.
        defaults.write(SettingKeys::readingExplainOpen, false);
    }
    TranslateModel& model()
    {
        // Later calls return the same model, so changing context afterwards does not build another
        // one.
        if (!made) {
            TranslateModel::Services services;
            // The function keeps a pointer to script, so replies queued after the model is made
            // are still used.
            services.translate = script.function();
            services.store = &store;
            services.defaults = &defaults;
            services.pasteboard = &pasteboard;
            services.announcer = &announcer;
            services.surroundings = &surroundings;
            made = std::make_unique<TranslateModel>(context, services);
            QObject::connect(made->status(), &TranslationStatus::signInRequested,
                             [this](bool reauthenticate) { signIns.push_back(reauthenticate); });
            QObject::connect(made.get(), &TranslateModel::finished,
                             [this](std::optional<TranslateModel::WrittenRange> range) { done.push_back(range); });
        }
        return *made;
    }
    // Shows the view; with the reading frame a read-only selection gets the reading card.
    bool show(bool withFrame)
    {
        return view.load("TranslateView",
                         {{"model", QVariant::fromValue<QObject*>(&model())},
                          {"actions", QVariant::fromValue<QObject*>(&actions)},
                          {"readingFrame", QVariant::fromValue<QObject*>(withFrame ? &frame : nullptr)}});
    }
    bool visible(const QString& name) const
    {
        QQuickItem* item = view.find(name);
        // False also when no item has the name or nothing is loaded yet; isVisible() takes hidden
        // ancestors into account.
        return item && item->isVisible();
    }

    ScriptedTranslations script;
    InMemoryDefaults defaults;
    ProfileStore store{defaults, [] { return QStringList{"en-US"}; }};
    SimulatedPasteboard pasteboard;
    RecordingAnnouncer announcer;
    FakeInlineSettings settings;
    SimulatedScreens screens;
    ReadingFrame frame{QStringLiteral("org.xfce.mousepad"), settings, screens};
    RecordedWindowActions actions;
    SelectionContext context;
    std::unique_ptr<TranslateModel> made;
    // Offers German, English and French; records what is written back.
    FakeTranslateSurroundings surroundings = [] {
        FakeTranslateSurroundings offering;
        offering.languages = QStringList{"de", "en", "fr"};
        return offering;
    }();
    std::vector<bool> signIns;
    std::vector<std::optional<TranslateModel::WrittenRange>> done;
    // Declared last and so destroyed first, while the model, actions and frame handed to its view
    // still exist.
    ViewHarness view;
};
