#pragma once
// The inline cards' surroundings as a test sets them: each answer is a field; it counts the
// suggestions seen and records the rewrites' writes, which answer `written`.

#include "cards/inline_cards_environment.h"

#include <vector>

class SettableCardsEnvironment : public InlineCardsEnvironment {
public:
    struct Replacement {
        qint64 location = 0;
        qint64 length = 0;
        QString oldText;
        QString replacement;
    };

    QString appName() const override { return name; }
    QList<PanelScreen> screens() const override { return panelScreens ? *panelScreens : desktopPanelScreens(); }
    QStringList preferredLanguages() const override { return languages; }
    QCoro::Task<bool> offersAutoCheck(const EditorSession&) override { co_return autoCheckOffered; }
    void markSawSuggestion() override { ++sawSuggestion; }
    QCoro::Task<WriteResult> replace(qint64 location, qint64 length, QString oldText, QString replacement, AXElement) override
    {
        replacements.push_back({location, length, std::move(oldText), std::move(replacement)});
        co_return written;
    }
    std::optional<QString> refusalMessage() const override { return refusal; }

    QString name;
    // None: the desktop's.
    std::optional<QList<PanelScreen>> panelScreens;
    QStringList languages;
    bool autoCheckOffered = false;
    WriteResult written = WriteResult::stale();
    std::optional<QString> refusal;

    int sawSuggestion = 0;
    std::vector<Replacement> replacements;
};
