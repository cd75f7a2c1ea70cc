#pragma once
// The floating windows that act on text in another app: Translate (the reading window for
// read-only text), the card that says the selection cannot be read, Pronounce, Ask and the chat
// summary. At most one exists. It registers as the action-window overlay (opening it closes every
// other overlay, and any other overlay closes it), takes the focus as the review popup does on
// X11, and closes when the user turns to an app that is neither this one nor the one the text
// lives in; clicks elsewhere do not close it. The cards are QML views over their feature's model;
// this controller turns their requests into window actions and keeps the panel fitted to them.

#include "ask/ask_card_models.h"
#include "capture/accessibility_source.h"
#include "capture/selection_context.h"
#include "capture/write_result.h"
#include "navigation/settings_navigator.h"
#include "translate/pronounce_model.h"
#include "translate/translate_card_model.h"
#include "ui/layers.h"
#include "ui/panel_placement.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AccessibilityWriter;
class Clock;
class InlineSettings;
class QQuickItem;
class ReadingFrame;
class Screens;
class Speaker;
class SuggestionsPanel;
class Workspace;

// What the tray and the start-up open for a read selection.
class ActionWindowOpener {
public:
    virtual ~ActionWindowOpener() = default;
    virtual void showTranslate(const SelectionContext& context) = 0;
    virtual void showPronounce(const SelectionContext& context) = 0;
};

// The window's actions as the Translate and Pronounce views call them; the window acts on them.
class WindowActions final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE void close() { Q_EMIT closeRequested(); }
    Q_INVOKABLE void returnToText() { Q_EMIT returnToTextRequested(); }
    // The tab of that id ("account", "general", …); an unknown id asks for nothing.
    Q_INVOKABLE void openSettings(const QString& tab);

Q_SIGNALS:
    // Close the window and give the focus back to the text.
    void closeRequested();
    // Give the focus back to the text; the window stays.
    void returnToTextRequested();
    // Close the window and open Settings at the tab.
    void settingsRequested(SettingsTab tab);
};

// The actions of the card that says the selection cannot be read.
class CantReadActions final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE void close() { Q_EMIT closeRequested(); }
    Q_INVOKABLE void openWrite() { Q_EMIT writeRequested(); }

Q_SIGNALS:
    // Close the window and give the focus back to the app.
    void closeRequested();
    // Close the window and open Write for the text to translate.
    void writeRequested();
};

// A card's QML type.
struct ActionCardView {
    QString module;
    QString type;
};

struct TranslateCardHooks {
    // An answer was written over the selection; `written` is the range it now takes (none when
    // unknown: the old selection is selected again).
    std::function<void(std::optional<AXRange> written)> onDone;
};

struct TranslateCards {
    // The Translate card's model for one selection, made by the translate feature; handed to the
    // view as `model`, the window keeps it as long as its panel and fits the panel to it at each
    // `contentChanged`. None while Translate is not there: nothing shows.
    std::function<TranslateCardModel*(const SelectionContext&, TranslateCardHooks)> make;
    // Takes `model`, `actions` (WindowActions) and `readingFrame` (a ReadingFrame or null).
    ActionCardView view{QStringLiteral("Parlavent"), QStringLiteral("TranslateView")};
};

struct SelectionActionWindowsInputs {
    Workspace& workspace;
    Clock& clock;
    Speaker& speaker;
    InlineSettings& inlineSettings;
    // Where reading panels remember their place.
    const Screens& readingScreens;
    // Registers the window as the action-window overlay with its close action (closing every
    // overlay registered before); gives the function that takes the entry out again, closing
    // what was registered after it, without running its own close action. The shared registry's
    // unless told.
    Layers::Registration registerLayer = Layers::sharedRegistration(Layers::Kind::actionWindow);
    // The accessibility port and the writer; none until they are made.
    AccessibilitySource& accessibility;
    TranslateCards translate;
    // Loads the pronouncing dictionary off the main thread; the app's own by default.
    PronounceModel::DictionaryLoader pronouncingDictionary = {};
    std::function<QList<PanelScreen>()> screens = {};  // the desktop's by default
    qint64 ownProcessId = 0;
    ActionCardView cantReadView{QStringLiteral("Parlavent"), QStringLiteral("TranslateCantReadView")};
    ActionCardView pronounceView{QStringLiteral("Parlavent"), QStringLiteral("PronounceView")};
    // Take `model` and `frame` (a ReadingFrame).
    ActionCardView askView{QStringLiteral("Parlavent"), QStringLiteral("InlineAskCardView")};
    ActionCardView chatSummaryView{QStringLiteral("Parlavent"), QStringLiteral("ChatSummaryCardView")};
};

