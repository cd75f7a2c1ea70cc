#pragma once
// The editor model's side of a draft editor in tests: its values, and what the editor wrote back
// (whole texts and edits told as ranges, in order).

#include "write/editor/draft_editor.h"

#include <vector>

class RecordingEditorPort final : public DraftEditorPort {
public:
    explicit RecordingEditorPort(QString initial = {}, Images entries = {}) : modelText(std::move(initial)), modelImages(std::move(entries)) {}

    const QString& text() const override { return modelText; }
    quint64 textRevision() const override { return revision; }
    void setText(const QString& text) override
    {
        modelText = text;
        ++revision;
        ++textWrites;
        ++wholeTexts;
    }
    void editText(Markdown::Range range, const QString& replacement) override
    {
        modelText.replace(range.location, range.length, replacement);
        ++revision;
        ++textWrites;
        edits.push_back({range, replacement});
    }
    const Images& images() const override { return modelImages; }
    void setImages(const Images& images) override { modelImages = images; }
    Markdown::Range selection() const override { return modelSelection; }
    void setSelection(Markdown::Range range) override { modelSelection = range; }

    // A change made on the model's side (a fix, the account's copy), not by the editor.
    void changeText(const QString& text)
    {
        modelText = text;
        ++revision;
    }

    QString modelText;
    Images modelImages;
    Markdown::Range modelSelection;
    quint64 revision = 0;
    int textWrites = 0;
    int wholeTexts = 0;
    std::vector<DraftTextView::Edit> edits;
};
