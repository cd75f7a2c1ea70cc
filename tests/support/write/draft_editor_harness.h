/*
 * Runs a draft editor view in a shown window over a recording port, so a test can type into it and
 * check what was written back. The constructor makes the coordinator, hooks its beep and signals
 * to the counters, then makes the view and passes the editor's values again. Tests act through
 * type(), key() and caret() and read the port through the reference members.
 */
#pragma once
// The Write window's side of a draft editor in tests: the editor model's values, the controller,
// an optional images model and one shown window.

#include "support/write/recording_editor_port.h"
#include "write/draft_images.h"
#include "write/editor/draft_editor.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

class DraftEditorHarness {
public:
    explicit DraftEditorHarness(const QString& text, bool markdown = true, std::vector<std::optional<DraftImage>> entries = {},
                                DraftImagesModel* imagesModel = nullptr, QUuid draft = QUuid::createUuid())
        : port(text, std::move(entries)), draftID(draft), images(imagesModel)
    {
        coordinator = std::make_unique<DraftEditorCoordinator>(editor(markdown));
        // The hooks come before makeView(), so whatever making the view triggers is recorded too.
        coordinator->beep = [this] { ++beeps; };
        QObject::connect(coordinator.get(), &DraftEditorCoordinator::cutAtLimit, &window, [this] { ++cuts; });
        QObject::connect(coordinator.get(), &DraftEditorCoordinator::refusedAtLimit, &window, [this] { ++refusals; });
        QObject::connect(coordinator.get(), &DraftEditorCoordinator::imagesLeftOut, &window,
                         [this](const QString& message) { leftOut << message; });
        view = coordinator->makeView(editor(markdown), &window);
        coordinator->update(editor(markdown));
        window.resize(640, 480);
        view->resize(640, 480);
        window.show();
        // The result of the wait for activation is ignored, so a platform that never activates the
        // window does not stop the harness.
        QApplication::setActiveWindow(&window);
        view->setFocus();
        (void)QTest::qWaitForWindowActive(&window);
    }

    // Each call reads the current draftID and images. The constructor's markdown flag is not kept,
    // so a harness built with false must pass false again here when updating.
    DraftEditor editor(bool markdown = true)
    {
        return DraftEditor{
            .port = &port,
            .draftID = draftID,
            .markdown = markdown,
            .marked = {},
            .issues = {},
            .controller = &controller,
            .images = images,
        };
    }

    void type(const QString& keys) { QTest::keyClicks(view, keys); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(view, key, modifiers); }
    void caret(qsizetype at) { view->setSelectedRange({at, 0}); }

    RecordingEditorPort port;
    // Assigning through this reference leaves the port's revision as it was; port.changeText()
    // raises it.
    QString& modelText = port.modelText;
    std::vector<std::optional<DraftImage>>& modelImages = port.modelImages;
    Markdown::Range& modelSelection = port.modelSelection;
    int& textWrites = port.textWrites;
    int beeps = 0;
    int cuts = 0;
    int refusals = 0;
    QUuid draftID;
    DraftImagesModel* images = nullptr;
    QStringList leftOut;
    DraftEditorController controller;
    QWidget window;
    std::unique_ptr<DraftEditorCoordinator> coordinator;
    DraftTextView* view = nullptr;
};
