/*
 * Makes the Write model and its window together when Write is shown, reuses them while they exist,
 * and lets go of both when the window closes. A show goes through build() and buildWindow() or
 * starts another draft in the open window, and ends in raise(). A close first passes
 * windowShouldClose(), which saves or asks; the window's closing signal then leads to
 * windowWillClose(), which flushes and gives the model up. The window refers to the model, so each
 * way of ending it keeps the model alive until the window is gone. The services have to be wired
 * before the first show.
 */
#include "write/write_window_controller.h"

#include "common/logging.h"
#include "platform/defaults.h"
#include "platform/hotkey_center.h"
#include "platform/settings_keys.h"
#include "platform/system_sleep.h"
#include "platform/workspace.h"
#include "ui/current_appearance.h"
#include "ui/hidden_window_release.h"
#include "ui/widget_palette.h"
#include "write/draft_checking.h"
#include "write/write_sync_passes.h"
#include "write/write_view_texts.h"
#include "write/write_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>

#include <algorithm>

PARLAVENT_LOGGER(lcWriteWindow, "ManualInputWindowController")

WriteWindowController::WriteWindowController(QObject* parent) : WriteWindowController(Services{}, parent) {}

WriteWindowController::WriteWindowController(Services services, QObject* parent) : QObject(parent), m_tasks(lcWriteWindow)
{
    wire(std::move(services));
}

void WriteWindowController::wire(Services services)
{
    m_services = std::move(services);
    // Filled in here so confirmClose() can call askClose without a check; calling an empty
    // std::function throws.
    if (!m_services.askClose)
        m_services.askClose = &WriteWindowController::askWithMessageBox;
}

WriteWindowController::~WriteWindowController()
{
    QObject::disconnect(m_sleepConnection);
    // The window goes first, while m_model still lives, because it holds a reference to the model.
    // Its hook and signals are cut beforehand so that nothing it does on the way out calls into a
    // controller that is being destroyed.
    if (m_window) {
        m_window->shouldClose = nullptr;
        m_window->disconnect(this);
        delete m_window;
    }
}

void WriteWindowController::show(const std::optional<DraftArrival>& arrival)
{
    // The default constructor leaves every service null, so a missing store stands for "not wired
    // yet".
    if (!m_services.store) {
        qCWarning(lcWriteWindow) << "write: asked for the window before it was wired";
        return;
    }
    replaceWindowIfGone();
    if (m_window && m_model) {
        // An ownWindow arrival keeps the open draft; any other show starts a new one, which the
        // model skips while the open draft is blank. The arrival is set afterwards because loading
        // a draft clears it.
        if (!arrival || arrival->kind != DraftArrival::Kind::ownWindow)
            m_model->newDraft();
        m_model->setArrival(arrival);
        raise();
        return;
    }
    build(arrival);
    raise();
    qCInfo(lcWriteWindow) << "Write window shown";
}

void WriteWindowController::showNewDraft(const QString& text)
{
    // Without a store, show() returns and leaves m_model null, hence the check below.
    show(std::nullopt);
    // The blank draft an open window started goes when this one opens.
    if (m_model)
        m_model->newDraftWithText(text);
}

void WriteWindowController::build(const std::optional<DraftArrival>& arrival)
{
    DraftChecking* checks = m_services.checking.checks;
    m_model = std::make_unique<WriteWindowModel>(*m_services.store, *m_services.defaults, *m_services.clock, m_services.sync,
                                                 checks ? checks->profiles() : nullptr);
    // Set before the samples are offered: with an arrival the model keeps the blank draft open and
    // lists the samples under it, without one it opens the first sample.
    m_model->setArrival(arrival);
    if (!m_services.passes || m_services.passes->offersSamplesNow())
        m_model->offerSamples();
    buildWindow();
    // Connected along with the model, not in buildWindow(): replaceWindowIfGone() calls that
    // alone, and each replacement would then add another save per sleep.
    if (SystemSleep* sleep = m_services.sleep ? m_services.sleep() : nullptr)
        m_sleepConnection = connect(sleep, &SystemSleep::willSleep, this, [this] {
            if (m_model)
                m_model->save();
        });
}

