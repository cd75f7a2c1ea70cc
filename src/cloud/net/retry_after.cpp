/*
 * Turns a Retry-After value, either a plain number or a date ending in " GMT", into seconds, then
 * bounds and rounds it to milliseconds.
 */
#include "cloud/net/retry_after.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

std::optional<std::chrono::milliseconds> retryAfterWait(const HttpResponse& response, const QDateTime& now)
{
    const std::optional<QString> header = response.header(u"Retry-After");
    if (!header)
        return std::nullopt;
    const QString text = trimmedSpacesAndTabs(*header).toString();
    if (text.isEmpty())
        return std::nullopt;
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?")));
    double seconds = 0;
    if (number.match(text).hasMatch()) {
        seconds = text.toDouble();
    } else {
        // The format has no zone field, so the four characters of " GMT" are cut off before
        // parsing.
        QDateTime date = QLocale::c().toDateTime(text.chopped(text.endsWith(QLatin1String(" GMT")) ? 4 : 0),
                                                 QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
        if (!date.isValid() || !text.endsWith(QLatin1String(" GMT")))
            return std::nullopt;
        // Relabels the parsed clock reading as UTC without shifting it; otherwise it would count
        // as local time.
        date.setTimeSpec(Qt::UTC);
        seconds = double(now.msecsTo(date)) / 1000.0;
    }
    // A number too large for a double, such as "1e999", becomes infinity and gives no wait instead
    // of the maximum.
    if (!std::isfinite(seconds))
        return std::nullopt;
    seconds = std::clamp(seconds, 0.0, 3600.0);
    return std::chrono::milliseconds(std::llround(seconds * 1000));
}
