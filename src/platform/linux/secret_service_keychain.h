#pragma once
// The secret store of the Linux desktop through QtKeychain (Secret Service, or KWallet). Never
// falls back to a plain file.

#include "platform/keychain.h"

class SecretServiceKeychain final : public Keychain {
public:
    QCoro::Task<int> write(QString service, QString account, QByteArray data) override;
    QCoro::Task<ReadResult> read(QString service, QString account) override;
    QCoro::Task<int> remove(QString service, QString account) override;
};
