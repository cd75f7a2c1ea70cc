#include "app/feed_app_updater.h"

#include "platform/settings_keys.h"
#include "support/app/recording_update_confirmation.h"
#include "support/cloud/providers/test_http_server.h"
#include "support/common/manual_clock.h"
#include "support/common/run_task.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/recording_links.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <gtest/gtest.h>

namespace {
// A signing key made for the test: the private half signs, the public half goes to the updater.
struct UpdateSigningKey {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free};

    QByteArray publicKey() const
    {
        QByteArray raw(32, '\0');
        std::size_t length = std::size_t(raw.size());
        EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(raw.data()), &length);
        return raw;
    }
    QByteArray sign(const QByteArray& data) const
    {
        QByteArray signature(64, '\0');
        std::size_t length = std::size_t(signature.size());
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get());
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(data.constData()), std::size_t(data.size()));
        return signature;
    }
};

QByteArray httpOk(const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The updater against a feed and a file on 127.0.0.1, replacing a file in a temporary folder.
struct UpdateServer {
    UpdateSigningKey signer;
    TestHttpServer server;
    QTemporaryDir folder;
    QString installed = folder.filePath("Parlavent.AppImage");
    QByteArray release = QByteArray("new release ").repeated(1000);
    QByteArray served = release;  // what the file's address answers with
    QByteArray feed;
    InMemoryDefaults defaults;
    ManualClock clock;
    RecordingLinks links;
    int relaunches = 0;
    RecordingUpdateConfirmation prompt;
    bool& takes = prompt.takes;  // the user's answer to the prompt
    std::vector<UpdateOffer>& offers = prompt.offers;

    UpdateServer()
    {
        QFile file(installed);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old release");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        server.reply([this](const QByteArray& request) {
            return TestHttpServer::whole(httpOk(request.startsWith("GET /feed.json") ? feed : served));
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.port()); }
    void publish(const QString& version, std::optional<QByteArray> signature = std::nullopt)
    {
        feed = QStringLiteral(R"({"version": "%1", "build": "500", "url": "%2/Parlavent.AppImage", "size": %3, "signature": "%4"})")
                   .arg(version, base(), QString::number(release.size()),
                        QString::fromLatin1(signature.value_or(signer.sign(release)).toBase64()))
                   .toUtf8();
    }
    FeedAppUpdaterSettings settings(bool singleFile = true) const
    {
        return {.feed = QUrl(base() + "/feed.json"),
                .publicKey = signer.publicKey(),
                .installedVersion = "2.3.1",
                .installTarget = singleFile ? std::optional(installed) : std::nullopt,
                .downloadPage = QUrl("https://parlavent.com/download")};
    }
    std::unique_ptr<FeedAppUpdater> updater(FeedAppUpdaterSettings settings)
    {
        auto made = std::make_unique<FeedAppUpdater>(
            std::move(settings), FeedAppUpdaterActions{.links = &links, .confirmation = &prompt}, defaults, clock);
        QObject::connect(made.get(), &FeedAppUpdater::relaunchDue, made.get(), [this] { ++relaunches; });
        return made;
    }
    QByteArray installedContents() const
    {
        QFile file(installed);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
}  // namespace

TEST(UpdateFeed, OnlyACompleteEntryIsRead)
{
    const QByteArray signature = QByteArray(64, 'x').toBase64();
    const auto entry = [&](const QByteArray& extra) {
        return UpdateFeedItem::parse(R"({"version": "2.4.0", "url": "https://example.com/P.AppImage", "size": 10, "signature": ")"
                                     + signature + "\"" + extra + "}");
    };
    const auto item = entry(R"(, "page": "https://parlavent.com/download", "notes": "https://parlavent.com/changelog")");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->notes, QUrl("https://parlavent.com/changelog"));
    EXPECT_FALSE(entry(R"(, "notes": "file:///etc/passwd")"));
    EXPECT_EQ(item->version, "2.4.0");
    EXPECT_EQ(item->size, 10);
    EXPECT_EQ(item->signature, QByteArray(64, 'x'));
    EXPECT_EQ(item->page, QUrl("https://parlavent.com/download"));
    for (const QByteArray& refused :
         {QByteArray("not json"), QByteArray(R"({"version": "2.4.0"})"),
          QByteArray(R"({"version": "2.4.0", "url": "file:///tmp/x", "size": 10, "signature": ")") + signature + "\"}",
          QByteArray(R"({"version": "2.4.0", "url": "https://e.com/x", "size": 0, "signature": ")") + signature + "\"}",
          QByteArray(R"({"version": "2.4.0", "url": "https://e.com/x", "size": 10, "signature": "c2hvcnQ="})")})
        EXPECT_FALSE(UpdateFeedItem::parse(refused)) << refused.toStdString();
}

TEST(UpdateFeed, SignaturesAreCheckedAgainstTheKey)
{
    UpdateSigningKey signer, other;
    const QByteArray data = "release";
    EXPECT_TRUE(verifyUpdateSignature(data, signer.sign(data), signer.publicKey()));
    EXPECT_FALSE(verifyUpdateSignature(data + "!", signer.sign(data), signer.publicKey()));
    EXPECT_FALSE(verifyUpdateSignature(data, other.sign(data), signer.publicKey()));
    EXPECT_FALSE(verifyUpdateSignature(data, signer.sign(data), QByteArray()));  // a build without a key
}

TEST(UpdateFeed, OnlyAUserOwnedSingleFileIsReplaced)
{
    QTemporaryDir folder;
    const QString mine = folder.filePath("parlavent");
    QFile file(mine);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(singleFileInstallTarget("", mine), QFileInfo(mine).canonicalFilePath());
    EXPECT_EQ(singleFileInstallTarget(mine, "/usr/bin/env"), QFileInfo(mine).canonicalFilePath());  // the AppImage file
    EXPECT_EQ(singleFileInstallTarget("", "/usr/bin/env"), std::nullopt);  // a distribution package
    EXPECT_EQ(singleFileInstallTarget("", folder.filePath("missing")), std::nullopt);

    EXPECT_TRUE(replaceInstalledFile(mine, "new"));
    EXPECT_TRUE(QFileInfo(mine).isExecutable());
}

TEST(FeedAppUpdater, ANewerSignedReleaseReplacesTheFileAndRelaunchesOnceTaken)
{
    UpdateServer t;
    t.publish("2.4.0");
    auto updater = t.updater(t.settings());
    EXPECT_EQ(runTask(updater->runCycle(true)), std::nullopt);
    const UpdateOffer offered{.version = "2.4.0", .installedVersion = "2.3.1", .notes = std::nullopt, .installs = true};
    EXPECT_EQ(t.offers, std::vector<UpdateOffer>{offered});
    EXPECT_EQ(t.installedContents(), t.release);
    EXPECT_TRUE(QFileInfo(t.installed).isExecutable());
    EXPECT_EQ(t.relaunches, 1);
    EXPECT_EQ(updater->status(), std::nullopt);
    EXPECT_TRUE(t.defaults.read(SettingKeys::updaterLastCheck).isValid());
}

TEST(FeedAppUpdater, NothingIsInstalledUnlessTheReleaseIsNewerWholeAndSigned)
{
    struct Case {
        const char* name;
        QString version;
        bool badSignature;
        qsizetype servedSize;  // -1: the whole file
        std::optional<UpdateOutcome> outcome;
        std::optional<AppUpdateStatus> status;
    };
    const std::vector<Case> cases = {
        {"same", "2.3.1", false, -1, UpdateOutcome::noUpdateFound, AppUpdateStatus::upToDate},
        {"older", "2.2.9", false, -1, UpdateOutcome::noUpdateFound, AppUpdateStatus::upToDate},
        {"bad signature", "2.4.0", true, -1, UpdateOutcome::badSignature, AppUpdateStatus::unavailable},
        {"truncated", "2.4.0", false, 100, UpdateOutcome::truncatedDownload, AppUpdateStatus::unavailable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateServer t;
        if (c.servedSize >= 0)
            t.served = t.release.left(c.servedSize);
        t.publish(c.version, c.badSignature ? std::optional(t.signer.sign("something else")) : std::nullopt);
        auto updater = t.updater(t.settings());
        EXPECT_EQ(runTask(updater->runCycle(true)), c.outcome);
        EXPECT_EQ(updater->status(), c.status);
        EXPECT_EQ(t.installedContents(), "old release");
        EXPECT_EQ(t.relaunches, 0);
    }
}

TEST(FeedAppUpdater, AnUnreachableOrBrokenFeedIsAFailedCheck)
{
    UpdateServer t;
    t.feed = "{\"version\":";
    auto updater = t.updater(t.settings());
    EXPECT_EQ(runTask(updater->runCycle(true)), UpdateOutcome::feedUnreadable);
    EXPECT_EQ(updater->status(), AppUpdateStatus::unavailable);

    t.feed = R"({"version": "9.0", "size": 1e400})";  // a number beyond a double
    EXPECT_EQ(runTask(updater->runCycle(true)), UpdateOutcome::feedUnreadable);

    auto settings = t.settings();
    settings.feed = QUrl("http://127.0.0.1:1/feed.json");  // nothing listens there
    auto unreachable = t.updater(settings);
    EXPECT_EQ(runTask(unreachable->runCycle(true)), UpdateOutcome::feedUnreachable);
    EXPECT_EQ(unreachable->status(), AppUpdateStatus::unavailable);
}

TEST(FeedAppUpdater, ACycleThatFailedLeavesTheNextOneToRun)
{
    UpdateServer t;
    t.publish("2.4.0");
    RecordingUpdateConfirmation failing;
    failing.fails = true;
    auto updater = std::make_unique<FeedAppUpdater>(t.settings(), FeedAppUpdaterActions{.links = nullptr, .confirmation = &failing},
                                                    t.defaults, t.clock);
    EXPECT_THROW(runTask(updater->runCycle(true)), std::runtime_error);
    // Not joined to the failed cycle as if it still ran: this one fetches and reports.
    EXPECT_EQ(runTask(updater->runCycle(false)), std::nullopt);
    EXPECT_TRUE(updater->updateAvailable());
}

TEST(FeedAppUpdater, LaterLeavesTheInstallAsItWasWithoutAFailure)
{
    UpdateServer t;
    t.publish("2.4.0");
    t.takes = false;
    for (const bool singleFile : {true, false}) {
        SCOPED_TRACE(singleFile);
        auto updater = t.updater(t.settings(singleFile));
        EXPECT_EQ(runTask(updater->runCycle(true)), UpdateOutcome::installCancelled);
        EXPECT_EQ(updater->status(), std::nullopt);
        EXPECT_FALSE(updater->updateAvailable());  // the user has seen it
    }
    EXPECT_EQ(t.offers.size(), 2u);
    EXPECT_FALSE(t.offers.back().installs);
    EXPECT_EQ(t.installedContents(), "old release");
    EXPECT_TRUE(t.links.opened.empty());
    EXPECT_EQ(t.relaunches, 0);
}

TEST(FeedAppUpdater, AnyOtherInstallGetsTheDownloadPage)
{
    UpdateServer t;
    t.publish("2.4.0");
    auto updater = t.updater(t.settings(false));
    EXPECT_EQ(runTask(updater->runCycle(true)), UpdateOutcome::installDeferred);
    EXPECT_EQ(t.links.opened, std::vector<QUrl>{QUrl("https://parlavent.com/download")});
    EXPECT_EQ(updater->status(), std::nullopt);  // not a failure
    EXPECT_EQ(t.relaunches, 0);
}

TEST(FeedAppUpdater, AScheduledCheckOnlyMarksTheReleaseWaiting)
{
    UpdateServer t;
    t.publish("2.4.0");
    auto updater = t.updater(t.settings());
    QSignalSpy changed(updater.get(), &AppUpdater::changed);
    EXPECT_EQ(runTask(updater->runCycle(false)), std::nullopt);
    EXPECT_TRUE(updater->updateAvailable());
    EXPECT_EQ(updater->availableVersion(), "2.4.0");
    EXPECT_EQ(t.installedContents(), "old release");
    EXPECT_TRUE(t.offers.empty());  // nobody is asked: the tray shows it
    EXPECT_EQ(changed.count(), 1);

    // A later check finds the same release installed elsewhere: nothing waits any more.
    t.publish("2.3.1");
    runTask(updater->runCycle(false));
    EXPECT_FALSE(updater->updateAvailable());
    EXPECT_EQ(updater->availableVersion(), std::nullopt);
    EXPECT_EQ(updater->status(), AppUpdateStatus::upToDate);
}

TEST(FeedAppUpdater, AUserCheckDuringAScheduledOneJoinsItAndShowsItsResult)
{
    struct Case {
        const char* name;
        QString version;  // empty: a feed that does not read
        std::size_t offers;
        std::optional<AppUpdateStatus> status;
    };
    const Case cases[] = {
        {"newer", "2.4.0", 1, std::nullopt},
        {"same", "2.3.1", 0, AppUpdateStatus::upToDate},
        {"broken feed", "", 0, AppUpdateStatus::unavailable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateServer t;
        if (c.version.isEmpty())
            t.feed = "{";
        else
            t.publish(c.version);
        t.server.reply([&t](const QByteArray& request) {
            const bool feed = request.startsWith("GET /feed.json");
            return TestHttpServer::Script{
                TestHttpServer::Step{httpOk(feed ? t.feed : t.served), std::chrono::milliseconds(feed ? 300 : 0)}};
        });
        auto updater = t.updater(t.settings());
        auto scheduled = updater->runCycle(false);
        updater->checkForUpdates();  // while the scheduled check waits for the feed
        EXPECT_EQ(updater->status(), std::nullopt);
        runTask(std::move(scheduled));
        EXPECT_EQ(t.offers.size(), c.offers);
        EXPECT_EQ(t.relaunches, int(c.offers));
        EXPECT_FALSE(updater->updateAvailable());  // offered, not left waiting in the tray
        EXPECT_EQ(updater->status(), c.status);
        EXPECT_EQ(t.server.requests().size(), c.offers + 1);  // one feed read for both

        // The next scheduled check is the schedule's own again.
        t.publish("2.5.0");
        t.server.reply(TestHttpServer::whole(httpOk(t.feed)));
        runTask(updater->runCycle(false));
        EXPECT_EQ(t.offers.size(), c.offers);
        EXPECT_TRUE(updater->updateAvailable());
    }
}

TEST(FeedAppUpdater, FeedsAndDownloadsOnlyOverHttps)
{
    // Plain http is let through to this machine only, where the test's server runs.
    EXPECT_TRUE(isUpdateAddress(QUrl("https://updates.parlavent.com/feed.json")));
    EXPECT_TRUE(isUpdateAddress(QUrl("http://127.0.0.1:8080/feed.json")));
    EXPECT_TRUE(isUpdateAddress(QUrl("http://localhost/feed.json")));
    EXPECT_FALSE(isUpdateAddress(QUrl("http://updates.parlavent.com/feed.json")));
    EXPECT_FALSE(isUpdateAddress(QUrl("ftp://updates.parlavent.com/feed.json")));

    struct Case {
        const char* name;
        QString feed;  // relative to the test server, or absolute
        QByteArray redirect;  // where the test server sends "/moved"
        QString download;  // the feed's "url"
        UpdateOutcome outcome;
    };
    const Case cases[] = {
        {"feed over http", "http://192.0.2.1/feed.json", {}, {}, UpdateOutcome::feedUnreachable},
        {"feed redirected to http", "/moved", "http://192.0.2.1/feed.json", {}, UpdateOutcome::feedUnreachable},
        {"download over http", "/feed.json", {}, "http://192.0.2.1/Parlavent.AppImage", UpdateOutcome::feedUnreadable},
        {"download redirected to http", "/feed.json", "http://192.0.2.1/Parlavent.AppImage", "/moved",
         UpdateOutcome::downloadFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateServer t;
        t.publish("2.4.0");
        if (!c.download.isEmpty()) {
            const QString download = c.download.startsWith('/') ? t.base() + c.download : c.download;
            t.feed.replace((t.base() + "/Parlavent.AppImage").toUtf8(), download.toUtf8());
        }
        t.server.reply([&t, &c](const QByteArray& request) {
            if (request.startsWith("GET /moved"))
                return TestHttpServer::whole("HTTP/1.1 302 Found\r\nLocation: " + c.redirect + "\r\nContent-Length: 0\r\n\r\n");
            return TestHttpServer::whole(httpOk(request.startsWith("GET /feed.json") ? t.feed : t.served));
        });
        auto settings = t.settings();
        settings.feed = QUrl(c.feed.startsWith('/') ? t.base() + c.feed : c.feed);
        auto updater = t.updater(settings);
        EXPECT_EQ(runTask(updater->runCycle(true)), c.outcome);
        EXPECT_EQ(t.installedContents(), "old release");
        EXPECT_EQ(t.relaunches, 0);
    }
}

TEST(FeedAppUpdater, WithoutAFeedEveryCheckSaysSoAndTheFlagReadsOn)
{
    UpdateServer t;
    auto settings = t.settings();
    settings.feed = QUrl();
    auto updater = t.updater(settings);
    updater->checkForUpdates();
    EXPECT_EQ(updater->status(), AppUpdateStatus::noFeed);
    updater->setAutomaticChecks(false);
    EXPECT_TRUE(updater->automaticChecks());
    EXPECT_EQ(t.server.connectionCount(), 0);

    auto withFeed = t.updater(t.settings());
    withFeed->setAutomaticChecks(false);
    EXPECT_FALSE(withFeed->automaticChecks());
    EXPECT_FALSE(t.defaults.read(SettingKeys::updaterAutomaticChecks));
    EXPECT_TRUE(SettingKeys::keptOnDeviceReset(SettingKeys::updaterAutomaticChecks.name));
}

TEST(AppUpdater, StatusTextsAndTheVersionLine)
{
    EXPECT_EQ(AppUpdater::statusText(AppUpdateStatus::upToDate), "Parlavent is up to date.");
    EXPECT_EQ(AppUpdater::statusText(AppUpdateStatus::unavailable), "Couldn’t check for updates. Try again later.");
    EXPECT_EQ(AppUpdater::statusText(AppUpdateStatus::noFeed),
              "This copy of Parlavent has no update feed. Updates come from where you installed it.");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const std::vector<std::tuple<std::optional<QString>, std::optional<QString>, std::optional<QString>, QString>> cases = {
        {"2.3.1", "412", "2026-12-01", "v2.3.1 (Build 412) - Dec 1, 2026"},
        {"2.3.1", "412", "2026-13-01", "v2.3.1 (Build 412) - 2026-13-01"},
        {"2.3.1", "412", "soon", "v2.3.1 (Build 412) - soon"},
        {"2.3.1", std::nullopt, "", "v2.3.1 (Build —)"},
        {std::nullopt, std::nullopt, std::nullopt, "v— (Build —)"},
    };
    for (const auto& [version, build, date, line] : cases)
        EXPECT_EQ(AppUpdater::versionLine(version, build, date, us), line);
}
