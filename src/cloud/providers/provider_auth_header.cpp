/*
 * Maps each style to one header, with the Bearer scheme only for Authorization; the early return
 * keeps an empty key from sending a bare "Bearer ".
 */
#include "cloud/providers/provider_auth_header.h"

void providerAuthHeader(const QString& key, CustomAuthStyle style, HttpHeaders& headers)
{
    if (key.isEmpty())
        return;
    switch (style) {
    case CustomAuthStyle::bearer: headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + key); break;
    case CustomAuthStyle::apiKey: headers.set(QStringLiteral("api-key"), key); break;
    case CustomAuthStyle::xAPIKey: headers.set(QStringLiteral("x-api-key"), key); break;
    }
}
