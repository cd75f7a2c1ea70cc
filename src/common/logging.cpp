#include "common/logging.h"

void installLoggingDefaults()
{
    // QT_LOGGING_RULES and the user's qtlogging.ini still take precedence.
    QLoggingCategory::setFilterRules(QStringLiteral("com.tessivan.parlavent.*.debug=false\n"
                                                    "com.tessivan.parlavent.*.info=true"));
    qSetMessagePattern(QStringLiteral("%{time yyyy-MM-dd hh:mm:ss.zzz} %{if-category}%{category}: %{endif}%{message}"));
}
