#pragma once
// The libraries the app loads on first use (speech, sound), found only beside the executable:
// never from a path the environment names. A library once loaded stays for the life of the
// process, since the code it gives is in it.

#include <QString>
#include <QtGlobal>

// The entry of one of those libraries ("libparlavent_espeak.so"); none, with the loader's error
// in `error`, when the library or the entry is missing.
QFunctionPointer resolveLoadedLibraryEntry(const QString& fileName, const char* entry, QString& error);
