#pragma once
// The secret store of the Linux desktop through QtKeychain (Secret Service, or KWallet). Never
// falls back to a plain file. QtKeychain labels every item with its service name; on the Secret
// Service a written item is then given the caller's label, its lookup attributes unchanged.

#include "platform/keychain.h"

class SecretServiceKeychain final : public Keychain {
public:
    QCoro::Task<int> write(QString service, QString account, QByteArray data, QString label) override;
    QCoro::Task<ReadResult> read(QString service, QString account) override;
    QCoro::Task<int> remove(QString service, QString account) override;
};
