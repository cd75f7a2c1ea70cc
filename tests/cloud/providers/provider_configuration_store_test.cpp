/*
 * Runs ProviderConfigurationStore against a real JSON file in a temporary folder that each test
 * gets for itself. Tests put bytes on disk or change a store, then compare three views: the value
 * the store holds, the bytes or JSON in the file, and what a second store reads from the same
 * folder. Three states of the file are kept apart: a missing one gives the defaults, a damaged or
 * oversized one is moved aside and gives the defaults, and one that cannot be opened gives no
 * value and makes changes fail. Several tests delete the file first, so that its return proves a
 * write.
 */
#include "cloud/providers/provider_configuration_store.h"

#include "cloud/net/provider_registry_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Store = ProviderConfigurationStore;
using Source = Store::ActiveCredentialSource;

class ProviderConfigurationStoreTest : public testing::Test {
protected:
    // Not created by the fixture: a test starts without the folder, so the store has to make it on
    // its first write.
    QString folder() const { return m_home.filePath("Providers"); }
    QString path() const { return folder() + "/provider-configuration.json"; }
    QString asidePath() const { return folder() + "/provider-configuration.unreadable.json"; }

    void write(const QByteArray& bytes) const
    {
        // Creates the folder on demand; opening for writing truncates, so a second call replaces
        // the earlier bytes. The file closes when it leaves scope, before a store reads it.
        QDir().mkpath(folder());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read() const
    {
        QFile file(path());
        // A missing file and an empty one both read as empty here, so tests that care about the
        // difference ask QFile::exists.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Parses the file anew on each call, so it shows what was written and not what a store holds
    // in memory.
    Json stored() const { return json::parse(read()); }
    // A file that cannot be opened for now (its folder is a file): kept, never written over.
    // Whatever stands at the path itself and is no file (a folder, a FIFO) is set aside instead.
    void makeUnreadable() const { ASSERT_TRUE(QFile(folder()).open(QIODevice::WriteOnly)); }

    // Runs the change and hands back the kind of error, so one EXPECT_EQ checks both that it threw
    // and why. Exceptions of other types pass through and fail the test in gtest.
    static ProviderConfigurationError::Kind failure(const std::function<void()>& change)
    {
        try {
            change();
        } catch (const ProviderConfigurationError& error) {
            return error.kind();
        }
        ADD_FAILURE() << "no ProviderConfigurationError";
        // Only satisfies the return type: the failure recorded above fails the test even where the
        // caller expects invalidSelection.
        return ProviderConfigurationError::Kind::invalidSelection;
    }

    QTemporaryDir m_home;
};

const CloudProviderDescriptor openai{.id = "openai", .adapterID = "openai", .name = "OpenAI", .apiKeyURL = std::nullopt};
// One enabled and one disabled model, since select must accept the first and refuse the second.
const std::vector<CloudModelDescriptor> openaiModels{
    {.id = "gpt-4o-mini", .providerID = "openai", .name = "GPT-4o mini", .enabled = true},
    {.id = "old", .providerID = "openai", .name = "Old", .enabled = false},
};

// The smallest custom service the tests save: one model "m" and every optional empty. Tests vary
// the id and name, or fill in fields on a copy.
CustomProviderDefinition team(const QString& id = "team", const QString& name = "Team")
{
    return {.id = id,
            .name = name,
            .baseURL = QUrl("https://models.example.com/v1"),
            .models = {{"m", "M"}},
            .headers = {},
            .environmentVariable = std::nullopt,
            .authStyle = std::nullopt,
            .wireFormat = std::nullopt,
            .privateNetwork = std::nullopt};
}

ProviderDestinationValidator publicValidator()
{
    // Fixed answers replace the host lookup and the proxy query, so saving a service depends on
    // neither the network nor the proxy settings of the machine running the tests.
    ProviderDestinationValidator validator;
    validator.resolve = [](const QString&) { return QStringList{"93.184.216.34"}; };
    validator.proxied = [](const QUrl&) { return false; };
    return validator;
}

AccountSummary account(AccountTier tier, std::optional<qint64> limit = std::nullopt, std::optional<QString> agreed = std::nullopt)
{
    AccountSummary summary{
        .email = "a@example.com", .tier = tier, .credits = std::nullopt, .chatAgreed = std::move(agreed), .plans = std::nullopt};
    // Without a limit the account has no credits at all, which is different from credits with a
    // limit of zero.
    if (limit)
        summary.credits = HostedCredits{0, *limit, std::nullopt};
    return summary;
}

}  // namespace

TEST_F(ProviderConfigurationStoreTest, NoFileGivesDefaultsAndWritesNothing)
{
    Store store(folder());
    EXPECT_EQ(store.current(), Store::Persisted::defaults());
    EXPECT_FALSE(QFile::exists(path()));
    store.setActiveSource(std::nullopt, "openai");  // writes even though nothing changed
    // Compared as exact bytes, so key order and compact form count as well. Empty optionals are
    // left out instead of being written as null.
    EXPECT_EQ(read(), R"({"customProviders":[],"activeSources":{}})");
    // Neither the group nor other users may read the file.
    EXPECT_EQ(QFileInfo(path()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST_F(ProviderConfigurationStoreTest, RoundTripOfEveryField)
{
    Store::Persisted value;
    value.selection = Store::Selection{"openai", "gpt-4o-mini"};
    CustomProviderDefinition definition = team();
    definition.headers.insert("X-Team", "blue");
    definition.environmentVariable = "TEAM_TOKEN";
    definition.authStyle = CustomAuthStyle::apiKey;
    definition.wireFormat = CustomWireFormat::anthropic;
    definition.privateNetwork = true;
    // The second service leaves its optionals empty, so the filled and the bare form both make the
    // trip.
    value.customProviders = {definition, team("other", "Other")};
    value.activeSources = {{"openai", Source::key()}, {"team", Source::environment("TEAM_TOKEN")}};
    value.account = account(AccountTier::paid, 50, "2025-03-01");
    // The .250 fraction is deliberate: a format that kept whole seconds only would make the final
    // comparison fail. The pause time below uses .125 for the same reason.
    value.account->credits->resetsAt = QDateTime::fromString("2025-03-02T00:00:00.250Z", Qt::ISODateWithMs);
    value.accountEnded = true;
    value.inlinePausedUntil = QDateTime::fromString("2025-03-01T08:30:00.125Z", Qt::ISODateWithMs);
    value.inlinePausedLimit = 1000;
    Store::save(value, path());

    const Json json = stored();
    // Pins the layout on disk, which a round trip alone cannot do: writer and reader could change
    // together and still agree while files already saved became unreadable.
    EXPECT_EQ(json["activeSources"]["openai"], Json::parse(R"({"key":{}})"));
    EXPECT_EQ(json["activeSources"]["team"], Json::parse(R"({"environment":{"variableName":"TEAM_TOKEN"}})"));
    EXPECT_TRUE(json["inlinePausedUntil"].is_number());
    // A new store has nothing in memory from the save, so this value can only come from the file.
    EXPECT_EQ(Store(folder()).current(), value);
}

TEST_F(ProviderConfigurationStoreTest, ReadingIsLenientOnlyWhereItMayBe)
{
    // null optionals read as absent; a bad source entry is dropped and left out of the next write.
    write(R"({"selection":null,"account":null,"inlinePausedUntil":null,"customProviders":[],"unknown":1,
              "activeSources":{"openai":{"key":{"extra":1}},"anthropic":{"oauth":{}},"x":null,
                               "y":{"key":{},"environment":{"variableName":"A"}},"z":{"environment":{}}}})");
    Store store(folder());
    const auto value = store.current();
    ASSERT_TRUE(value);
    EXPECT_FALSE(value->selection);
    // Compares the whole map. "openai" survives its extra member; the others fall out for an
    // unknown kind, a null, two kinds at once and an environment without a variableName.
    EXPECT_EQ(value->activeSources, (QMap<QString, Source>{{"openai", Source::key()}}));
    store.clearSelection("none");
    // This call rewrites the file; the clearSelection before it matches no selection and has
    // nothing to write.
    store.setActiveSource(Source::key(), "team");
    EXPECT_EQ(stored()["activeSources"], Json::parse(R"({"openai":{"key":{}},"team":{"key":{}}})"));
    EXPECT_FALSE(stored().contains("unknown"));

    // Broken files are set aside (replacing an earlier one) and the defaults are used.
    const QByteArray broken[] = {
        "",
        "[]",
        R"({"activeSources":{}})",
        R"({"customProviders":[]})",
        R"({"customProviders":[],"activeSources":[]})",
        R"({"customProviders":[],"activeSources":{},"selection":{"providerID":"openai"}})",
        R"({"customProviders":[],"activeSources":{},"account":{"email":"a","tier":"gold"}})",
        R"({"customProviders":[{"id":"t","name":"T","baseURL":"https://x.example","models":[],"headers":{},"authStyle":"basic"}],"activeSources":{}})",
        R"({"customProviders":[],"activeSources":{},"pad":)" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + "}",
    };
    // Each entry breaks one rule: no content, no object at the top, a required member missing or
    // of the wrong type, a selection without its modelID, an unknown tier, an unknown authStyle.
    // In the last one an unknown key would be ignored, so only its 100,000 nested arrays make it
    // unacceptable.
    for (const QByteArray& bytes : broken) {
        write(bytes);
        EXPECT_EQ(Store(folder()).current(), Store::Persisted::defaults()) << bytes.constData();
        EXPECT_FALSE(QFile::exists(path())) << bytes.constData();
        QFile aside(asidePath());
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        // The bytes must arrive unchanged, so that the content can still be recovered by hand.
        EXPECT_EQ(aside.readAll(), bytes);
    }
}

TEST_F(ProviderConfigurationStoreTest, SizeLimit)
{
    const QByteArray head = R"({"customProviders":[],"activeSources":{},"pad":")";
    // The 2 stands for the closing quote and brace. The head is 48 bytes, so the padding is
    // sizeLimit - 50 and the sum is exactly sizeLimit.
    const QByteArray exact = head + QByteArray(Store::sizeLimit - head.size() - 2, 'x') + "\"}";
    ASSERT_EQ(exact.size(), Store::sizeLimit);
    write(exact);
    EXPECT_EQ(Store(folder()).current(), Store::Persisted::defaults());
    // One byte more is set aside as a damaged file is.
    write(exact + " ");
    // A trailing space is still valid JSON, so size is the only reason to refuse. The content
    // equals the defaults either way; the two file checks below show that it was moved.
    EXPECT_EQ(Store(folder()).current(), Store::Persisted::defaults());
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_TRUE(QFile::exists(asidePath()));

    // Content that would encode beyond the limit is not written.
    write(R"({"customProviders":[],"activeSources":{}})");
    Store store(folder());
    EXPECT_EQ(failure([&] {
                  store.update([](Store::Persisted& p) {
                      p.account = account(AccountTier::free);
                      // The address alone fills the limit, so with the JSON around it the encoded
                      // text must exceed it.
                      p.account->email = QString(Store::sizeLimit, u'a');
                  });
              }),
              ProviderConfigurationError::Kind::persistenceFailure);
    EXPECT_EQ(read(), R"({"customProviders":[],"activeSources":{}})");
    // The value in memory must not run ahead of the file: a refused change leaves both as they
    // were.
    EXPECT_FALSE(store.current()->account);
}

TEST_F(ProviderConfigurationStoreTest, UnreadableFile)
{
    makeUnreadable();
    Store store(folder());
    // No value, as opposed to the defaults: the caller can tell that settings may exist but cannot
    // be read now.
    EXPECT_EQ(store.current(), std::nullopt);
    // Even a change that does nothing fails, while on a readable store it would pass without a
    // write.
    EXPECT_EQ(failure([&] { store.update([](Store::Persisted&) {}); }), ProviderConfigurationError::Kind::persistenceFailure);
    EXPECT_EQ(failure([&] { store.setActiveSource(Source::key(), "openai"); }),
              ProviderConfigurationError::Kind::persistenceFailure);
    // The model is checked before the file matters, so a bad choice is reported as such even here.
    EXPECT_EQ(failure([&] { store.select(openai, "old", openaiModels); }), ProviderConfigurationError::Kind::invalidSelection);
    // Reset reports the unreadable file through an empty optional and does not throw, unlike the
    // changes above.
    EXPECT_EQ(store.resetKeepingAccount(), std::nullopt);
    // Picked up as soon as it becomes readable.
    ASSERT_TRUE(QFile::remove(folder()));
    write(R"({"customProviders":[],"activeSources":{"openai":{"key":{}}}})");
    // The same store object is used, so an earlier failed read must not be remembered as final.
    EXPECT_EQ(store.current()->activeSources.size(), 1);
}

TEST_F(ProviderConfigurationStoreTest, SelectAndClear)
{
    Store store(folder());
    EXPECT_EQ(failure([&] { store.select(openai, "old", openaiModels); }), ProviderConfigurationError::Kind::invalidSelection);
    // With an empty list the model is unknown, which is refused just like a disabled one.
    EXPECT_EQ(failure([&] { store.select(openai, "gpt-4o-mini", {}); }), ProviderConfigurationError::Kind::invalidSelection);
    EXPECT_FALSE(QFile::exists(path()));
    store.select(openai, "gpt-4o-mini", openaiModels);
    EXPECT_EQ(stored()["selection"], Json::parse(R"({"providerID":"openai","modelID":"gpt-4o-mini"})"));

    const QByteArray before = read();
    QFile::remove(path());
    store.clearSelection("anthropic");  // not the selected one: nothing written
    EXPECT_FALSE(QFile::exists(path()));
    // The store still holds the selection in memory although the file is gone, so it matches and
    // the file is written again without it.
    store.clearSelection("openai");
    EXPECT_FALSE(stored().contains("selection"));
    EXPECT_NE(before, read());
}

TEST_F(ProviderConfigurationStoreTest, UpdateWritesOnlyChanges)
{
    Store store(folder());
    store.update([](Store::Persisted&) {});
    EXPECT_FALSE(QFile::exists(path()));
    store.update([](Store::Persisted& p) { p.inlinePausedLimit = 5; });
    EXPECT_EQ(stored()["inlinePausedLimit"], 5);
    QFile::remove(path());
    // Equal to the value already held, so nothing is written. setActiveSource differs: it writes
    // even without a change.
    store.update([](Store::Persisted& p) { p.inlinePausedLimit = 5; });
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(ProviderConfigurationStoreTest, FailedWriteKeepsCacheAndFile)
{
    // Built while the path is merely missing, so the store starts from the defaults. The blocking
    // file must come afterwards, or there would be no value to compare at the end.
    Store store(m_home.filePath("blocked/Providers"));
    QFile blocker(m_home.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    EXPECT_EQ(failure([&] { store.setActiveSource(Source::key(), "openai"); }),
              ProviderConfigurationError::Kind::persistenceFailure);
    EXPECT_TRUE(store.current()->activeSources.isEmpty());
}

TEST_F(ProviderConfigurationStoreTest, CustomProviders)
{
    Store store(folder());
    // The id of a built-in provider is refused for a custom service, and before anything is
    // written.
    EXPECT_THROW(store.saveCustomProvider(team("openai"), std::nullopt, publicValidator()), ProviderRegistryError);
    EXPECT_FALSE(QFile::exists(path()));

    store.saveCustomProvider(team("a", "A"), Source::key(), publicValidator());
    store.saveCustomProvider(team("b", "B"), std::nullopt, publicValidator());
    store.select({"a", "openai-compatible", "A", std::nullopt}, "m", {{"m", "a", "M", true}});
    // An add never takes over a stored service, nor its source.
    try {
        store.saveCustomProvider(team("a", "Other"), std::nullopt, publicValidator(), Store::SaveMode::addOnly);
        ADD_FAILURE() << "an add replaced a stored service";
    } catch (const ProviderRegistryError& error) {
        EXPECT_EQ(error.kind(), ProviderRegistryError::Kind::providerExists);
    }
    EXPECT_EQ(store.current()->customProviders[0].name, "A");
    EXPECT_TRUE(store.current()->activeSources.contains("a"));
    // Without SaveMode::addOnly a known id is replaced at its old position. Passing no source also
    // removes the one stored for "a", which leaves the map empty because "b" never had one.
    store.saveCustomProvider(team("a", "A2"), std::nullopt, publicValidator());  // replaced where it stands
    auto value = *store.current();
    ASSERT_EQ(value.customProviders.size(), 2u);
    EXPECT_EQ(value.customProviders[0].name, "A2");
    EXPECT_EQ(value.customProviders[1].id, "b");
    EXPECT_TRUE(value.activeSources.isEmpty());

    store.setActiveSource(Source::key(), "a");
    // One call removes the service, its source and the selection made above that points to it.
    store.removeCustomProvider("a");
    value = *store.current();
    ASSERT_EQ(value.customProviders.size(), 1u);
    EXPECT_FALSE(value.selection);
    EXPECT_TRUE(value.activeSources.isEmpty());

    QFile::remove(path());
    store.removeCustomProvider("nobody");  // still written
    EXPECT_TRUE(QFile::exists(path()));
}

TEST_F(ProviderConfigurationStoreTest, RecordingAnAccount)
{
    Store::Persisted p;
    p.account = account(AccountTier::free, std::nullopt, "2025-03-01");
    // Despite its name the call changes the value in place. A summary without chatAgreed keeps the
    // date already known; a later date replaces it.
    p.accountNeedsRecording(account(AccountTier::free));
    EXPECT_EQ(p.account->chatAgreed, "2025-03-01");
    p.accountNeedsRecording(account(AccountTier::free, std::nullopt, "2025-06-01"));
    EXPECT_EQ(p.account->chatAgreed, "2025-06-01");

    struct Case {
        std::optional<AccountSummary> before;
        AccountSummary after;
        bool lifted;
    };
    const Case cases[] = {
        {account(AccountTier::free), account(AccountTier::free, 20000), true},
        {account(AccountTier::free), account(AccountTier::free, 1000), false},
        {account(AccountTier::free), account(AccountTier::paid), true},
        {std::nullopt, account(AccountTier::paid), true},
        {account(AccountTier::paid), account(AccountTier::paid), false},
    };
    // The new limit is weighed against inlinePausedLimit, not against the old account: with a
    // pause at 1000, 20000 lifts it and 1000 does not, though the old account had no limit in both
    // cases. Becoming paid lifts it too, also when no account was known, while staying paid does
    // not.
    for (const auto& c : cases) {
        Store::Persisted paused;
        paused.account = c.before;
        paused.accountEnded = true;
        paused.inlinePausedUntil = QDateTime::currentDateTimeUtc();
        paused.inlinePausedLimit = 1000;
        paused.accountNeedsRecording(c.after);
        // Lifting means that both the time and the limit are cleared.
        EXPECT_EQ(!paused.inlinePausedLimit && !paused.inlinePausedUntil, c.lifted);
        EXPECT_EQ(paused.accountEnded, true);
        EXPECT_EQ(paused.account->tier, c.after.tier);
    }
}

TEST_F(ProviderConfigurationStoreTest, ResetKeepingAccount)
{
    Store store(folder());
    // An empty list means success with no service removed; only an empty optional means failure.
    // The file is written all the same.
    EXPECT_EQ(store.resetKeepingAccount(), QStringList{});
    EXPECT_EQ(read(), R"({"customProviders":[],"activeSources":{}})");

    store.saveCustomProvider(team("a"), Source::key(), publicValidator());
    store.saveCustomProvider(team("b"), std::nullopt, publicValidator());
    store.update([](Store::Persisted& p) {
        p.account = account(AccountTier::paid);
        p.inlinePausedLimit = 3;
    });
    Store second(folder());
    // Returns the ids of the removed services in stored order.
    EXPECT_EQ(second.resetKeepingAccount(), (QStringList{"a", "b"}));
    // Only the account is carried over; the pause limit of 3 goes with the services and sources.
    Store::Persisted expected;
    expected.account = account(AccountTier::paid);
    EXPECT_EQ(Store(folder()).current(), expected);

    write("not json");
    // Reading moves the damaged file aside first, so the reset starts from defaults, has no ids to
    // report and writes a fresh file.
    EXPECT_EQ(Store(folder()).resetKeepingAccount(), QStringList{});
    EXPECT_TRUE(QFile::exists(asidePath()));
    EXPECT_EQ(read(), R"({"customProviders":[],"activeSources":{}})");
}
