#pragma once
// What a check asks of the subsystems around it: the AI source's check and catalogue, the writing
// profiles, the user's and the service's languages, and the app that owns an element.

#include "model/check_observers.h"
#include "model/provider_catalog.h"
#include "model/suggestion_request.h"
#include "model/writing_profile.h"
#include "platform/accessibility.h"
#include "platform/workspace.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <optional>
#include <stop_token>

class CheckStartServices {
public:
    virtual ~CheckStartServices() = default;

    // The AI source's check; streams groups and the tone reading to the observers when it can.
    virtual QCoro::Task<SuggestionResponse> suggestions(SuggestionRequest request, CheckObservers observers,
                                                        std::stop_token token) = 0;
    virtual QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() = 0;
    virtual std::optional<WritingProfile> profile(const std::optional<QUuid>& id) = 0;
    virtual WritingProfile defaultProfile() = 0;
    // The user's languages, in order.
    virtual QStringList preferredLanguages() = 0;
    // The running app of the process that owns an element; none when it cannot be told.
    virtual std::optional<RunningApplication> applicationOf(const AXElement& element) = 0;
    // The languages the service offers for checking (`CheckStart::offeredLanguagesWanted` asks to
    // refresh them).
    virtual QStringList offeredLanguages() = 0;
};
