#pragma once
// What the inline cards read and do around the followed field: the followed app, the screens,
// the user's languages, the auto-check offer, onboarding, the rewrite's write and the service's
// refusal. Implemented by the app; doubled in tests by `SettableCardsEnvironment`.

#include "capture/write_result.h"
#include "platform/accessibility.h"
#include "ui/panel_placement.h"

#include <QCoro/QCoroTask>

#include <optional>

class EditorSession;

class InlineCardsEnvironment {
public:
    virtual ~InlineCardsEnvironment() = default;

    // The followed app's name (its desktop entry id without one).
    virtual QString appName() const = 0;
    virtual QList<PanelScreen> screens() const = 0;
    // The user's languages, first preferred first.
    virtual QStringList preferredLanguages() const = 0;
    // Whether the issues card of a field checked with Check Now offers auto-check for its app
    // (the source, the app and the languages allow it, and the offer is still due).
    virtual QCoro::Task<bool> offersAutoCheck(const EditorSession& session) = 0;
    // The user saw a suggestion (onboarding).
    virtual void markSawSuggestion() = 0;
    // The rewrite card's write over the selection it was made for.
    virtual QCoro::Task<WriteResult> replace(qint64 location, qint64 length, QString oldText, QString replacement,
                                             AXElement element) = 0;
    // The update card's refusal message of the service.
    virtual std::optional<QString> refusalMessage() const = 0;
};
