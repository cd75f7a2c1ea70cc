/*
 * Stands in for the window controller and the draft sync so that code under test runs without
 * opening a window. Calls raise counters or append to lists, and the answers come from public
 * fields that a test sets beforehand. The push before quitting can be held open by a function the
 * test supplies.
 */
#pragma once
// Doubles of the Write window and its draft sync;
// each records what it was asked and answers what the test set.

#include "write/write_services.h"

#include <functional>
#include <vector>

class FakeWrite final : public ManualInputWindowController {
public:
    void show(const std::optional<DraftArrival>& arrival) override
    {
        ++shows;
        arrivals.push_back(arrival);
    }
    void showNewDraft(const QString& text) override { newDrafts << text; }
    void showPasteToTranslate() override { ++pasteToTranslateShows; }
    bool hasModel() const override { return model; }
    bool saveDraft() override
    {
        ++saves;
        return saveSucceeds;
    }
    bool confirmClose(const QString& title) override
    {
        confirmTitles << title;
        return userQuitsAnyway;
    }
    std::optional<SelectionContext> readOwnSelection() override { return ownSelection; }
    int shows = 0;
    std::vector<std::optional<DraftArrival>> arrivals;
    std::optional<SelectionContext> ownSelection;
    QStringList newDrafts;
    int pasteToTranslateShows = 0;
    bool model = false;
    bool saveSucceeds = true;
    int saves = 0;
    bool userQuitsAnyway = false;
    QStringList confirmTitles;
};

class FakeDraftSync final : public DraftSync {
public:
    bool hasPendingPush() const override { return pending; }
    QCoro::Task<> pushBeforeQuit() override
    {
        // Without a function the push runs straight through; with one, finished stays false until
        // the awaited task ends, so a test can look at the moment in between.
        if (wait)
            co_await wait();
        finished = true;
    }
    bool pending = false;
    bool finished = false;
    std::function<QCoro::Task<>()> wait;
};
