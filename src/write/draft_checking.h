#pragma once
// How the Write window checks its drafts, as the app makes it: each loaded draft's editor model
// (with its Auto-check engine), the review column's ways out, and the profiles.

#include <memory>

class ManualInputViewModel;
class ParagraphMemory;
class ProfileStore;
class WriteReviewColumnModel;
struct Draft;

class DraftChecking {
public:
    virtual ~DraftChecking() = default;

    // The editor model of a loaded draft, with its Auto-check engine over the window's typing
    // memory.
    virtual std::unique_ptr<ManualInputViewModel> makeEditor(const Draft& draft, bool autoCheckOn, ParagraphMemory& memory) = 0;
    // Hooks the review column's model up (Settings, sign-in, update, the speaker).
    virtual void setUpColumn(WriteReviewColumnModel& column) = 0;
    // The review column's "Check again with" profiles and the Auto-check default of new drafts;
    // asked when a window is built, so that nothing is made before the app has started.
    virtual ProfileStore* profiles() = 0;

protected:
    DraftChecking() = default;
    DraftChecking(const DraftChecking&) = default;
    DraftChecking& operator=(const DraftChecking&) = default;
};
