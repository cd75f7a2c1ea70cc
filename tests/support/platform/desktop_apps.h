#pragma once
// Other apps for the desktop tests: a started program with its output lines, the wait for it to
// join the accessibility bus, the search of its elements, and another clipboard client.

#include "platform/accessibility.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// For a desktop test's SetUp: under the test desktop the accessibility bus must be there (the test
// fails); elsewhere there is nothing to test (it is skipped).
#define SKIP_WITHOUT_ACCESSIBILITY_BUS(accessibility)                                                    \
    do {                                                                                               \
        if (!(accessibility).isAvailable()) {                                                          \
            if (qEnvironmentVariableIsSet("PARLAVENT_IN_DBUS_SESSION"))                                \
                FAIL() << "the accessibility bus cannot be reached";                                   \
            GTEST_SKIP() << "no accessibility bus";                                                    \
        }                                                                                              \
    } while (false)

// Runs the event loop until the predicate holds or the time is up; the predicate's last answer.
bool waitForCondition(const std::function<bool()>& predicate, int milliseconds = 10000);

// How long a wait for another program to start, or to show its window or text, may take: the first
// start of a large program (an office suite, a browser) on a cold disk of a busy 2-core machine
// takes a minute or more.
inline constexpr int outsideProgramLimit = 150000;

// How long a wait for the app or another program that runs already to do what it was asked may
// take: a sanitized build on a busy 2-core machine takes many times what a person's machine does.
// The wait polls, so a quick answer ends it at once.
inline constexpr int appReactionLimit = 60000;

// waitForCondition for another program's start: on a time-out, prints what was awaited and how
// long the wait was, for the failure that follows.
bool waitForProgram(const std::function<bool()>& predicate, const QString& what, int milliseconds = outsideProgramLimit);

// The first element with the role under the root, depth first.
std::optional<AXElement> findByRole(Accessibility& ax, const AXElement& root, const QString& role, int depth = 0);

// Whether the field's "AXNumberOfCharacters" is right for its text: outside a read batch the
// app's own count (code points or UTF-16 units, by toolkit), in a batch that holds the text its
// UTF-16 length. The field must hold `text`.
bool countsCharactersOf(Accessibility& ax, const AXElement& field, const QString& text);

// Runs xclip on the CLIPBOARD selection while this process keeps serving its own selection; its
// output. With "-i" it stays in the background as the selection's owner: another app copied.
QByteArray xclip(const QStringList& arguments, const QByteArray& input = {});

class TargetApp {
public:
    // Starts the program with extra "NAME=value" environment entries; stopped when destroyed.
    TargetApp(const QString& program, const QStringList& arguments, const QStringList& environment);
    ~TargetApp();
    TargetApp(const TargetApp&) = delete;
    TargetApp& operator=(const TargetApp&) = delete;

    // The GTK text editor on a new file "note.txt" in `home` holding the text, with its settings
    // under `home`, accessibility on and the extra environment entries; none when it is not
    // installed or the file can't be made.
    static std::unique_ptr<TargetApp> mousepad(const QTemporaryDir& home, const QString& text,
                                               const QStringList& environment = {});
    // The same for GNOME's GTK 4 editor, Geany (Scintilla on GTK 3), KDE's editor (Qt 5) and
    // LibreOffice Writer (its GTK 3 plugin), each with its settings and profile under `home`.
    static std::unique_ptr<TargetApp> gnomeTextEditor(const QTemporaryDir& home, const QString& text,
                                                      const QStringList& environment = {});
    static std::unique_ptr<TargetApp> geany(const QTemporaryDir& home, const QString& text,
                                            const QStringList& environment = {});
    static std::unique_ptr<TargetApp> kwrite(const QTemporaryDir& home, const QString& text);
    // A Qt 6 editor whose document tab claims the focused state beside its text.
    static std::unique_ptr<TargetApp> focusWriter(const QTemporaryDir& home, const QString& text);
    // With `forReading` the file opens read-only, as "Open for reading" does.
    static std::unique_ptr<TargetApp> libreOfficeWriter(const QTemporaryDir& home, const QString& text, bool forReading = false);

    // The mail app's compose window, plain text or HTML, with the text as its body, in a fresh
    // profile in `home` that holds one account (no account wizard) and checks no mail; none when it
    // is not installed; with the extra environment entries.
    static std::unique_ptr<TargetApp> thunderbirdCompose(const QTemporaryDir& home, const QString& text, bool html,
                                                         const QStringList& environment = {});

    // A browser on the page at `url`, with a fresh profile in `profile` and its accessibility on
    // from the start (Chromium shows its pages over AT-SPI only when started so); none when it is
    // not installed.
    static std::unique_ptr<TargetApp> firefox(const QTemporaryDir& profile, const QUrl& url);
    static std::unique_ptr<TargetApp> chromium(const QTemporaryDir& profile, const QUrl& url);

    // The last text the app reported for the field (our own app only).
    std::optional<QString> reported(const QString& field) const;
    // The application element once the app has joined the accessibility bus and shows its
    // windows there (within outsideProgramLimit; a time-out is printed).
    AXElement waitForApplication(Accessibility& ax);

    QProcess process;
    QStringList lines;
};
