#include "write/write_window.h"

#include "common/logging.h"
#include "review/announcer.h"
#include "review/review_view_texts.h"
#include "ui/current_appearance.h"
#include "ui/enabled_accessible.h"
#include "ui/qml_engine.h"
#include "ui/widget_palette.h"
#include "write/auto_check.h"
#include "write/draft_checking.h"
#include "write/editor/format_bar.h"
#include "write/pane_slide.h"
#include "write/write_quick_view.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

#include <malloc.h>

PARLAVENT_LOGGER(lcWriteViews, "WriteWindow")

namespace {

// The column and its rule on the leading side.
constexpr int reviewColumnWidth = 321;
constexpr int sidebarWidth = 260;
// How far into its line a heading's mark can reach (a quote's and the blanks before it included).
constexpr qsizetype headingMarkReach = 64;

// A view as tall as its QML content wants. A view 0 px high is never drawn, and so never lays out
// its positioners: the root's implicit height must not wait for one.
void followImplicitHeight(QQuickWidget* view)
{
    if (QQuickItem* root = view->rootObject()) {
        const auto follow = [view, root] { view->setFixedHeight(int(std::ceil(root->implicitHeight()))); };
        QObject::connect(root, &QQuickItem::implicitHeightChanged, view, follow);
        follow();
    }
}

// A position in `before` carried over to `after`: kept before the changed part, moved with what
// follows it, and at the end of the new part when it lay in the changed part.
qsizetype mapThroughChange(const QString& before, const QString& after, qsizetype position)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    if (position <= prefix)
        return position;
    if (position >= before.size() - suffix)
        return std::min(after.size(), position + after.size() - before.size());
    return after.size() - suffix;
}

// A view places its scene on screen only when it moves itself; when its window moves (the window
// manager adds its frame after the first show), each view of that window is told, or what it
// reports to accessibility (and so where a screen reader or a click by position lands) stays where
// the window first was.
void tellViewsTheWindowMoved(QWidget& window)
{
    for (QQuickWidget* view : window.findChildren<QQuickWidget*>()) {
        if (view->window() != &window)
            continue;  // a sheet's views follow the sheet
        QMoveEvent moved(view->pos(), view->pos());
        QCoreApplication::sendEvent(view, &moved);
    }
}

}  // namespace

