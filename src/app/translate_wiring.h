#pragma once
// Translate, reading and speech: the one speaker of the process, made on first use (the speech
// library loads at the first utterance), and the Translate card of a selection over the cloud, the
// writer and the speaker.

#include "app/desktop_wiring.h"
#include "flows/selection_action_windows.h"
#include "speech/speaker.h"
#include "translate/translate_model.h"
#include "translate/translate_surroundings.h"
#include "translate/translation_account.h"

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

class TranslateWiring final : private TranslateSurroundings, private TranslationAccount {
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
    // The sign-in, the pricing page, the support mail and the updater the status card's requests
    // reach.
    void connectStatus(TranslationStatus& status);

    // The account behind the status card.
    std::optional<AccountTier> tier() const override;
    std::optional<QString> refusalMessage() const override;

    std::optional<QString> surroundingText(const SelectionContext& selection) override;
    WriteResult writeBack(const Suggestion& fix, const SelectionContext& selection) override;
    std::optional<QString> appName(const SelectionContext& selection) override;
    bool isOwnWindow(const SelectionContext& selection) override;
    QStringList pickableLanguages() override;

    TranslateNeeds m_needs;
    std::unique_ptr<SpeechSynthesizer> m_speechSynthesizer;
    std::optional<Speaker> m_speaker;
};
