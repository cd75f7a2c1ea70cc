#pragma once
// What an editor session reads of the user's writing setup, as it stands at each read: the
// default profile's steering, the languages the service offers for checking (and the ask to
// refresh them), the user's languages in order of preference, the personal dictionary. The app
// answers from the profiles, the cloud and the system.

#include "model/personal_dictionary.h"
#include "model/suggestion_request.h"

#include <QStringList>

class InlineWritingContext {
public:
    virtual ~InlineWritingContext() = default;
    virtual SuggestionSteeringContext profileSteering() const = 0;
    virtual QStringList offeredLanguages() const = 0;
    // Asks the service for the offered languages when they are due.
    virtual void refreshOfferedLanguages() = 0;
    virtual QStringList preferredLanguages() const = 0;
    virtual const DictionaryMatcher& dictionary() const = 0;
};
