/*
 * Starts other programs for the desktop tests and finds them on the accessibility bus. The static
 * starters make a file or a profile in the caller's temporary folder, put together arguments and
 * environment, and return a TargetApp, or null when the program is not found or its files can't be
 * made. Output gathers in `lines` only while events are processed, which is why the waits here run
 * through waitForCondition. The temporary folder has to outlive the app, whose files and settings
 * lie in it.
 */
#include "support/platform/desktop_apps.h"

#include "capture/ax_attributes.h"
#include "platform/linux/text_offsets.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

// Handlers of queued events run inside this call, so the state a caller holds can change while it
// waits.
bool waitForCondition(const std::function<bool()>& predicate, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    // The predicate is asked before the pause, so a condition that already holds costs no sleep.
    while (!deadline.hasExpired()) {
        if (predicate())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // processEvents returns at once when nothing is pending; without the sleep the loop would
        // take a whole core from the program it waits for.
        QThread::msleep(20);
    }
    // One more try after the deadline: a condition met during the last pause still counts, and
    // with a limit of 0 the predicate is asked once.
    return predicate();
}

bool waitForProgram(const std::function<bool()>& predicate, const QString& what, int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    if (waitForCondition(predicate, milliseconds))
        return true;
    // Milliseconds become seconds with one decimal: 150020 prints as "150.0". The number is filled
    // in first, so a percent sign in `what` is not taken for a place marker.
    qWarning().noquote() << QStringLiteral("Waited %1 s for %2, in vain").arg(waited.elapsed() / 1000.0, 0, 'f', 1).arg(what);
    return false;
}

bool countsCharactersOf(Accessibility& ax, const AXElement& field, const QString& text)
{
    // Either count passes here: "a" followed by an emoji outside the BMP is 3 UTF-16 units but 2
    // code points.
    const auto own = axIntAttribute(ax, field, AXAttribute::numberOfCharacters);
    if (own != text.size() && own != codePointCount(text))
        return false;
    // The batch lasts until the return. The text is read before the count, so the batch holds it
    // by then, and now only the UTF-16 length passes: 3 in the example above.
    const AXReadBatch batch(ax);
    return axValueText(ax, field) == text && axIntAttribute(ax, field, AXAttribute::numberOfCharacters) == text.size();
}

// The root itself is not compared. A child is checked before its descendants, and its whole
// subtree before its next sibling.
std::optional<AXElement> findByRole(Accessibility& ax, const AXElement& root, const QString& role, int depth)
{
    // Bounds the recursion in a very deep or circular tree: calls at depth 0 to 30 look at
    // children, so elements up to 31 levels below the first root are reached.
    if (depth > 30)
        return std::nullopt;
    for (const auto& child : axChildrenAttribute(ax, root, AXAttribute::children)) {
        if (axRole(ax, child) == role)
            return child;
        if (auto found = findByRole(ax, child, role, depth + 1))
            return found;
    }
    return std::nullopt;
}

QByteArray xclip(const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(QStringLiteral("xclip"), QStringList{QStringLiteral("-selection"), QStringLiteral("clipboard")} + arguments);
    // A marker instead of empty output, so that a failed comparison in a test names the cause.
    if (!process.waitForStarted(3000))
        return "<xclip missing>";
    process.write(input);
    // With "-i" xclip reads its input to the end, so it would wait forever on an open channel.
    process.closeWriteChannel();
    // A wait that runs the event loop, not waitForFinished: when this process owns the clipboard,
    // xclip's request is answered from that loop, and a blocking wait would leave both sides
    // waiting. After 5 seconds xclip is killed and the output so far is returned.
    if (!waitForCondition([&] { return process.state() == QProcess::NotRunning; }, 5000))
        process.kill();
    return process.readAllStandardOutput();
}

