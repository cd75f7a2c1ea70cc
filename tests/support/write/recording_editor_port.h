#pragma once
// The editor model's side of a draft editor in tests: its values, and what the editor wrote back
// (whole texts and edits told as ranges, in order).

#include "write/editor/draft_editor.h"

#include <vector>

class RecordingEditorPort final : public DraftEditorPort {
public:
    explicit RecordingEditorPort(QString initial = {}, Images entries = {}) : modelText(std::move(initial)), modelImages(std::move(entries)) {}

    QString text() const override { return modelText; }
    qsizetype textLength() const override { return modelText.size(); }
    QString textIn(Markdown::Range range) const override { return draft_text::textIn(modelText, range); }
    qsizetype lineStartAt(qsizetype position) const override { return draft_text::lineStartAt(modelText, position); }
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
    // The port keeps its own string in step either way; it records what it was lent.
    void readTextFrom(const DraftTextReader* document) override { lentDocument = document; }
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
    const DraftTextReader* lentDocument = nullptr;
};
