#include "app/write_wiring.h"

#include "app/drafts_wiring.h"

WriteWindowModel& WriteWiring::makeModel(DraftsWiring& drafts, Defaults& defaults, Clock& clock)
{
    if (!model)
        model.emplace(drafts.store, defaults, clock,
                      WriteWindowModel::Sync{.schedulePush = [&drafts] { drafts.engine().schedulePush(); },
                                             .pushNow = [&drafts] { drafts.engine().flush(); },
                                             .forget = [&drafts](const QUuid& id) { drafts.engine().forget(id); }});
    return *model;
}
