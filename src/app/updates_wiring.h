#pragma once
// The app's own updates: the feed the build names, the prompt that shows a release a user's check
// found before anything is downloaded, and the "updated" note of the first launch after one.

#include "app/feed_app_updater.h"
#include "app/update_prompt.h"
#include "app/update_prompt_window.h"
#include "app/updated_notice.h"

struct UpdatesNeeds {
    Defaults& defaults;
    Clock& clock;
};

struct UpdatesWiring {
    explicit UpdatesWiring(UpdatesNeeds needs);

    UpdatedNotice updatedNotice;
    UpdatePrompt prompt;
    UpdatePromptWindow promptWindow;
    FeedAppUpdater updater;
};
