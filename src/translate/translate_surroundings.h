#pragma once
// What a Translate card reaches around its selection: the text around it, the writer that puts a
// translation over it, the app and process that own its element, and the languages the picker
// offers. Implemented by the app over the accessibility reader, the writer and the voices; tests
// use a double that records.

#include "capture/selection_context.h"
#include "capture/write_result.h"

#include <QStringList>

#include <optional>

struct Suggestion;

class TranslateSurroundings {
public:
    virtual ~TranslateSurroundings() = default;
    virtual std::optional<QString> surroundingText(const SelectionContext& selection) = 0;
    // Writes the fix over the selection.
    virtual WriteResult writeBack(const Suggestion& fix, const SelectionContext& selection) = 0;
    // The name of the app that owns the selection's element; none when unknown.
    virtual std::optional<QString> appName(const SelectionContext& selection) = 0;
    // Whether the selection's element belongs to this process.
    virtual bool isOwnWindow(const SelectionContext& selection) = 0;
    // The "Other languages" to pick from (the installed voices' languages).
    virtual QStringList pickableLanguages() = 0;
};
