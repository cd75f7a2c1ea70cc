/*
 * Makes the language list on the first request, keeps it for later ones, and runs its refreshes in
 * a task scope owned here.
 */
#include "app/cloud_offered_languages.h"

#include "cloud/cloud_operations.h"
#include "cloud/cloud_operations_source.h"
#include "common/clock.h"
#include "common/logging.h"

PARLAVENT_LOGGER(lcOfferedLanguages, "OfferedLanguages")

CloudOfferedLanguages::CloudOfferedLanguages(Defaults& defaults, Clock& clock, CloudOperationsSource& operations)
    : m_defaults(defaults), m_clock(clock), m_operations(operations), m_refreshes(lcOfferedLanguages)
{
}

OfferedLanguages& CloudOfferedLanguages::languages()
{
    // The lambda looks the cloud operations up when it runs, so preparing it here does not build
    // them.
    if (!m_languages)
        m_languages.emplace(m_defaults, [this] { return m_operations.operations().languages(); });
    return *m_languages;
}

void CloudOfferedLanguages::refreshIfDue()
{
    m_refreshes.start([this](std::stop_token) { return languages().refreshIfDue(m_clock.now()); });
}
