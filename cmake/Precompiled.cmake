# Precompiled once per library: the standard library and Qt headers that most files include.
# Named as system headers, so the generated header holds no path of this checkout and ccache
# reuses the compiled header (and every compilation that uses it) from another clone.
set(PARLAVENT_PRECOMPILED_HEADERS
    <algorithm> <chrono> <cstdint> <functional> <memory> <optional> <stdexcept> <string>
    <utility> <variant> <vector>
    <QtCore/QByteArray> <QtCore/QDateTime> <QtCore/QDebug> <QtCore/QHash> <QtCore/QList>
    <QtCore/QLoggingCategory> <QtCore/QObject> <QtCore/QString> <QtCore/QStringList>
    <QtCore/QTimer> <QtCore/QUrl> <QtCore/QUuid>
    <nlohmann/json.hpp>)
