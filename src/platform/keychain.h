#pragma once
// The secret store: items kept by (service, account), their data bytes never leaving it except
// to the caller. The app uses SecretServiceKeychain (QtKeychain: Secret Service or KWallet);
// tests use InMemoryKeychain from tests/support. Results carry a status number, so that callers
// tell "no item" from real failures.

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

namespace keychain_status {
inline constexpr int success = 0;
inline constexpr int itemNotFound = -25300;
inline constexpr int duplicateItem = -25299;
inline constexpr int decode = -26275;  // data that cannot be decoded
inline constexpr int userCanceled = -128;  // the user refused access
inline constexpr int authFailed = -25293;  // access denied
inline constexpr int notAvailable = -25291;  // no secret store on this system
inline constexpr int unimplemented = -4;
inline constexpr int internal = -26276;  // any other failure of the store
}  // namespace keychain_status

class Keychain {
public:
    virtual ~Keychain() = default;

    struct ReadResult {
        int status = keychain_status::success;
        QByteArray data;
    };

    // Adds the item or replaces its data. `label` is the name a person sees for the item in a
    // keyring manager; (service, account) stay what the item is found by.
    virtual QCoro::Task<int> write(QString service, QString account, QByteArray data, QString label) = 0;
    // itemNotFound when there is no item.
    virtual QCoro::Task<ReadResult> read(QString service, QString account) = 0;
    // itemNotFound when there was no item.
    virtual QCoro::Task<int> remove(QString service, QString account) = 0;
};
