#pragma once
// The wait that a reply's "Retry-After" header asks for: seconds, or an HTTP date counted from
// `now`, kept between 0 and 3600 seconds; none when the header is absent or unreadable.

#include "cloud/net/http_message.h"

#include <QDateTime>

#include <chrono>
#include <optional>

std::optional<std::chrono::milliseconds> retryAfterWait(const HttpResponse& response, const QDateTime& now);
