/*
 * Asks the app to quit and remembers that a new run is wanted, so that whoever ends the process
 * can check isRequested and then call execBinary.
 */
#include "app/relaunch.h"

#include "common/logging.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

PARLAVENT_LOGGER(lcRelaunch, "Relaunch")

namespace {
std::function<bool()> quitter;
bool requested = false;
}  // namespace

void relaunchApp()
{
    if (!quitter)
        return;
    // Set before the quitter runs, so code run during the quit already sees it; a refused quit
    // clears it again.
    requested = true;
    qCInfo(lcRelaunch) << "relaunch: quitting first";
    if (!quitter())
        requested = false;
}

namespace relaunch {

void setQuitter(std::function<bool()> quit)
{
    quitter = std::move(quit);
}

bool isRequested()
{
    return requested;
}

void execBinary(const char* path)
{
    qCInfo(lcRelaunch) << "relaunch: starting again";
    char* const arguments[] = {const_cast<char*>(path), nullptr};
    ::execv(path, arguments);
    qCWarning(lcRelaunch) << "relaunch: failed:" << std::strerror(errno);
}

}  // namespace relaunch
