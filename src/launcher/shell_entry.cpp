// The entry points of the app's library, which the launcher looks up by name once it loads it.
#include "app/app_main.h"

#include <QtQml/qqmlextensionplugin.h>

// The views' QML module is linked statically.
Q_IMPORT_QML_PLUGIN(ParlaventPlugin)

extern "C" {
void parlavent_shell_start(const launch::Handover* handover)
{
    startParlavent(*handover);
}

int parlavent_shell_finish(int exitCode)
{
    return finishParlavent(exitCode);
}

void parlavent_shell_relaunch_if_asked()
{
    relaunchParlaventIfAsked();
}

int parlavent_shell_hand_over(int argc, char** argv)
{
    return handOverToRunningInstance(argc, argv);
}
}