TargetApp::TargetApp(const QString& program, const QStringList& arguments, const QStringList& environment)
{
    auto env = QProcessEnvironment::systemEnvironment();
    // Split at the first "=" only: "A=b=c" sets A to "b=c". A later entry replaces an earlier one
    // of the same name, or an inherited one, so the order of the list decides.
    for (const auto& pair : environment)
        env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    // Keeps the program's error output out of `lines`.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Connected before the start, so no output is missed. Only complete lines are taken; the rest
    // of a line stays buffered until the next signal.
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] {
        while (process.canReadLine())
            lines.append(QString::fromUtf8(process.readLine()).trimmed());
    });
    // Returns before the program runs; a failed start shows only later, in the process state.
    process.start(program, arguments);
}

// Asks the program to end, kills it after 3 seconds, and then waits again so that the killed
// process is collected before the QProcess goes. The last wait returns at once when the program
// has already ended.
TargetApp::~TargetApp()
{
    process.terminate();
    if (!process.waitForFinished(3000))
        process.kill();
    process.waitForFinished(3000);
}

namespace {

// HOME and the settings folders in `home`: no settings or documents of an earlier run come back.
QStringList environmentIn(const QString& home)
{
    // The XDG folders are set as well as HOME, because inherited XDG variables would take
    // precedence over the defaults below HOME.
    return {QStringLiteral("HOME=") + home, QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/config"),
            QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("/data"),
            QStringLiteral("XDG_CACHE_HOME=") + home + QStringLiteral("/cache")};
}

// An editor on a new file "note.txt" in `home` holding the text, with HOME and its settings there
// (the file's name goes after the arguments); none when it is not installed or the file can't be made.
std::unique_ptr<TargetApp> startEditorOnNote(const QString& name, const QStringList& arguments, QStringList environment,
                                             const QTemporaryDir& homeFolder, const QString& text)
{
    // An absolute path works as a name too and comes back unchanged if it is executable;
    // libreOfficeWriter relies on this.
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty() || !homeFolder.isValid())
        return nullptr;
    QFile note(homeFolder.filePath(QStringLiteral("note.txt")));
    // Compared in UTF-8 bytes, not characters: "é" is one character but two bytes. A short write
    // counts as a failure.
    if (!note.open(QIODevice::WriteOnly) || note.write(text.toUtf8()) != text.toUtf8().size())
        return nullptr;
    // Flushes the text to disk before the program opens the file.
    note.close();
    // Appended last, so these folders win over a HOME among the caller's entries.
    environment << environmentIn(homeFolder.path());
    return std::make_unique<TargetApp>(program, arguments + QStringList{note.fileName()}, environment);
}

// The starters put a test's own entries after these, so a test can override them. The 0 replaces
// an inherited 1, which would turn the bridge off.
const QStringList gtk3Accessibility{QStringLiteral("GTK_MODULES=gail:atk-bridge"), QStringLiteral("NO_AT_BRIDGE=0")};

}  // namespace

std::unique_ptr<TargetApp> TargetApp::mousepad(const QTemporaryDir& home, const QString& text, const QStringList& environment)
{
    // Without --disable-server a Mousepad that runs already could take the file, and the process
    // started here would end.
    return startEditorOnNote(QStringLiteral("mousepad"), {QStringLiteral("--disable-server")}, gtk3Accessibility + environment,
                             home, text);
}

std::unique_ptr<TargetApp> TargetApp::gnomeTextEditor(const QTemporaryDir& home, const QString& text,
                                                      const QStringList& environment)
{
    // In memory settings: no earlier session's documents come back.
    return startEditorOnNote(QStringLiteral("gnome-text-editor"), {QStringLiteral("--standalone")},
                             QStringList{QStringLiteral("GSETTINGS_BACKEND=memory"), QStringLiteral("GDK_BACKEND=x11")}
                                 + environment,
                             home, text);
}

std::unique_ptr<TargetApp> TargetApp::geany(const QTemporaryDir& home, const QString& text, const QStringList& environment)
{
    // A new instance with a configuration of its own and no session to restore.
    return startEditorOnNote(QStringLiteral("geany"),
                             {QStringLiteral("--new-instance"), QStringLiteral("--no-session"), QStringLiteral("--no-plugins"),
                              QStringLiteral("--config=") + home.filePath(QStringLiteral("geany"))},
                             gtk3Accessibility + environment, home, text);
}

