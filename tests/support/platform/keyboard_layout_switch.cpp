/*
 * Runs setxkbmap as a child process to read and replace the X keyboard map, and talks to XKB
 * directly for the active group. The constructor parses the current settings into members, set()
 * loads another map, and the destructor loads the remembered settings again before it locks the
 * remembered group.
 */
#include "support/platform/keyboard_layout_switch.h"

#include <QProcess>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace {
bool runSetxkbmap(const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("setxkbmap"), arguments);
    // waitForFinished() also returns false when the program could not be started or is still
    // running after ten seconds, so both count as failure.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

void lockGroup(int group)
{
    if (Display* display = XOpenDisplay(nullptr)) {
        XkbLockGroup(display, XkbUseCoreKbd, unsigned(group));
        XSync(display, False);
        XCloseDisplay(display);
    }
}
}  // namespace

KeyboardLayoutSwitch::KeyboardLayoutSwitch()
{
    QString query;
    runSetxkbmap({QStringLiteral("-query")}, &query);
    for (const QString& line : query.split(u'\n')) {
        // Cuts at the first colon and keeps later ones: "options: grp:toggle" gives "grp:toggle".
        const QString value = line.section(u':', 1).trimmed();
        if (line.startsWith(QLatin1String("rules:")))
            m_rules = value;
        else if (line.startsWith(QLatin1String("model:")))
            m_model = value;
        else if (line.startsWith(QLatin1String("layout:")))
            m_layouts = value;
        else if (line.startsWith(QLatin1String("variant:")))
            m_variants = value;
        else if (line.startsWith(QLatin1String("options:")))
            m_options = value;
    }
    m_group = activeGroup();
}

KeyboardLayoutSwitch::~KeyboardLayoutSwitch()
{
    // setxkbmap adds options to those in force, so the empty -option clears them first; the
    // remembered ones follow in a second -option.
    QStringList arguments{QStringLiteral("-layout"), m_layouts.isEmpty() ? QStringLiteral("us") : m_layouts,
                          QStringLiteral("-variant"), m_variants, QStringLiteral("-option"), QString()};
    if (!m_rules.isEmpty())
        arguments << QStringLiteral("-rules") << m_rules;
    if (!m_model.isEmpty())
        arguments << QStringLiteral("-model") << m_model;
    if (!m_options.isEmpty())
        arguments << QStringLiteral("-option") << m_options;
    runSetxkbmap(arguments);
    lockGroup(m_group);
}

bool KeyboardLayoutSwitch::set(const QString& layouts, const QString& variants, int activeGroup)
{
    if (!runSetxkbmap({QStringLiteral("-layout"), layouts, QStringLiteral("-variant"), variants}))
        return false;
    // Groups count from 0 in the order of the layouts: with "fr,ru", group 1 is ru.
    lockGroup(activeGroup);
    return true;
}

int KeyboardLayoutSwitch::activeGroup()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    XkbStateRec state;
    const int group = XkbGetState(display, XkbUseCoreKbd, &state) == Success ? state.group : 0;
    XCloseDisplay(display);
    return group;
}
