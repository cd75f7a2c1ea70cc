#pragma once
// What the app shell uses of Write: the Write window, the draft save before quitting, the
// pending draft uploads and the Drafts folder.

#include "capture/selection_context.h"
#include "drafts/draft_sync.h"
#include "model/draft_arrival.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class ManualInputWindowController {
public:
    virtual ~ManualInputWindowController() = default;

    // Opens the Write window (built on first use) and brings it forward. An open window starts a
    // new draft unless the arrival is `ownWindow`; the arrival (none clears it) shows as a note.
    virtual void show(const std::optional<DraftArrival>& arrival) = 0;
    // Opens the Write window without a note, on a new draft that holds the text.
    virtual void showNewDraft(const QString& text) = 0;
    // Opens Write asking for text to paste and translate (the selection could not be read).
    virtual void showPasteToTranslate() = 0;
    // Whether the Write window holds a Write model (it was opened in this launch).
    virtual bool hasModel() const = 0;
    // Saves the current draft; false when writing failed.
    virtual bool saveDraft() = 0;
    // Asks whether to go on after a failed save; `proceedTitle` names the going-on button.
    virtual bool confirmClose(const QString& proceedTitle) = 0;
    // Write's own selection (else its whole text) while Write is the active window; none
    // otherwise.
    virtual std::optional<SelectionContext> readOwnSelection() = 0;
};

// The Drafts folder in the app's data folder.
QString draftsFolder();