std::unique_ptr<TargetApp> TargetApp::focusWriter(const QTemporaryDir& home, const QString& text)
{
    // It keeps one instance through a socket in the temporary folder: one of its own, so that a
    // FocusWriter of a desktop beside this one does not take the file in its place.
    return startEditorOnNote(QStringLiteral("focuswriter"), {},
                             {QStringLiteral("QT_ACCESSIBILITY=1"), QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"),
                              QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("TMPDIR=") + home.path()},
                             home, text);
}

std::unique_ptr<TargetApp> TargetApp::kwrite(const QTemporaryDir& home, const QString& text)
{
    // No option names a settings folder: the XDG entries added by startEditorOnNote keep the
    // settings in `home`. The ALWAYS_ON variable makes Qt offer its elements even with no screen
    // reader running.
    return startEditorOnNote(QStringLiteral("kwrite"), {},
                             {QStringLiteral("QT_ACCESSIBILITY=1"), QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"),
                              QStringLiteral("QT_QPA_PLATFORM=xcb")},
                             home, text);
}

std::unique_ptr<TargetApp> TargetApp::libreOfficeWriter(const QTemporaryDir& home, const QString& text, bool forReading)
{
    // The program itself, not its launcher, so that the process is the one on the accessibility bus.
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (launcher.isEmpty() || !home.isValid())
        return nullptr;
    // The launcher is usually a symbolic link, and canonicalPath gives the folder of its target: a
    // link to /opt/office/program/soffice leads to /opt/office/program/soffice.bin.
    const QString program = QFileInfo(launcher).canonicalPath() + QStringLiteral("/soffice.bin");
    // The profile folder must be given as a file URL. Both starts below share these options, so
    // the second finds the profile the first one made.
    const QStringList options{QStringLiteral("--norestore"), QStringLiteral("--nologo"), QStringLiteral("--nolockcheck"),
                              QStringLiteral("-env:UserInstallation=")
                                  + QUrl::fromLocalFile(home.filePath(QStringLiteral("office"))).toString()};
    const QStringList environment = gtk3Accessibility + QStringList{QStringLiteral("SAL_USE_VCLPLUGIN=gtk3")};
    // The first start on a new profile makes it and ends, asking to be started again (exit code 81):
    // the launcher does so, a program started on its own would be gone. The profile is made first.
    {
        // The constructor adds no home folders itself, so they are passed here; for the second
        // start startEditorOnNote adds them.
        TargetApp profile(program, options + QStringList{QStringLiteral("--terminate_after_init")},
                          environment + environmentIn(home.path()));
        // Any end of the process will do, as the exit code is not looked at. A program that can't
        // be found is also NotRunning, and startEditorOnNote then returns none.
        if (!waitForProgram([&] { return profile.process.state() == QProcess::NotRunning; },
                            QStringLiteral("LibreOffice to make its profile")))
            return nullptr;
    }
    const QStringList mode =
        forReading ? QStringList{QStringLiteral("--writer"), QStringLiteral("--view")} : QStringList{QStringLiteral("--writer")};
    return startEditorOnNote(program, mode + options, environment, home, text);
}

