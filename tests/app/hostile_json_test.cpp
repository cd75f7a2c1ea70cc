// A number beyond a double ("1e400") is valid JSON syntax that no reader can hold, and a value
// nested 100,000 deep would use up the stack once copied: every reader of JSON turns either into
// its own decode error, never an exception it does not expect, nor a crash.
#include "app/update_feed.h"
#include "cloud/account/account_api.h"
#include "cloud/net/cloud_adapter_error.h"
#include "cloud/providers/stored_credential.h"
#include "common/json.h"
#include "mascot/mascot_definition.h"
#include "platform/linux/json_file_defaults.h"
#include "support/common/kind_thrown.h"
#include "support/common/manual_clock.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// True only when the whole array was written; a short write counts as a failure. The file closes
// as it goes out of scope, which flushes the bytes before the caller opens the path for reading.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// Runs eight readers against two hostile texts, sixteen runs in all. Each reader's lambda turns
// its own way of failing, be it an exception, an empty optional or a file set aside, into true, so
// the loop can treat them alike.
TEST(HostileJson, EveryReaderGivesItsOwnError)
{
    QTemporaryDir folder;
    ManualClock clock;
    AccountAPI account;
    account.clock = &clock;
    using AccountKind = AccountAPI::Failure::Kind;
    // The document must hold the text 1e400, since the loop swaps that text for the hostile value.
    // Without it the replacement would change nothing and the reader would get a harmless
    // document.
    struct Case {
        const char* reader;
        QByteArray document;
        std::function<bool(const QByteArray&)> readsAsItsError;
    };
    const QList<Case> cases = {
        {"json::parse", "[1e400]",
         [](const QByteArray& bytes) {
             try {
                 json::parse(bytes);
             } catch (const JsonDecodeError& error) {
                 return error.kind() == JsonDecodeError::Kind::dataCorrupted;
             }
             return false;
         }},
        {"defaults file", R"({"updaterAutomaticChecks": true, "size": 1e400})",
         [&](const QByteArray& bytes) {
             const QString path = folder.filePath("defaults.json");
             EXPECT_TRUE(writeFile(path, bytes));
             const JsonFileDefaults defaults(path);
             // The valid updaterAutomaticChecks beside the bad number must not survive either: one
             // bad value makes the whole file unreadable, and it moves from its path to one ending
             // in .unreadable.
             return defaults.keys().isEmpty() && !QFile::exists(path) && QFile::exists(path + ".unreadable");
         }},
        {"update feed", R"({"version": "9.0", "url": "https://a.example/x", "size": 1e400, "signature": ""})",
         [](const QByteArray& bytes) { return !UpdateFeedItem::parse(bytes).has_value(); }},
        {"provider error detail", R"({"error": {"code": "rate_limit_exceeded"}, "retry_after": 1e400})",
         [](const QByteArray& bytes) { return !CloudAdapterError::providerDetail(bytes).has_value(); }},
        {"token reply", R"({"access_token": "a", "expires_in": 1e400})",
         [&](const QByteArray& bytes) {
             return kindThrown<AccountAPI::Failure>([&] { account.decodeTokenReply(bytes, 200, std::nullopt); })
                 == AccountKind::unexpected;
         }},
        {"account reply", R"({"email": "a@b.example", "credits": 1e400})",
         [](const QByteArray& bytes) {
             return kindThrown<AccountAPI::Failure>([&] { AccountAPI::summary(bytes, 200); }) == AccountKind::unexpected;
         }},
        {"keychain item", R"({"oauth": {"_0": {"methodID": "m", "accessToken": "a", "expiresAt": 1e400}}})",
         [](const QByteArray& bytes) {
             try {
                 stored_credential::decode(bytes);
             } catch (const JsonDecodeError&) {
                 return true;
             }
             return false;
         }},
        {"mascot file", R"({"blink": {"loop": 1e400}})",
         [](const QByteArray& bytes) {
             try {
                 MascotDefinition::read(bytes);
             } catch (const MascotDefinition::ReadError&) {
                 return true;
             }
             return false;
         }},
    };
    // The brackets balance, so the 200,000 bytes are well-formed JSON and only their depth is
    // hostile.
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    for (const QByteArray& hostile : {QByteArray("1e400"), deep}) {
        for (const Case& c : cases) {
            // Eight characters are enough to name the round: 1e400 whole, or eight opening
            // brackets.
            SCOPED_TRACE(hostile.left(8).constData());
            bool ownError = false;
            try {
                // The replacement edits in place, so it works on a copy and leaves the case's
                // document with its 1e400 for the second round.
                ownError = c.readsAsItsError(QByteArray(c.document).replace("1e400", hostile));
            } catch (const std::exception& other) {
                // Skips the check below, so a foreign exception gives one failure and the
                // remaining readers still run.
                ADD_FAILURE() << c.reader << " let through: " << other.what();
                continue;
            }
            EXPECT_TRUE(ownError) << c.reader;
        }
    }
}
