#pragma once
// What a Translate card reaches around its selection, as the test sets it: no text around, no
// app, not this process's window, no other languages; each write is recorded and answered with
// writeResult.

#include "model/suggestion.h"
#include "translate/translate_surroundings.h"

#include <vector>

class FakeTranslateSurroundings final : public TranslateSurroundings {
public:
    std::optional<QString> surroundingText(const SelectionContext&) override { return around; }
    WriteResult writeBack(const Suggestion& fix, const SelectionContext&) override
    {
        written.push_back(fix);
        return writeResult;
    }
    std::optional<QString> appName(const SelectionContext&) override { return app; }
    bool isOwnWindow(const SelectionContext&) override { return ownWindow; }
    QStringList pickableLanguages() override { return languages; }

    // The replacements written, in order.
    QStringList replacements() const
    {
        QStringList texts;
        for (const Suggestion& fix : written)
            texts << fix.replacement;
        return texts;
    }

    std::optional<QString> around;
    std::optional<QString> app;
    bool ownWindow = false;
    QStringList languages;
    WriteResult writeResult = WriteResult::success();
    std::vector<Suggestion> written;
};