std::unique_ptr<TargetApp> TargetApp::thunderbirdCompose(const QTemporaryDir& home, const QString& text, bool html,
                                                         const QStringList& environment)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("thunderbird"));
    const QString profile = home.filePath(QStringLiteral("profile"));
    if (program.isEmpty() || !home.isValid() || !QDir().mkpath(profile))
        return nullptr;
    // In HTML each line is a paragraph of its own, as the composer makes them as the user types.
    QString content = text;
    // The text "a\n<b" becomes "<p>a</p><p>&lt;b</p>" inside the body. Without the escaping, the
    // composer would read "<b" as markup.
    if (html) {
        content.clear();
        for (const QString& line : text.split(QLatin1Char('\n')))
            content += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
        content = QStringLiteral("<html><body>%1</body></html>").arg(content);
    }
    QFile body(home.filePath(html ? QStringLiteral("body.html") : QStringLiteral("body.txt")));
    if (!body.open(QIODevice::WriteOnly) || body.write(content.toUtf8()) != content.toUtf8().size())
        return nullptr;
    body.close();
    // Thunderbird applies user.js when it starts, so it has to be complete before then. The
    // compose_html entry follows `html`, in step with the format given on the command line.
    QFile prefs(QDir(profile).filePath(QStringLiteral("user.js")));
    if (!prefs.open(QIODevice::WriteOnly))
        return nullptr;
    // An identity on a mail server that is never asked (no wizard, no start page, no network).
    prefs.write(QStringLiteral(
                    "user_pref(\"mail.shell.checkDefaultClient\", false);\n"
                    "user_pref(\"mail.provider.suppress_dialog_on_startup\", true);\n"
                    "user_pref(\"mailnews.start_page.enabled\", false);\n"
                    "user_pref(\"mail.rights.version\", 1);\n"
                    "user_pref(\"app.update.disabledForTesting\", true);\n"
                    "user_pref(\"datareporting.policy.dataSubmissionEnabled\", false);\n"
                    "user_pref(\"toolkit.telemetry.reportingpolicy.firstRun\", false);\n"
                    "user_pref(\"network.connectivity-service.enabled\", false);\n"
                    "user_pref(\"mail.spellcheck.inline\", false);\n"
                    "user_pref(\"mail.accountmanager.accounts\", \"account1,account2\");\n"
                    "user_pref(\"mail.accountmanager.defaultaccount\", \"account1\");\n"
                    "user_pref(\"mail.accountmanager.localfoldersserver\", \"server2\");\n"
                    "user_pref(\"mail.account.account1.identities\", \"id1\");\n"
                    "user_pref(\"mail.account.account1.server\", \"server1\");\n"
                    "user_pref(\"mail.account.account2.server\", \"server2\");\n"
                    "user_pref(\"mail.identity.id1.fullName\", \"Writer\");\n"
                    "user_pref(\"mail.identity.id1.useremail\", \"writer@example.org\");\n"
                    "user_pref(\"mail.identity.id1.valid\", true);\n"
                    "user_pref(\"mail.identity.id1.compose_html\", %1);\n"
                    "user_pref(\"mail.server.server1.type\", \"pop3\");\n"
                    "user_pref(\"mail.server.server1.hostname\", \"127.0.0.1\");\n"
                    "user_pref(\"mail.server.server1.userName\", \"writer\");\n"
                    "user_pref(\"mail.server.server1.name\", \"writer@example.org\");\n"
                    "user_pref(\"mail.server.server1.login_at_startup\", false);\n"
                    "user_pref(\"mail.server.server1.check_new_mail\", false);\n"
                    "user_pref(\"mail.server.server2.type\", \"none\");\n"
                    "user_pref(\"mail.server.server2.hostname\", \"Local Folders\");\n"
                    "user_pref(\"mail.server.server2.userName\", \"nobody\");\n"
                    "user_pref(\"mail.server.server2.name\", \"Local Folders\");\n")
                    .arg(html ? QStringLiteral("true") : QStringLiteral("false"))
                    .toUtf8());
    prefs.close();
    // Commas separate the fields of this argument, so the body is passed as a file name: a text
    // with commas of its own would be cut into fields.
    const QString compose = QStringLiteral("to=reader@example.org,subject=Note,format=%1,message=%2")
                                .arg(html ? QStringLiteral("html") : QStringLiteral("text"), body.fileName());
    // The caller's entries come last and can replace even the home folders, unlike in
    // startEditorOnNote. --no-remote keeps a running Thunderbird from taking over the request.
    return std::make_unique<TargetApp>(
        program,
        QStringList{QStringLiteral("--no-remote"), QStringLiteral("--profile"), profile, QStringLiteral("-compose"), compose},
        QStringList{QStringLiteral("GNOME_ACCESSIBILITY=1")} + environmentIn(home.path()) + environment);
}

