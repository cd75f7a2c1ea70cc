#pragma once
// One logging category per component, named "com.tessivan.parlavent.<Component>".
//
//   // in the component's .cpp:
//   PARLAVENT_LOGGER(lcCloudOperations, "CloudOperations")
//   qCInfo(lcCloudOperations) << "check: started," << lengthOf(text);
//
// Messages are short phrases that begin with the operation. The user's text, keys and tokens are
// never logged: log lengthOf(text), which prints only the UTF-16 length.

#include <QDebug>
#include <QLoggingCategory>
#include <QStringView>

#define PARLAVENT_LOGGER(name, component) Q_LOGGING_CATEGORY(name, "com.tessivan.parlavent." component)
#define PARLAVENT_DECLARE_LOGGER(name) Q_DECLARE_LOGGING_CATEGORY(name)

// The length of a text in UTF-16 units, printable in place of the text itself.
struct TextLength {
    qsizetype units = 0;
};

inline TextLength lengthOf(QStringView text)
{
    return {text.size()};
}

inline QDebug operator<<(QDebug debug, TextLength length)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "length " << length.units;
    return debug;
}

// The default logging rules of the app: info and above for our categories.
void installLoggingDefaults();
