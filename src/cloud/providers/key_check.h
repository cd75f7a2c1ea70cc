#pragma once
// Before a key is saved, the provider is asked to list its models with it. Only a refusal keeps
// the key out; a key that could not be checked is saved all the same. Never fails: every failure
// becomes an outcome. Logs statuses and error names only, never the key.

#include "cloud/providers/http_message.h"

#include <QByteArrayView>

#include <exception>
#include <optional>

namespace KeyCheck {

enum class Outcome { accepted, refused, unverified };

// The verdict on a reply; no response means the reply was not an HTTP answer.
Outcome judge(QByteArrayView body, const std::optional<HttpResponse>& response);
// The verdict when the transport failed.
Outcome noAnswer(const std::exception_ptr& error);
// A 401/403 that names a region or permission problem of the account rather than the key.
bool noVerdictError(QByteArrayView body);

} // namespace KeyCheck