WriteWindow::WriteWindow(WriteWindowModel& model, Checking checking, QWidget* parent)
    : QWidget(parent), m_model(model), m_checking(std::move(checking)), m_copies(lcWriteViews)
{
    setWindowTitle(QCoreApplication::translate("Write", "Write"));
    setMinimumSize(760, 480);
    resize(1000, 640);
    // The page behind the draft (which draws no background of its own), and what the style draws
    // itself (the draft's scroll bars), in the app's appearance.
    setAutoFillBackground(true);
    const auto followAppearance = [this](ColorScheme scheme) { setPalette(widgetPalette(palette(), scheme)); };
    followAppearance(CurrentAppearance::instance().colorScheme());
    connect(&CurrentAppearance::instance(), &CurrentAppearance::colorSchemeChanged, this, followAppearance);

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_sidebarPlace = new QVBoxLayout;
    m_sidebarPlace->setSpacing(0);
    root->addLayout(m_sidebarPlace);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    root->addLayout(column, 1);
    m_abovePanePlace = new QVBoxLayout;
    m_abovePanePlace->setSpacing(0);
    column->addLayout(m_abovePanePlace);
    auto* paneRow = new QHBoxLayout;
    paneRow->setSpacing(0);
    column->addLayout(paneRow, 1);
    auto* pane = new QVBoxLayout;
    pane->setSpacing(0);
    paneRow->addLayout(pane, 1);
    m_editorPlace = new QVBoxLayout;
    m_editorPlace->setContentsMargins(0, 0, 0, 0);
    m_reviewPlace = new QVBoxLayout;
    paneRow->addLayout(m_reviewPlace);

    DraftPaneModel::Copy copy = m_checking.copy;
    if (!copy && m_checking.images && m_checking.pasteboard)
        copy = [this](const QString& text, const DraftImages& images) {
            m_copies.start([this, text, images, draft = m_draftID](std::stop_token) {
                return m_checking.images->copyHTML(text, images, draft, *m_checking.pasteboard);
            });
        };
    m_pane = new DraftPaneModel(*m_checking.clock, std::move(copy), this);
    m_formatBar = new FormatBar(this);
    m_formatBar->perform = [this](Markdown::Command command) { m_controller.apply(command); };
    m_paneTop =
        makeView(QStringLiteral("DraftPaneTop"), {{QStringLiteral("bar"), QVariant::fromValue<QObject*>(m_formatBar)}});
    if (QQuickItem* root = m_paneTop->rootObject()) {
        // Banners come and go by the height of the stack.
        auto* grow = new PaneSlide(m_paneTop, PaneSlide::Edge::bottom, int(std::ceil(root->implicitHeight())));
        connect(root, &QQuickItem::implicitHeightChanged, grow,
                [grow, root] { grow->setSize(int(std::ceil(root->implicitHeight()))); });
    }
    pane->addWidget(m_paneTop);
    // A banner's button with the keys goes with its banner (Undo, Try Again): the draft takes them.
    connect(static_cast<WriteQuickView*>(m_paneTop), &WriteQuickView::focusedItemHidden, this, [this] {
        if (m_view)
            m_view->setFocus(Qt::OtherFocusReason);
    });
    pane->addLayout(m_editorPlace, 1);
    m_paneBar =
        makeView(QStringLiteral("DraftPaneBar"), {{QStringLiteral("pane"), QVariant::fromValue<QObject*>(m_pane)}});
    followImplicitHeight(m_paneBar);
    pane->addWidget(m_paneBar);
    mountReviewColumn();

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &WriteWindow::escape);
    // Ctrl+W closes as the close button does, through the same question when one is due.
    auto* closeKeys = new QShortcut(QKeySequence::Close, this);
    connect(closeKeys, &QShortcut::activated, this, &QWidget::close);
    auto* newDraft = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    connect(newDraft, &QShortcut::activated, this, [this] { m_model.newDraft(); });
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* check = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        connect(check, &QShortcut::activated, this, &WriteWindow::checkFromKeys);
    }
    connect(this, &WriteWindow::checkRequested, m_pane, &DraftPaneModel::check);

    connect(&m_model, &WriteWindowModel::loaded, this, &WriteWindow::openDraft);
    connect(&m_model, &WriteWindowModel::underlinesOnChanged, this, [this] {
        if (m_editorModel && m_editorModel->typingMarks())
            m_editorModel->typingMarks()->setOn(m_model.underlinesOn());
    });
    openDraft(m_model.currentDraft());
}

WriteWindow::~WriteWindow()
{
    // The text the editor holds goes back to its draft before anything of the editor goes.
    m_model.freezeOpenText();
    // The text view goes with the window; the coordinator must not outlive its bindings' owner.
    m_coordinator.reset();
    // The views go before the models they show, or their bindings read them gone; what the models
    // still say on their way out no longer reaches the window.
    if (m_editorModel)
        m_editorModel->disconnect(this);
    if (m_column)
        m_column->disconnect(this);
    qDeleteAll(findChildren<QQuickWidget*>());
    m_pane->setDraft(nullptr);
    delete m_column;
}

Markdown::Range WriteWindow::selection() const
{
    return m_editorModel ? m_editorModel->selection() : Markdown::Range{};
}

bool WriteWindow::showsReview() const
{
    return m_editorModel && (m_editorModel->hasChecked() || m_editorModel->showsTypingCards());
}

DraftEditor WriteWindow::editor()
{
    ManualInputViewModel* draft = m_editorModel.get();
    const int focused = m_column ? m_column->focusedCardIndex() : -1;
    return DraftEditor{
        .port = draft,
        .draftID = m_draftID,
        .markdown = m_markdown,
        .marked = draft->editedRanges(),
        .issues = draft->issueMarks(focused >= 0 ? std::optional<qsizetype>(focused) : std::nullopt),
        .controller = &m_controller,
        .images = m_checking.images,
        .onLinkedImageAway = m_checking.linkedImageAway,
    };
}

