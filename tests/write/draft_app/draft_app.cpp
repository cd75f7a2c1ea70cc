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

// The draft's values, reported after each write.
class ReportingPort final : public DraftEditorPort {
public:
    explicit ReportingPort(QString text) : m_text(std::move(text)) {}

    QString text() const override { return m_text; }
    qsizetype textLength() const override { return m_text.size(); }
    QString textIn(Markdown::Range range) const override { return draft_text::textIn(m_text, range); }
    qsizetype lineStartAt(qsizetype position) const override { return draft_text::lineStartAt(m_text, position); }
    quint64 textRevision() const override { return m_revision; }
    void setText(const QString& text) override
    {
        m_text = text;
        written();
    }
    void editText(Markdown::Range range, const QString& replacement) override
    {
        m_text.replace(range.location, range.length, replacement);
        written();
    }
    const Images& images() const override { return m_images; }
    void setImages(const Images& images) override { m_images = images; }
    Markdown::Range selection() const override { return m_selection; }
    void setSelection(Markdown::Range range) override { m_selection = range; }

private:
    void written()
    {
        ++m_revision;
        reportDraftText(m_text);
    }

    QString m_text;
    quint64 m_revision = 0;
    Images m_images;
    Markdown::Range m_selection;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("parlavent-draft-app"));
    QCommandLineParser parser;
    QCommandLineOption textOption(QStringLiteral("text"), QStringLiteral("The draft's Markdown."), QStringLiteral("text"));
    parser.addOption(textOption);
    parser.process(app);

    ReportingPort port(parser.value(textOption));
    DraftEditorController controller;
    const DraftEditor editor{
        .port = &port,
        .draftID = QUuid::createUuid(),
        .markdown = true,
        .marked = {},
        .issues = {},
        .controller = &controller,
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
