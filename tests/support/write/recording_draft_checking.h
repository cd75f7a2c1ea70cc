#pragma once
// How the Write window checks its drafts, in tests: each editor model comes from `make`, counted;
// the columns set up are counted and the profiles are the test's (none unless set).

#include "drafts/draft.h"
#include "write/draft_checking.h"
#include "write/write_editor_model.h"

#include <functional>

class RecordingDraftChecking final : public DraftChecking {
public:
    using Make = std::function<std::unique_ptr<ManualInputViewModel>(const Draft&)>;
    explicit RecordingDraftChecking(Make make) : m_make(std::move(make)) {}

    std::unique_ptr<ManualInputViewModel> makeEditor(const Draft& draft, bool, ParagraphMemory&) override
    {
        ++editorsMade;
        return m_make(draft);
    }
    void setUpColumn(WriteReviewColumnModel&) override { ++columnsSetUp; }
    ProfileStore* profiles() override { return store; }

    int editorsMade = 0;
    int columnsSetUp = 0;
    ProfileStore* store = nullptr;

private:
    Make m_make;
};