void WriteWindowController::replaceWindowIfGone()
{
    // WA_WState_Created is tested before winId(), since winId() would itself create a native
    // window that does not exist yet. Without a workspace the window counts as present.
    if (!m_window || !m_model || !m_services.workspace || !m_window->testAttribute(Qt::WA_WState_Created)
        || m_services.workspace->windowExists(m_window->winId()))
        return;
    qCWarning(lcWriteWindow) << "write: the window was destroyed from outside; it is made again";
    // The model and its drafts stay; only the widgets go.
    WriteWindow* gone = m_window;
    // Saved before the rebuild because buildWindow() reads the same key, so the new window opens
    // where the old one was.
    m_services.defaults->write(SettingKeys::writeWindowFrame, gone->saveGeometry());
    // With the hook and the signals cut, deleting the window cannot reach windowWillClose(), which
    // would give up the model that the new window needs.
    gone->shouldClose = nullptr;
    gone->disconnect(this);
    m_window = nullptr;
    delete gone;
    buildWindow();
}

void WriteWindowController::buildWindow()
{
    WriteWindow::Checking checking = m_services.checking;
    if (!checking.clock)
        checking.clock = m_services.clock;
    // The callback can outlive the controller, so it holds a QPointer and does nothing once that
    // is null.
    if (!checking.linkedImageAway)
        checking.linkedImageAway = [controller = QPointer(this)](const QUuid& draft, const QString& imageID,
                                                                 const std::optional<DraftImage>& entry) {
            if (controller)
                controller->recordLinkedImage(draft, imageID, entry);
        };
    auto* window = new WriteWindow(*m_model, std::move(checking));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->shouldClose = [this] { return windowShouldClose(); };
    connect(window, &WriteWindow::closing, this, &WriteWindowController::windowWillClose);
    connect(window, &WriteWindow::activated, this, &WriteWindowController::windowDidBecomeKey);
    if (m_services.buildViews)
        m_services.buildViews(*window, *m_model);
    else
        window->mountViews({.clock = m_services.clock});
    const QScreen* screen = QGuiApplication::primaryScreen();
    // On a small screen (a large scale factor) the window keeps within it, frame included, as
    // does a frame saved on a larger one.
    const QSize room = screen ? screen->availableGeometry().size() - QSize(16, 48) : window->size();
    // The minimum is lowered first, because resize() does not go below it.
    window->setMinimumSize(window->minimumSize().boundedTo(room));
    window->resize(window->size().boundedTo(room));
    const QByteArray frame = m_services.defaults->read(SettingKeys::writeWindowFrame);
    const bool restored = !frame.isEmpty() && window->restoreGeometry(frame);
    window->resize(window->size().boundedTo(room));
    if (screen && !restored) {
        QRect centred = window->frameGeometry();
        centred.moveCenter(screen->availableGeometry().center());
        window->move(centred.topLeft());
    } else if (screen) {
        // A frame that reaches past its screen (saved at another scale, or on a screen since
        // gone) comes back within it, title bar first.
        const QRect placed = window->geometry();
        // When the centre lies on no screen, the primary one is used.
        const QScreen* at = QGuiApplication::screenAt(placed.center());
        const QRect available = (at ? at : screen)->availableGeometry().adjusted(0, 32, 0, 0);
        // On a screen spanning 0 to 1919, a window 800 wide saved at left 1500 is moved to 1919 -
        // 800 = 1119. For a window wider than the area the upper bound would fall below the lower
        // one, which std::clamp does not allow; std::max makes them equal, so the left or top edge
        // wins.
        window->move(std::clamp(placed.left(), available.left(), std::max(available.left(), available.right() - placed.width())),
                     std::clamp(placed.top(), available.top(), std::max(available.top(), available.bottom() - placed.height())));
    }
    // window() is null until here, so buildViews has to work with the window it is handed.
    m_window = window;
}