void WriteWindow::openDraft(const Draft& draft)
{
    // Loading froze the old editor's text already; a window opened anew finds it frozen too.
    m_model.freezeOpenText();
    // The old view held the keys, or will once the window is active.
    const bool hadFocus = m_view && (m_view->hasFocus() || focusWidget() == m_view);
    // The same draft again (the account's copy took over): the caret stays where it was.
    std::optional<Markdown::Range> keptSelection;
    if (m_view && draft.id == m_draftID) {
        const QString before = m_view->text();
        const Markdown::Range selection = m_view->selectedRange();
        const QString after = DraftTextView::documentForm(draft.text);
        const qsizetype start = mapThroughChange(before, after, selection.location);
        keptSelection = Markdown::Range{start, std::max<qsizetype>(0, mapThroughChange(before, after, selection.end()) - start)};
    }
    m_draftID = draft.id;
    m_markdown = draft.format == Draft::Format::markdown;

    // The text view and the column let go of the old editor model before it goes. The old view
    // leaves the screen and the Tab chain now, while its coordinator still stands; it goes later.
    if (m_view)
        m_view->hide();
    m_coordinator.reset();
    if (m_view) {
        // A long draft's document goes with its view: what it held is given back to the system once
        // the view has gone, as after a save, not kept by the allocator (each switch to and from the
        // draft would add its size).
        if (m_view->length() >= WriteWindowModel::givesBackFreedCopiesFrom)
            connect(m_view, &QObject::destroyed, [] { malloc_trim(0); });
        m_view->deleteLater();
    }
    m_pane->setDraft(nullptr);
    if (m_column) {
        m_column->deleteLater();
        m_column = nullptr;
    }
    m_shownState.reset();
    m_shownCount = 0;

    if (m_checking.checks) {
        m_editorModel = m_checking.checks->makeEditor(draft, m_model.underlinesOn(), m_typingMemory);
    } else {
        ManualInputServices services;
        services.profile = [](const std::optional<QUuid>&) { return WritingProfile(); };
        m_editorModel = std::make_unique<ManualInputViewModel>(draft.text, std::move(services));
    }
    ManualInputViewModel& model = *m_editorModel;
    model.setImages(draft.images);
    model.setMarkdown(m_markdown);
    model.setProfile(draft.profileID ? std::optional(QUuid::fromString(*draft.profileID)) : std::nullopt);
    connect(&model, &ManualInputViewModel::draftTextChanged, this, [this] {
        // Once the account's copy replaced the open draft, the editor holds its text no longer
        // until it shows that copy: a key meanwhile is told whole.
        if (m_editorModel && m_model.holdsOpenText())
            m_model.openTextChanged(m_editorModel->images(), m_editorModel->lastEditFrom());
        else if (m_editorModel)
            m_model.textChanged(m_editorModel->text(), m_editorModel->images());
    });
    connect(&model, &ManualInputViewModel::draftProfileChanged, this, [this] {
        if (m_editorModel)
            m_model.profileChanged(m_editorModel->profileID());
    });
    // Fixes go through the text view, as undoable edits that pass its change checks.
    model.replaceText = [this](Markdown::Range range, const QString& text) { return m_controller.replaceText(range, text); };
    connect(&model, &ManualInputViewModel::changed, this, &WriteWindow::followEditor);
    // The editor model is the open draft's text from now on, until the model freezes it (on
    // loading another draft, or as the window goes).
    m_model.holdOpenTextIn(&model);

    m_column = new WriteReviewColumnModel(model, m_checking.checks ? m_checking.checks->profiles() : nullptr);
    if (m_checking.checks)
        m_checking.checks->setUpColumn(*m_column);
    connect(m_column, &WriteReviewColumnModel::changed, this, &WriteWindow::scheduleEditorUpdate);
    connect(m_column, &WriteReviewColumnModel::changed, this, [this] {
        // With no card left to focus, the keys go back to the text.
        if (m_column && m_column->focusedCardIndex() < 0 && m_reviewView->hasFocus() && m_view)
            m_view->setFocus();
    });
    if (QQuickItem* root = m_reviewView->rootObject())
        root->setProperty("column", QVariant::fromValue<QObject*>(m_column));
    m_pane->setDraft(&model);

    // A text view, coordinator and undo history of its own for every draft.
    const DraftEditor made = editor();
    m_coordinator = std::make_unique<DraftEditorCoordinator>(made);
    connect(m_coordinator.get(), &DraftEditorCoordinator::cutAtLimit, this,
            [this] { m_model.setArrival(DraftArrival::cutAtLimit()); });
    // The beep alone often goes unheard: the refusal says so where the user looks.
    connect(m_coordinator.get(), &DraftEditorCoordinator::refusedAtLimit, this,
            [this] { m_model.setArrival(DraftArrival::fullAtLimit()); });
    connect(m_coordinator.get(), &DraftEditorCoordinator::imagesLeftOut, this,
            [this](const QString& note) { m_model.setArrival(DraftArrival::imagesLeftOut(note)); });
    m_view = m_coordinator->makeView(made, this);
    m_view->setAccessibleName(QCoreApplication::translate("Write", "Draft"));
    m_view->setObjectName(QStringLiteral("write.draft"));
    // Drawn by the text view itself while the draft is empty; it is no part of the text.
    m_view->setPlaceholderText(QCoreApplication::translate("Write", "Type or paste something…"));
    m_editorPlace->addWidget(m_view);
    // Shown now rather than on the layout's next turn: a hidden view does not take the keyboard,
    // which would stay on the old view and go nowhere once it is deleted.
    m_view->show();
    m_coordinator->update(made);
    if (keptSelection)
        m_view->setSelectedRange(*keptSelection);
    followEditor();
    orderTabStops();
    if (hadFocus || draft.text.trimmed().isEmpty() || !holdsRealFocus())
        m_view->setFocus();
}

