#pragma once
// Where a release found by a check the user asked for is shown before anything is downloaded.

#include "app/update_feed.h"

#include <QCoro/QCoroTask>

#include <stop_token>

class UpdateConfirmation {
public:
    virtual ~UpdateConfirmation() = default;
    // Waits for the user: true takes the release, false leaves it for later.
    virtual QCoro::Task<bool> ask(UpdateOffer offer, std::stop_token token) = 0;
};
