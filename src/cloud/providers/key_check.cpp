#include "cloud/providers/key_check.h"

#include "cloud/cloud_error_log_text.h"
#include "cloud/hosted/cloud_adapter_error.h"
#include "common/logging.h"

PARLAVENT_LOGGER(lcKeyCheck, "KeyCheck")

namespace KeyCheck {

Outcome judge(QByteArrayView body, const std::optional<HttpResponse>& response)
{
    if (!response)
        return Outcome::unverified;
    const int status = response->status;
    if (status >= 200 && status <= 299)
        return Outcome::accepted;
    if ((status == 401 || status == 403) && !noVerdictError(body)) {
        qCInfo(lcKeyCheck).noquote() << QStringLiteral("Key check: refused (%1); nothing saved").arg(status);
        return Outcome::refused;
    }
    qCInfo(lcKeyCheck).noquote() << QStringLiteral("Key check: no verdict (%1); the key is saved").arg(status);
    return Outcome::unverified;
}

Outcome noAnswer(const std::exception_ptr& error)
{
    qCInfo(lcKeyCheck).noquote() << QStringLiteral("Key check: no answer (%1); the key is saved").arg(cloudErrorLogText(error));
    return Outcome::unverified;
}

bool noVerdictError(QByteArrayView body)
{
    const auto detail = CloudAdapterError::providerDetail(body);
    if (!detail)
        return false;
    if (detail->code == QStringLiteral("unsupported_country_region_territory"))
        return true;
    return detail->message && detail->message->contains(QStringLiteral("missing scopes"), Qt::CaseInsensitive);
}

} // namespace KeyCheck