std::unique_ptr<TargetApp> TargetApp::firefox(const QTemporaryDir& profile, const QUrl& url)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("firefox-esr"));
    if (program.isEmpty() || !profile.isValid())
        return nullptr;
    // The temporary folder is itself the profile, so user.js lies directly in it.
    QFile prefs(profile.filePath(QStringLiteral("user.js")));
    if (!prefs.open(QIODevice::WriteOnly))
        return nullptr;
    // No first-run pages, no default-browser question, no network of its own.
    prefs.write("user_pref(\"browser.shell.checkDefaultBrowser\", false);\n"
                "user_pref(\"browser.aboutwelcome.enabled\", false);\n"
                "user_pref(\"datareporting.policy.dataSubmissionEnabled\", false);\n"
                "user_pref(\"toolkit.telemetry.reportingpolicy.firstRun\", false);\n"
                "user_pref(\"browser.startup.homepage_override.mstone\", \"ignore\");\n"
                "user_pref(\"app.update.disabledForTesting\", true);\n"
                "user_pref(\"network.connectivity-service.enabled\", false);\n"
                "user_pref(\"browser.tabs.warnOnClose\", false);\n");
    prefs.close();
    // HOME stays the inherited one here; only the --profile folder separates this browser from the
    // user's own.
    return std::make_unique<TargetApp>(
        program, QStringList{QStringLiteral("--no-remote"), QStringLiteral("--profile"), profile.path(), url.toString()},
        QStringList{QStringLiteral("GNOME_ACCESSIBILITY=1"), QStringLiteral("MOZ_DISABLE_CONTENT_SANDBOX=1")});
}

std::unique_ptr<TargetApp> TargetApp::chromium(const QTemporaryDir& profile, const QUrl& url)
{
    // Chromium keeps one instance for each user data folder, so a fresh folder also stops a
    // running one from taking the page.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (program.isEmpty() || !profile.isValid())
        return nullptr;
    // --no-sandbox: CI runs as root, where Chromium's sandbox refuses to start.
    return std::make_unique<TargetApp>(
        program,
        QStringList{QStringLiteral("--force-renderer-accessibility"), QStringLiteral("--user-data-dir=") + profile.path(),
                    QStringLiteral("--no-first-run"), QStringLiteral("--no-default-browser-check"),
                    QStringLiteral("--no-sandbox"), QStringLiteral("--test-type"), QStringLiteral("--disable-gpu"),
                    QStringLiteral("--disable-extensions"), QStringLiteral("--disable-sync"),
                    QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
                    QStringLiteral("--password-store=basic"), QStringLiteral("--window-position=0,0"),
                    QStringLiteral("--window-size=900,600"), url.toString()},
        QStringList{});
}

std::optional<QString> TargetApp::reported(const QString& field) const
{
    // Searched from the newest line back. The space after the name keeps "note" from matching a
    // line for "note2"; "note SGk=" gives "Hi". Base64 keeps a text with line breaks on one line.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (line->startsWith(field + QLatin1Char(' ')))
            return QString::fromUtf8(QByteArray::fromBase64(line->mid(field.size() + 1).toLatin1()));
    }
    return std::nullopt;
}

AXElement TargetApp::waitForApplication(Accessibility& ax)
{
    // The process id is needed below and is 0 until the program has started.
    process.waitForStarted(5000);
    AXElement element;
    waitForProgram(
        [&] {
            // Fetched anew on each try, since an element asked for before the program joined the
            // bus may lead nowhere.
            element = ax.applicationElement(process.processId());
            // An answer for the process id is not enough: the program can be on the bus before it
            // has a window, so a child is required too.
            return ax.processIdentifier(element).ok() && !axChildrenAttribute(ax, element, AXAttribute::children).isEmpty();
        },
        QStringLiteral("%1 to join the accessibility bus").arg(QFileInfo(process.program()).fileName()));
    // After a time-out this is the last element tried, so callers still have to check it.
    return element;
}