void WriteWindowController::raise()
{
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    if (m_services.workspace)
        m_services.workspace->activateWindow(m_window->winId());
}

void WriteWindowController::showPasteToTranslate()
{
    // With no Translate shortcut to name, Write opens as for a plain show, without a note.
    const std::optional<QKeyCombination> keys =
        m_services.shortcuts ? m_services.shortcuts->shortcut(ShortcutName::translateSelection) : std::nullopt;
    show(keys ? std::optional(DraftArrival::pasteToTranslate(HotkeyCenter::displayText(*keys))) : std::nullopt);
}

bool WriteWindowController::saveDraft()
{
    return !m_model || m_model->saveUnsaved();
}

bool WriteWindowController::windowShouldClose()
{
    if (!m_model || m_model->saveUnsaved())
        return true;
    return confirmClose(QCoreApplication::translate("Write", "Close Anyway"));
}

bool WriteWindowController::confirmClose(const QString& proceedTitle)
{
    if (!m_model)
        return true;
    // Every draft the model could not write, not only the open one: opening another draft leaves
    // one whose save failed behind.
    std::vector<Draft> unsaved;
    // saveUnsaved() stops at the first failure, so drafts after it stay unsaved too: of three, if
    // the second fails, the first is written and two are listed here.
    for (const Draft& draft : m_model->drafts())
        if (m_model->unsaved().contains(draft.id))
            unsaved.push_back(draft);
    // The caller may ask while nothing is marked unsaved; the alert then speaks of the open draft,
    // so the list is never empty.
    if (unsaved.empty())
        unsaved.push_back(m_model->currentDraft());
    const CloseAlert alert{.message = write_texts::closeMessage(unsaved),
                           .detail = write_texts::closeDetail(m_model->saveFailure()),
                           .proceedTitle = proceedTitle};
    QStringList texts;
    // A single draft is copied as bare text; with several, each is headed by its title so they can
    // be told apart.
    for (const Draft& draft : unsaved)
        texts << (unsaved.size() == 1 ? Draft::removingImageLines(draft.text)
                                      : write_texts::draftTitle(draft) + QStringLiteral("\n\n") + Draft::removingImageLines(draft.text));
    // Copying answers false as well: the window and its drafts stay until a later close is
    // confirmed.
    switch (m_services.askClose(m_window, alert)) {
    case CloseChoice::copyText: QGuiApplication::clipboard()->setText(texts.join(QStringLiteral("\n\n"))); return false;
    case CloseChoice::cancel: return false;
    case CloseChoice::proceed: return true;
    }
    return false;
}

void WriteWindowController::windowWillClose()
{
    if (m_model)
        m_model->flushOnClose();
    QObject::disconnect(m_sleepConnection);
    // Released rather than destroyed, because the closing window still uses the model. From here
    // hasModel() is false. The model is deleted through deleteLater once the window reports its
    // destruction, or at once when there is no window.
    WriteWindowModel* model = m_model.release();
    if (m_window) {
        m_services.defaults->write(SettingKeys::writeWindowFrame, m_window->saveGeometry());
        // The window deletes itself once closed; its editor and views use the model until then.
        if (model)
            connect(m_window, &QObject::destroyed, model, &QObject::deleteLater);
        connect(m_window, &QObject::destroyed, this, [] { HiddenWindowRelease::returnFreedMemorySoon(); });
    } else {
        delete model;
    }
    // Cleared although the window lives until Qt deletes it, so a show in between builds a new one
    // instead of raising the one that is closing.
    m_window = nullptr;
}

void WriteWindowController::windowDidBecomeKey()
{
    // The pass belongs to m_tasks, so it ends with the controller and not with the window: closing
    // Write lets a pass under way go on.
    if (WriteSyncPasses* passes = m_services.passes)
        m_tasks.start([passes](std::stop_token) { return passes->syncPass(); });
}

