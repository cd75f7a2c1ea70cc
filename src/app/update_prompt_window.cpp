/*
 * Keeps one dialog window in step with the prompt. Each `changed` of the prompt runs `follow`,
 * which shows the window while a question is open and hides it otherwise. `load` builds the window
 * and its QML view on the first question and reuses them afterwards. Answers flow back through
 * `later` on the prompt, whose next `changed` hides the window.
 */
#include "app/update_prompt_window.h"

#include "app/update_prompt.h"
#include "common/logging.h"
#include "ui/qml_engine.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

PARLAVENT_LOGGER(lcUpdatePrompt, "Updater")

UpdatePromptWindow::UpdatePromptWindow(UpdatePrompt& prompt, QObject* parent) : QObject(parent), m_prompt(prompt)
{
    connect(&m_prompt, &UpdatePrompt::changed, this, &UpdatePromptWindow::follow);
}

UpdatePromptWindow::~UpdatePromptWindow()
{
    // `setParentItem` sets the visual parent only, so the window does not own the view and it is
    // deleted here.
    delete m_view;
    m_window.reset();
}

bool UpdatePromptWindow::load()
{
    if (m_window)
        return true;
    auto window = std::make_unique<QQuickWindow>();
    window->setFlags(Qt::Dialog);
    window->setTitle(QCoreApplication::translate("UpdatePromptWindow", "Software Update"));
    QQmlComponent component(&sharedQmlEngine());
    component.setData("import Parlavent\nUpdatePromptView {}\n", QUrl(QStringLiteral("qrc:/app/UpdatePrompt.qml")));
    QObject* root = createReady(component, {{QStringLiteral("model"), QVariant::fromValue(&m_prompt)}});
    m_view = qobject_cast<QQuickItem*>(root);
    if (!m_view) {
        qCWarning(lcUpdatePrompt) << "prompt: the view did not load:" << component.errorString();
        delete root;
        return false;
    }
    m_view->setParentItem(window->contentItem());
    m_view->setSize({m_view->implicitWidth(), m_view->implicitHeight()});
    window->resize(m_view->size().toSize());
    connect(m_view, &QQuickItem::implicitHeightChanged, window.get(), [this] {
        m_view->setHeight(m_view->implicitHeight());
        m_window->resize(m_view->size().toSize());
    });
    // Closing the window (it hides) is "later".
    connect(window.get(), &QWindow::visibleChanged, this, [this](bool visible) {
        // `follow` also hides the window after an answer; `asking` is false by then, so no second
        // answer is given.
        if (!visible && m_prompt.asking())
            m_prompt.later();
    });
    // Kept only once the view has loaded: a set `m_window` implies a set `m_view`, and a failed
    // load is tried again at the next question.
    m_window = std::move(window);
    return true;
}

void UpdatePromptWindow::follow()
{
    if (!m_prompt.asking()) {
        if (m_window)
            m_window->hide();
        return;
    }
    if (!load()) {
        m_prompt.later();  // a prompt that cannot show never holds the check up
        return;
    }
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
    m_view->forceActiveFocus();
}