void WriteWindow::orderTabStops()
{
    // Reading order: the sidebar on the leading side, then the column beside it from the top: the
    // toolbar, the banners (the format bar works by its keys), the text, the bar under it, the
    // review column.
    QList<QWidget*> order{m_sidebar, m_toolbar, m_paneTop, m_view, m_paneBar, m_reviewView};
    order.removeAll(nullptr);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void WriteWindow::scheduleEditorUpdate()
{
    if (m_updateQueued)
        return;
    m_updateQueued = true;
    QMetaObject::invokeMethod(this, &WriteWindow::updateEditor, Qt::QueuedConnection);
}

void WriteWindow::updateEditor()
{
    m_updateQueued = false;
    if (m_coordinator && m_editorModel)
        m_coordinator->update(editor());
}

void WriteWindow::followEditor()
{
    if (!m_editorModel)
        return;
    scheduleEditorUpdate();
    const ManualInputViewModel& draft = *m_editorModel;
    const bool reviewing = showsReview();
    m_reviewSlide->setShown(reviewing);
    // The column is going: its cards let go of the keyboard, which goes back to the text.
    if (!reviewing && m_column && m_column->focusedCardIndex() >= 0)
        m_column->setFocusedCardIndex(-1);
    if (!reviewing && m_reviewView->hasFocus() && m_view)
        m_view->setFocus();

    // A heading's mark is at its line's start: that is all a key reads.
    const qsizetype caret = draft.selection().location;
    std::optional<int> heading;
    if (caret <= draft.textLength()) {
        const qsizetype lineStart = draft.lineStartAt(caret);
        heading = Markdown::lineMarkAtCaret(draft.textIn({lineStart, headingMarkReach}), 0);
    }
    m_formatBar->setHeadingLevel(heading);

    // A check that becomes ready with suggestions focuses its first card; removing cards keeps
    // the focused one, or the last when it went.
    const SuggestionsDisplayState& state = draft.displayState();
    const std::size_t count = draft.suggestions().size();
    const bool stateChanged = m_shownState != state;
    const bool countChanged = count != m_shownCount;
    const bool sameCheck = m_shownState.has_value();  // not a draft just opened
    const std::size_t before = m_shownCount;
    m_shownState = state;
    m_shownCount = count;
    if (sameCheck && stateChanged)
        announceState();
    else if (sameCheck && countChanged && state.isReady())
        announceLeft(before, count);
    // Where a check's first card leaves the keys holds for that check alone.
    const bool keysStay = m_checkKeepsKeys;
    if (stateChanged && !state.isLoading())
        m_checkKeepsKeys = false;
    if (!state.isReady()) {
        if (stateChanged && m_column && !draft.showsTypingCards())
            m_column->setFocusedCardIndex(-1);
        return;
    }
    if (stateChanged) {
        if (count > 0 && m_column->focusedCardIndex() < 0)
            setFocusedCard(0, !keysStay);
    } else if (countChanged) {
        // The keys stay where they are: in the column on the next card, or in the text typed into.
        const int focused = m_column->focusedCardIndex();
        setFocusedCard(count < 1 || focused < 0 ? -1 : std::min(int(count) - 1, focused), false);
    }
}

void WriteWindow::announceState()
{
    Announcer* announcer = m_checking.announcer;
    const ManualInputViewModel& draft = *m_editorModel;
    // The state a cleared check falls back to is not news.
    if (!announcer || !draft.hasChecked())
        return;
    const SuggestionsDisplayState state = draft.displayState();
    const QString text = state.isReady() ? suggestionsReadyAnnouncement(
                             qint64(draft.suggestions().size()), draft.replacementScope() == ReplacementScope::wholeSelection)
                                         : draft.statusText();
    announcer->post(text, [editor = QPointer<const ManualInputViewModel>(&draft), state] {
        return editor && editor->displayState() == state;
    });
}

void WriteWindow::announceLeft(std::size_t before, std::size_t after)
{
    Announcer* announcer = m_checking.announcer;
    const ManualInputViewModel& draft = *m_editorModel;
    const std::optional<QString> text =
        suggestionsLeftAnnouncement(qint64(before), qint64(after), draft.replacementScope() == ReplacementScope::wholeSelection);
    if (!announcer || !text)
        return;
    announcer->post(*text, [editor = QPointer<const ManualInputViewModel>(&draft), after] {
        return editor && editor->displayState().isReady() && editor->suggestions().size() == after;
    });
}

void WriteWindow::setFocusedCard(int index, bool takeKeys)
{
    m_column->setFocusedCardIndex(index);
    if (index >= 0 && takeKeys && isVisible())
        m_reviewView->setFocus();
}

void WriteWindow::checkFromKeys()
{
    // Checked without leaving the text: its cards are marked, the keys stay in the draft.
    const bool started = !m_pane->busy();
    m_checkKeepsKeys = started;
    Q_EMIT checkRequested();
    if (!m_pane->busy())
        m_checkKeepsKeys = false;  // nothing to check, or answered at once (and so already seen)
}

void WriteWindow::escape()
{
    if (m_column && m_reviewView->hasFocus() && m_column->focusedCardIndex() >= 0
        && m_column->handleKey(Qt::Key_Escape, m_column->focusedCardIndex()))
        return;
    if (m_editorModel && m_editorModel->hasChecked()) {
        m_editorModel->clearCheck();
        if (m_view)
            m_view->setFocus();
        return;
    }
    close();
}

bool WriteWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_reviewView && event->type() == QEvent::KeyPress && m_column && m_column->focusedCardIndex() >= 0) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
            if (m_column->handleKey(key->key(), m_column->focusedCardIndex()))
                return true;
    }
    return QWidget::eventFilter(watched, event);
}

