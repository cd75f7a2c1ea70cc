/*
 * Swaps in a Qt message handler for the life of a LogCapture, stores what it receives, then puts
 * the former handler back. A Qt handler is a plain function, so a static pointer leads it to the
 * live capture's list.
 */
#pragma once
// Collects the log lines written while it lives (one capture at a time).

#include <QString>
#include <QtGlobal>

#include <vector>

struct LoggedLine {
    QtMsgType type;
    QString category;
    QString message;
};

struct LogCapture {
    std::vector<LoggedLine> lines;
    QtMessageHandler previous;

    // Captured messages are not passed to the previous handler.
    LogCapture() : previous(qInstallMessageHandler(capture)) { current() = &lines; }
    ~LogCapture()
    {
        current() = nullptr;
        qInstallMessageHandler(previous);
    }
    // The static pointer refers to this object's own lines, so a copy would restore the handler
    // twice.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The whole text must match; the category is not compared.
    bool contains(QtMsgType type, const QString& message) const
    {
        for (const LoggedLine& line : lines) {
            if (line.type == type && line.message == message)
                return true;
        }
        return false;
    }

private:
    static std::vector<LoggedLine>*& current()
    {
        static std::vector<LoggedLine>* lines = nullptr;
        return lines;
    }
    static void capture(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Without a live list the message is dropped.
        if (current())
            current()->push_back({type, QString::fromUtf8(context.category ? context.category : ""), message});
    }
};
