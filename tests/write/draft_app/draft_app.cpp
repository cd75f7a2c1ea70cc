// The draft editor alone in a window, exposed over the accessibility bus, so that desktop tests
// read and write a draft from outside as another program would.
//   parlavent_draft_app [--text TEXT]
// It prints "ready" once shown and "text <base64 of UTF-8>" each time the editor writes the draft
// back, so a test sees what reached the draft without going through accessibility.
#include "write/editor/draft_editor.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

void reportDraftText(const QString& text)
{
    std::printf("text %s\n", text.toUtf8().toBase64().constData());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("parlavent-draft-app"));
    QCommandLineParser parser;
    QCommandLineOption textOption(QStringLiteral("text"), QStringLiteral("The draft's Markdown."), QStringLiteral("text"));
    parser.addOption(textOption);
    parser.process(app);

    QString draftText = parser.value(textOption);
    std::vector<std::optional<DraftImage>> images;
    Markdown::Range selection;
    DraftEditorController controller;
    const DraftEditor editor{
        .bindings = {.text = [&] { return draftText; },
                     .setText =
                         [&](const QString& text) {
                             draftText = text;
                             reportDraftText(text);
                         },
                     .images = [&] { return images; },
                     .setImages = [&](const auto& changed) { images = changed; },
                     .selection = [&] { return selection; },
                     .setSelection = [&](Markdown::Range range) { selection = range; }},
        .draftID = QUuid::createUuid(),
        .markdown = true,
        .marked = {},
        .issues = {},
        .controller = &controller,
        .onCutAtLimit = [] {},
    };

    QWidget window;
    window.setWindowTitle(QStringLiteral("Draft"));
    auto* layout = new QVBoxLayout(&window);
    DraftEditorCoordinator coordinator(editor);
    DraftTextView* view = coordinator.makeView(editor, &window);
    view->setAccessibleName(QStringLiteral("draft"));
    layout->addWidget(view);
    coordinator.update(editor);
    window.resize(640, 400);
    window.show();
    view->setFocus();
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}