void WriteWindow::mountReviewColumn()
{
    m_reviewView = makeView(QStringLiteral("WriteReviewColumn"), QVariantMap{});
    m_reviewView->setFocusPolicy(Qt::StrongFocus);
    m_reviewView->installEventFilter(this);
    m_reviewPlace->addWidget(m_reviewView);
    m_reviewView->hide();
    m_reviewSlide = new PaneSlide(m_reviewView, PaneSlide::Edge::trailing, reviewColumnWidth);
}

void WriteWindow::closeEvent(QCloseEvent* event)
{
    if (shouldClose && !shouldClose()) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT closing();
}

bool WriteWindow::holdsRealFocus() const
{
    const QWidget* focused = focusWidget();
    return focused && !focused->size().isEmpty();
}

void WriteWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Opened with no control of its own chosen (a sample draft that is not empty), the window
    // would give the keys to the first widget of its chain, which may be a spacer: the draft
    // takes them instead.
    if (m_view && !holdsRealFocus())
        m_view->setFocus(Qt::ActiveWindowFocusReason);
    if (!m_announcedOpening && m_checking.announcer) {
        m_announcedOpening = true;
        m_checking.announcer->post(ManualInputViewModel::openedAnnouncement());
    }
}

void WriteWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    tellViewsTheWindowMoved(*this);
}

void WriteWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Q_EMIT activated();
}

QQuickWidget* WriteWindow::makeView(const QString& type, QWidget* parent)
{
    return makeView(type, {{QStringLiteral("model"), QVariant::fromValue<QObject*>(m_viewModel)}}, parent);
}

QQuickWidget* WriteWindow::makeView(const QString& type, const QVariantMap& properties, QWidget* parent)
{
    auto* widget = new WriteQuickView(&sharedQmlEngine(), parent ? parent : this);
    keepSharedQmlEngine(widget);
    // Quick widgets bring their own accessibles: ours are asked before them, for boxes in pixels.
    exposeDisabledQuickItems();
    widget->setResizeMode(QQuickWidget::SizeRootObjectToView);
    widget->setObjectName(type);
    auto* component = new QQmlComponent(&sharedQmlEngine(), widget);
    component->setData(QStringLiteral("import Parlavent\n%1 {}\n").arg(type).toUtf8(),
                       QUrl(QStringLiteral("qrc:/write/%1.qml").arg(type)));
    QObject* root = createReady(*component, properties);
    if (!root) {
        qCWarning(lcWriteViews) << "write: a view did not load:" << component->errorString();
        return widget;
    }
    widget->setContent(component->url(), component, root);
    return widget;
}

WriteViewModel* WriteWindow::mountViews(WriteViewModel::Services services)
{
    if (m_viewModel)
        return m_viewModel;
    m_viewModel = new WriteViewModel(m_model, std::move(services), this);

    m_sidebar = makeView(QStringLiteral("WriteSidebar"));
    m_sidebarPlace->addWidget(m_sidebar);
    m_sidebar->setVisible(m_viewModel->showsSidebar());
    auto* slide = new PaneSlide(m_sidebar, PaneSlide::Edge::leading, sidebarWidth);
    connect(m_viewModel, &WriteViewModel::showsSidebarChanged, slide,
            [this, slide] { slide->setShown(m_viewModel->showsSidebar()); });

    // The toolbar (with its Auto-check question) takes the height it shows; the banners go under
    // the format bar.
    m_toolbar = makeView(QStringLiteral("WriteToolbar"));
    followImplicitHeight(m_toolbar);
    m_abovePanePlace->addWidget(m_toolbar);
    orderTabStops();
    if (QQuickItem* top = m_paneTop->rootObject())
        top->setProperty("views", QVariant::fromValue<QObject*>(m_viewModel));

    connect(m_viewModel, &WriteViewModel::syncNoteChanged, this, &WriteWindow::followConflict, Qt::QueuedConnection);
    connect(m_viewModel, &WriteViewModel::draftsChanged, this, &WriteWindow::followConflict, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &WriteWindow::followConflict, Qt::QueuedConnection);

    const auto title = [this] { setWindowTitle(m_viewModel->draftTitle()); };
    connect(m_viewModel, &WriteViewModel::draftsChanged, this, title);
    title();
    return m_viewModel;
}

namespace {

// A sheet that only its answers close: Escape and the close button do nothing.
class ConflictSheet final : public QDialog {
public:
    using QDialog::QDialog;
    void reject() override {}
    bool allowClose = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (!allowClose)
            event->ignore();
    }
    void moveEvent(QMoveEvent* event) override
    {
        QDialog::moveEvent(event);
        tellViewsTheWindowMoved(*this);
    }
};

}  // namespace

void WriteWindow::followConflict()
{
    if (!m_viewModel)
        return;
    const bool conflict = m_viewModel->hasConflict();
    if (conflict && !m_conflictSheet) {
        auto* sheet = new ConflictSheet(this);
        sheet->setWindowModality(Qt::WindowModal);
        sheet->setWindowTitle(m_viewModel->draftTitle());
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        QQuickWidget* view = makeView(QStringLiteral("DraftConflictView"), sheet);
        view->setMinimumSize(720, 480);
        layout->addWidget(view);
        m_conflictSheet = sheet;
        sheet->show();
        view->setFocus();
    } else if (!conflict && m_conflictSheet) {
        auto* sheet = static_cast<ConflictSheet*>(m_conflictSheet.data());
        sheet->allowClose = true;
        sheet->close();
        sheet->deleteLater();
    }
}
