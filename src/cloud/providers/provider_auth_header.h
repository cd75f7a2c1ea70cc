#pragma once
// The one place where the user's key goes into a provider request, in the header its style names.

#include "cloud/net/http_message.h"
#include "model/custom_provider.h"

// bearer: "Authorization: Bearer <key>"; apiKey: "api-key"; xAPIKey: "x-api-key". An empty key
// sets nothing. The key is sent as stored.
void providerAuthHeader(const QString& key, CustomAuthStyle style, HttpHeaders& headers);
