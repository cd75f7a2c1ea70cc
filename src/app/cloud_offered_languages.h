#pragma once
// The languages the hosted service offers for checking, asked through the cloud operations. The
// list is made on first use (after the start-up's device reset may have cleared the defaults);
// each check that starts asks it to refresh itself, which asks the service at most once a day.

#include "cloud/account/offered_languages.h"
#include "common/task_scope.h"

#include <optional>

class Clock;
class CloudOperationsSource;
class Defaults;

class CloudOfferedLanguages {
public:
    CloudOfferedLanguages(Defaults& defaults, Clock& clock, CloudOperationsSource& operations);

    OfferedLanguages& languages();
    // Asks the service in the background when the list is due; the list changes when it answers.
    void refreshIfDue();

private:
    Defaults& m_defaults;
    Clock& m_clock;
    CloudOperationsSource& m_operations;
    std::optional<OfferedLanguages> m_languages;
    TaskScope m_refreshes;
};
