#pragma once
// Translate, reading and speech: the one speaker of the process, made on first use (the speech
// library loads at the first utterance), and the Translate card of a selection over the cloud, the
// writer and the speaker.

#include "app/desktop_wiring.h"
#include "flows/selection_action_windows.h"
#include "speech/speaker.h"
#include "translate/translate_model.h"

#include <optional>

class AppUpdater;
class CaptureWiring;
class CloudWiring;
class SpeechSynthesizer;
class ProfilesWiring;

struct TranslateNeeds {
    DesktopPorts& desktop;
    CloudWiring& cloud;
    ProfilesWiring& profiles;
    CaptureWiring& capture;  // the press road's reader and the writer
    AppUpdater& updater;  // the update card's
};

class TranslateWiring {
public:
    explicit TranslateWiring(TranslateNeeds needs);
    ~TranslateWiring();
    TranslateWiring(const TranslateWiring&) = delete;
    TranslateWiring& operator=(const TranslateWiring&) = delete;

    Speaker& speaker();
    // Stops reading aloud, when anything was read.
    void stopSpeech();
    // One selection's Translate card model, for the action windows, which own it.
    TranslateModel* makeCard(const SelectionContext& context, TranslateCardHooks hooks);

private:
    // The account behind the status card, and the sign-in, the pricing page, the support mail and
    // the updater its requests reach.
    TranslateModel::Account accountHooks();
    void connectStatus(TranslationStatus& status);

    TranslateNeeds m_needs;
    std::unique_ptr<SpeechSynthesizer> m_speechSynthesizer;
    std::optional<Speaker> m_speaker;
};
