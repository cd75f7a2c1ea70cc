/*
 * Logs the request to show the update card and displays nothing.
 */
#include "app/standin_services.h"

#include "common/logging.h"

PARLAVENT_LOGGER(lcStandin, "Standin")

namespace standin {

void UpdateCard::show(std::optional<QRect>)
{
    qCInfo(lcStandin) << "updateCard: no card yet";
}

}  // namespace standin
