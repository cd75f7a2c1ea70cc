#include "write/write_window.h"

#include "common/logging.h"
#include "ui/qml_engine.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

PARLAVENT_LOGGER(lcWriteViews, "WriteWindow")

WriteWindow::WriteWindow(WriteWindowModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setWindowTitle(QCoreApplication::translate("Write", "Write"));
    setMinimumSize(760, 480);
    resize(1000, 640);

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
    m_editorPlace = new QVBoxLayout;
    m_editorPlace->setContentsMargins(16, 8, 16, 8);
    paneRow->addLayout(m_editorPlace, 1);
    m_reviewPlace = new QVBoxLayout;
    paneRow->addLayout(m_reviewPlace);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* newDraft = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    connect(newDraft, &QShortcut::activated, this, [this] { m_model.newDraft(); });
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* check = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        connect(check, &QShortcut::activated, this, &WriteWindow::checkRequested);
    }

    connect(&m_model, &WriteWindowModel::loaded, this, &WriteWindow::openDraft);
    openDraft(m_model.currentDraft());
}

WriteWindow::~WriteWindow()
{
    // The text view goes with the window; the coordinator must not outlive its bindings' owner.
    m_coordinator.reset();
}

DraftEditor WriteWindow::editor()
{
    return DraftEditor{
        .bindings = {.text = [this] { return m_text; },
                     .setText =
                         [this](const QString& text) {
                             m_text = text;
                             m_model.textChanged(m_text, m_images);
                         },
                     .images = [this] { return m_images; },
                     .setImages =
                         [this](const DraftImages& images) {
                             if (images == m_images)
                                 return;
                             m_images = images;
                             m_model.textChanged(m_text, m_images);
                         },
                     .selection = [this] { return m_selection; },
                     .setSelection = [this](Markdown::Range range) { m_selection = range; }},
        .draftID = m_draftID,
        .markdown = m_markdown,
        .marked = {},
        .issues = {},
        .controller = &m_controller,
        .onCutAtLimit = [this] { m_model.setArrival(DraftArrival::cutAtLimit()); },
    };
}

void WriteWindow::openDraft(const Draft& draft)
{
    const bool hadFocus = m_view && m_view->hasFocus();
    m_draftID = draft.id;
    m_text = draft.text;
    m_images = draft.images;
    m_selection = {};
    m_markdown = draft.format == Draft::Format::markdown;
    // A text view, coordinator and undo history of its own for every draft.
    if (m_view)
        m_view->deleteLater();
    const DraftEditor made = editor();
    m_coordinator = std::make_unique<DraftEditorCoordinator>(made);
    m_view = m_coordinator->makeView(made, this);
    m_view->setAccessibleName(QCoreApplication::translate("Write", "Draft"));
    m_view->setObjectName(QStringLiteral("write.draft"));
    m_editorPlace->addWidget(m_view);
    m_coordinator->update(made);
    if (hadFocus || draft.text.trimmed().isEmpty())
        m_view->setFocus();
}

void WriteWindow::closeEvent(QCloseEvent* event)
{
    if (shouldClose && !shouldClose()) {
        event->ignore();
        return;
    }
    event->accept();
    if (willClose)
        willClose();
}

void WriteWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && becameActive)
        becameActive();
}

QQuickWidget* WriteWindow::makeView(const QString& type)
{
    auto* widget = new QQuickWidget(&sharedQmlEngine(), this);
    widget->setResizeMode(QQuickWidget::SizeRootObjectToView);
    widget->setObjectName(type);
    auto* component = new QQmlComponent(&sharedQmlEngine(), widget);
    component->setData(QStringLiteral("import Parlavent\n%1 {}\n").arg(type).toUtf8(),
                       QUrl(QStringLiteral("qrc:/write/%1.qml").arg(type)));
    QObject* root =
        component->createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue<QObject*>(m_viewModel)}});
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

    QQuickWidget* sidebar = makeView(QStringLiteral("WriteSidebar"));
    sidebar->setFixedWidth(260);
    m_sidebarPlace->addWidget(sidebar);
    sidebar->setVisible(m_viewModel->showsSidebar());
    connect(m_viewModel, &WriteViewModel::showsSidebarChanged, sidebar,
            [this, sidebar] { sidebar->setVisible(m_viewModel->showsSidebar()); });

    // The toolbar (with its Auto-check question) and the banners take the height they show.
    for (const QString& type : {QStringLiteral("WriteToolbar"), QStringLiteral("DraftBanners")}) {
        QQuickWidget* view = makeView(type);
        m_abovePanePlace->addWidget(view);
        if (QQuickItem* root = view->rootObject()) {
            const auto follow = [view, root] { view->setFixedHeight(int(std::ceil(root->implicitHeight()))); };
            connect(root, &QQuickItem::implicitHeightChanged, view, follow);
            follow();
        }
    }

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
        QQuickWidget* view = makeView(QStringLiteral("DraftConflictView"));
        view->setParent(sheet);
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
