/*
 * Everything happens in the launcher; its result becomes the exit code.
 */
#include "launcher/launcher.h"

int main(int argc, char** argv)
{
    return runLauncher(argc, argv);
}