void WriteWindowController::recordLinkedImage(const QUuid& draft, const QString& imageID, const std::optional<DraftImage>& entry)
{
    // While a model exists it has to record the image, since its next save of its own copy could
    // overwrite a change made directly in the store.
    if (m_model) {
        m_model->recordLinkedImage(draft, imageID, entry);
        return;
    }
    try {
        for (const Draft& stored : m_services.store->list(m_services.clock->now())) {
            if (stored.id != draft)
                continue;
            // No result means there is nothing to record, so nothing is written and no push is
            // scheduled.
            if (const std::optional<Draft> recorded = Draft::withLinkedImage(stored, imageID, entry)) {
                m_services.store->save(*recorded);
                if (m_services.sync)
                    m_services.sync->schedulePush();
            }
            return;
        }
    } catch (const std::exception& error) {
        qCCritical(lcWriteWindow, "Couldn't record a linked image in its draft: %s", error.what());
    }
}

std::optional<SelectionContext> WriteWindowController::readOwnSelection()
{
    if (!m_window || !m_model || QGuiApplication::applicationState() != Qt::ApplicationActive
        || QApplication::activeWindow() != m_window)
        return std::nullopt;
    const QString text = m_model->currentDraft().text;
    Markdown::Range range = m_window->selection();
    // The range is checked against the model's text, as the view may hold another one. For a text
    // of 8 units, {3, 5} fits since 3 + 5 = 8; a caret at {8, 0}, or a selection of spaces alone,
    // falls back to the whole draft, {0, 8}.
    const bool usable = range.length > 0 && range.location + range.length <= text.size()
        && !text.mid(range.location, range.length).trimmed().isEmpty();
    if (!usable) {
        if (text.trimmed().isEmpty())
            return std::nullopt;
        range = {0, text.size()};
    }
    std::optional<QRectF> rect;
    DraftTextView* view = m_window->textView();
    if (view && view->hasFocus()) {
        // Within the text view's own text, which may not yet hold the editor model's.
        const int length = view->document()->characterCount() - 1;
        QTextCursor start(view->document());
        start.setPosition(std::min(int(range.location), length));
        QTextCursor end(view->document());
        end.setPosition(std::min(int(range.location + range.length), length));
        const QRect first = view->cursorRect(start);
        const QRect last = view->cursorRect(end);
        // A selection on one line gives the box from its start to its end; one over several lines
        // gives only the caret's box at its start.
        const QRect local = range.length > 0 && first.top() == last.top() ? first.united(last) : first;
        rect = QRectF(QRect(view->viewport()->mapToGlobal(local.topLeft()), local.size()));
    }
    return SelectionContext{.text = Draft::removingImageLines(text.mid(range.location, range.length)),
                            .element = m_services.ownElement ? m_services.ownElement() : AXElement{},
                            .selectedTextRange = std::nullopt,
                            .selectionRect = rect,
                            .canWriteBack = false,
                            .viaServices = false,
                            .isReadOnly = false,
                            .viaCopy = false,
                            .selectionBounds = std::nullopt};
}

WriteWindowController::CloseChoice WriteWindowController::askWithMessageBox(QWidget* window, const CloseAlert& alert)
{
    QMessageBox box(window);
    box.setWindowModality(Qt::WindowModal);
    // A window of its own inherits no palette: it takes the app's appearance itself.
    box.setPalette(widgetPalette(box.palette(), CurrentAppearance::instance().colorScheme()));
    box.setIcon(QMessageBox::Warning);
    box.setText(alert.message);
    box.setInformativeText(alert.detail);
    QPushButton* copy = box.addButton(QCoreApplication::translate("Write", "Copy Text"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("Write", "Cancel"), QMessageBox::RejectRole);
    QPushButton* proceed = box.addButton(alert.proceedTitle, QMessageBox::DestructiveRole);
    // Return copies the text and Escape cancels, so neither key closes the window with unsaved
    // drafts.
    box.setDefaultButton(copy);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == copy)
        return CloseChoice::copyText;
    if (box.clickedButton() == proceed)
        return CloseChoice::proceed;
    // Whatever is not a click on Copy or the proceed button counts as Cancel, which loses nothing.
    return CloseChoice::cancel;
}
