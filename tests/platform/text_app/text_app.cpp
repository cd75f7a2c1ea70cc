// A small app with a one-line and a multi-line text field, exposed over the accessibility bus,
// that desktop tests read and write from outside.
//   parlavent_text_app [--line TEXT] [--area TEXT] [--paste upper|late] [--read-only]
//   parlavent_text_app --chat COUNT
// "--paste upper" makes the multi-line field put pasted text in upper case (an app that changes a
// paste on the way in; Ctrl+Z undoes it); "--paste late" makes it fetch the clipboard 600 ms after
// Ctrl+V (a slow app). "--read-only" makes the multi-line field text to read and select only (a
// document viewer).
// "--chat COUNT" shows a chat app's window instead: the conversation's title, a list of COUNT
// messages whose rows read as a Telegram Desktop row does ("sender", the text, "Received at 9:41"),
// and the message field below it (the multi-line field), with the keyboard. Its window class is
// Telegram Desktop's, so the desktop entry of that app names it.
// It prints "ready" once shown, and "area <base64 of UTF-8>" / "line <…>" after each change of a
// field, so a test can check a write without going through accessibility. A line "focus line" or
// "focus area" on its input moves the keyboard focus; "activate" brings its window to the front.
#include <QApplication>
#include <QCommandLineParser>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <unistd.h>

#include <cstdio>

namespace {

void report(const char* field, const QString& text)
{
    std::printf("%s %s\n", field, text.toUtf8().toBase64().constData());
    std::fflush(stdout);
}

class PastingTextEdit final : public QTextEdit {
public:
    explicit PastingTextEdit(QString pasteMode) : m_pasteMode(std::move(pasteMode)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_pasteMode == u"late" && event->matches(QKeySequence::Paste)) {
            QTimer::singleShot(600, this, [this] { paste(); });
            return;
        }
        QTextEdit::keyPressEvent(event);
    }
    void insertFromMimeData(const QMimeData* source) override
    {
        if (m_pasteMode == u"upper")
            textCursor().insertText(source->text().toUpper());
        else
            QTextEdit::insertFromMimeData(source);
    }

private:
    QString m_pasteMode;
};

// A conversation of `count` messages among three people, a few minutes apart.
QStringList chatRows(int count)
{
    static const char* const senders[] = {"Minh", "Ann", "Joe"};
    static const char* const texts[] = {
        "Shall we ship the new onboarding on Friday?",
        "The translations for the welcome screens are still missing.",
        "I can ask the agency to deliver them by Thursday noon.",
        "Then let us keep Friday and move the blog post to Monday.",
        "Support wants a short note on what changed for existing users.",
    };
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QStringLiteral("%1\n%2\nReceived at %3:%4")
                    .arg(QLatin1String(senders[i % 3]), QLatin1String(texts[i % 5]))
                    .arg(9 + i / 60)
                    .arg(i % 60, 2, 10, QLatin1Char('0'));
    return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    QCommandLineOption line(QStringLiteral("line"), QStringLiteral("Text of the one-line field."), QStringLiteral("text"));
    QCommandLineOption area(QStringLiteral("area"), QStringLiteral("Text of the multi-line field."), QStringLiteral("text"));
    QCommandLineOption pasteMode(QStringLiteral("paste"), QStringLiteral("How the multi-line field pastes."),
                                 QStringLiteral("mode"));
    QCommandLineOption readOnly(QStringLiteral("read-only"), QStringLiteral("The multi-line field is only read."));
    QCommandLineOption chatCount(QStringLiteral("chat"), QStringLiteral("A chat app's window with this many messages."),
                                 QStringLiteral("count"));
    parser.addOptions({line, area, pasteMode, readOnly, chatCount});
    parser.process(app);
    // The window class comes from the name when the first window is made.
    const bool chat = parser.isSet(chatCount);
    QApplication::setApplicationName(chat ? QStringLiteral("TelegramDesktop") : QStringLiteral("parlavent-text-app"));

    QWidget window;
    window.setWindowTitle(chat ? QStringLiteral("\u2068Team\u2069 \u2013 Telegram") : QStringLiteral("Text app"));
    auto* layout = new QVBoxLayout(&window);
    if (chat) {
        auto* history = new QListWidget;
        history->setAccessibleName(QStringLiteral("history"));
        history->addItems(chatRows(parser.value(chatCount).toInt()));
        history->scrollToBottom();
        layout->addWidget(history);
    }
    auto* lineEdit = new QLineEdit(parser.value(line));
    lineEdit->setAccessibleName(QStringLiteral("line"));
    auto* textEdit = new PastingTextEdit(parser.value(pasteMode));
    textEdit->setAcceptRichText(false);
    textEdit->setPlainText(parser.value(area));
    textEdit->setAccessibleName(QStringLiteral("area"));
    if (parser.isSet(readOnly)) {
        textEdit->setReadOnly(true);
        textEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    auto* passwordEdit = new QLineEdit;
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setAccessibleName(QStringLiteral("password"));
    QWidget unshown;  // holds the fields a chat window leaves out
    if (chat) {
        textEdit->setAccessibleName(QStringLiteral("Message"));
        textEdit->setFixedHeight(70);
        layout->addWidget(textEdit);
        lineEdit->setParent(&unshown);
        passwordEdit->setParent(&unshown);
    } else {
        layout->addWidget(lineEdit);
        layout->addWidget(textEdit);
        layout->addWidget(passwordEdit);
    }
    QObject::connect(lineEdit, &QLineEdit::textChanged, [](const QString& text) { report("line", text); });
    QObject::connect(textEdit, &QTextEdit::textChanged, [textEdit] { report("area", textEdit->toPlainText()); });

    window.resize(500, chat ? 520 : 300);
    window.move(50, 50);
    window.show();
    window.activateWindow();
    textEdit->setFocus();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t size = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (size <= 0) {
            input.setEnabled(false);
            return;
        }
        const QByteArray command = QByteArray(buffer, int(size)).trimmed();
        if (command == "activate") {
            window.raise();
            window.activateWindow();
        } else if (command == "focus line")
            lineEdit->setFocus();
        else if (command == "focus area")
            textEdit->setFocus();
        else if (command.startsWith("select area ")) {
            // "select area START END", in UTF-16 units: the user moves the selection.
            const auto ends = command.mid(12).split(' ');
            QTextCursor cursor(textEdit->document());
            cursor.setPosition(ends.value(0).toInt());
            cursor.setPosition(ends.value(1).toInt(), QTextCursor::KeepAnchor);
            textEdit->setTextCursor(cursor);
            report("selected", cursor.selectedText());
        } else if (command.startsWith("append area ")) {
            // The user types at the end.
            QTextCursor cursor(textEdit->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(QString::fromUtf8(command.mid(12)));
        } else if (command == "copy area") {
            textEdit->selectAll();
            textEdit->copy();
            report("copied", textEdit->toPlainText());
        }
    });
    QTimer::singleShot(300, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return app.exec();
}