class SelectionActionWindows final : public QObject, public ActionWindowOpener {
    Q_OBJECT
public:
    explicit SelectionActionWindows(SelectionActionWindowsInputs inputs, QObject* parent = nullptr);
    ~SelectionActionWindows() override;

    // Translate, or the reading window when the selection is read-only.
    void showTranslate(const SelectionContext& context) override;
    // The card that says the selection cannot be read, near `rect` (accessibility coordinates),
    // for the app of `processIdentifier` (none: no app in front).
    void showTranslateEmpty(std::optional<qint64> processIdentifier, const QRectF& rect);
    void showPronounce(const SelectionContext& context) override;
    // The Ask card for a field's text; without `range` the field's current selection places it.
    // The model must outlive the window.
    void showAsk(InlineAskModel* model, const AXElement& in, std::optional<AXRange> range, std::optional<QRectF> near,
                 std::optional<QString> bundleID);
    // The chat summary card for a chat's field. The model must outlive the window.
    void showChatSummary(ChatSummaryModel* model, const AXElement& in, std::optional<QRectF> near);

    // Takes the window away with its fade; nothing when none is shown.
    void dismiss();
    // Forgets the window (its overlay entry, the activation watch, the panel and the reading
    // frame) and runs its close action; the panel on screen is left alone.
    void close();

    // The shown window; none between windows.
    SuggestionsPanel* panel() const;
    QQuickItem* cardView() const;
    ReadingFrame* reading() const;
    const std::optional<qint64>& targetProcessIdentifier() const { return m_targetProcessIdentifier; }

Q_SIGNALS:
    // What the cards ask of the features above, once the window has gone: Settings at a tab; the
    // sign-in (after Settings at the account; `reauthenticate` when the last one ended by itself);
    // the updater's check the user asked for, its outcome shown where they look; Write, asking
    // for the text to translate.
    void settingsRequested(SettingsTab tab);
    void signInRequested(bool reauthenticate);
    void updateCheckRequested();
    void pasteToTranslateRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The text an action acts on: the selection and the window the user was in.
    struct ActionTarget {
        SelectionContext context;
        std::optional<quint64> window;
    };

    ActionTarget targetFor(SelectionContext context);
    // Shows `view` with `properties` in a new panel. `owned` go with the panel; on failure they
    // are deleted and `onClose` runs.
    bool present(const ActionCardView& view, const QVariantMap& properties, const SelectionContext& context,
                 ReadingFrame* reading, std::vector<QObject*> owned, std::function<void()> onClose);
    QQuickItem* hostCard(SuggestionsPanel& panel, const ActionCardView& view, const QVariantMap& properties);
    void observeActivation();
    void windowWillClose();
    std::optional<AXRange> currentSelection(const AXElement& element);
    std::optional<QString> bundleIdentifierOf(const AXElement& element);
    std::optional<qint64> processIdentifierOf(const AXElement& element);
    WindowActions* windowActions(const ActionTarget& target);
    void wireAskModel(InlineAskModel& model);
    Accessibility* accessibility() const { return m_inputs.accessibility.accessibility(); }

    void closeAndReturn(const ActionTarget& target);
    void returnToText(const ActionTarget& target);
    void openSettingsTab(SettingsTab tab);
    void signIn(bool reauthenticate);
    void refit();
    static QCoro::Task<WriteResult> writeAnswer(QPointer<SelectionActionWindows> self, AXElement element,
                                                std::optional<AXRange> range, QString text, InlineAskModel::Write how,
                                                QString answer);

    SelectionActionWindowsInputs m_inputs;
    std::function<void()> m_layer;  // takes the window's overlay entry out
    QPointer<SuggestionsPanel> m_panel;
    QPointer<QQuickItem> m_cardView;
    std::optional<qint64> m_targetProcessIdentifier;
    // Where Ctrl+W gives the keyboard back, as the card's own close does.
    std::optional<ActionTarget> m_closeTarget;
    QMetaObject::Connection m_activationObserver;
    std::function<void()> m_onClose;
    QPointer<ReadingFrame> m_reading;
};
