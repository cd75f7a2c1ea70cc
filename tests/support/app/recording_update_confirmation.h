#pragma once
// A double of the update prompt: it records each offer and answers what the test set, or throws
// when told to fail.

#include "app/update_confirmation.h"

#include <stdexcept>
#include <vector>

class RecordingUpdateConfirmation final : public UpdateConfirmation {
public:
    QCoro::Task<bool> ask(UpdateOffer offer, std::stop_token) override
    {
        offers.push_back(std::move(offer));
        if (fails)
            throw std::runtime_error("prompt failed");
        co_return takes;
    }

    bool takes = true;  // the user's answer
    bool fails = false;
    std::vector<UpdateOffer> offers;
};
