// Whatever bytes a server, a file or the keychain holds, the JSON readers end in their own decode
// errors and never let another exception through (a number beyond a double once did).
#include "cloud/account/account_api.h"
#include "cloud/net/cloud_adapter_error.h"
#include "cloud/providers/stored_credential.h"
#include "common/json.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        json::parse(bytes);
    } catch (const JsonDecodeError&) {
    }
    try {
        stored_credential::decode(bytes);
    } catch (const JsonDecodeError&) {
    }
    try {
        AccountAPI::summary(bytes, 200);
    } catch (const AccountAPI::Failure&) {
    }
    CloudAdapterError::providerDetail(bytes);
    return 0;
}
