#include "app/app_main.h"

#include <QtQml/qqmlextensionplugin.h>

// The views' QML module is linked statically.
Q_IMPORT_QML_PLUGIN(ParlaventPlugin)

int main(int argc, char** argv)
{
    return runParlavent(argc, argv);
}
