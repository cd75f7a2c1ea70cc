// The secret store against a real Secret Service: gnome-keyring-daemon on the test's session bus,
// with an unlocked keyring in a temporary folder.
#include "cloud/providers/cloud_api_key_store.h"
#include "platform/linux/secret_service_keychain.h"
#include "support/common/run_task.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

bool secretServiceRunning()
{
    const auto* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value();
}

// Starts a keyring daemon with an unlocked test keyring unless one already serves the bus.
bool ensureSecretService()
{
    if (!QDBusConnection::sessionBus().isConnected())
        return false;
    if (secretServiceRunning())
        return true;
    static QTemporaryDir data;
    QProcess daemon;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    daemon.setProcessEnvironment(environment);
    daemon.start(QStringLiteral("gnome-keyring-daemon"), {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    if (!daemon.waitForStarted(5000))
        return false;
    daemon.write("parlavent-test-keyring");
    daemon.closeWriteChannel();
    daemon.waitForFinished(10000);
    for (int i = 0; i < 50 && !secretServiceRunning(); ++i)
        QThread::msleep(100);
    return secretServiceRunning();
}

}  // namespace

TEST(SecretServiceKeychain, StoresReadsAndRemovesProviderKeys)
{
    if (!ensureSecretService())
        GTEST_SKIP() << "no session bus with a Secret Service";
    SecretServiceKeychain keychain;
    const CloudAPIKeyStore store(keychain, QStringLiteral("com.tessivan.parlavent.cloud-keys.test"));
    runTask(store.remove("openai"));
    EXPECT_FALSE(runTask(store.contains("openai")));
    EXPECT_EQ(runTask(store.readCredential("openai")), std::nullopt);

    runTask(store.save(stored_credential::encode(StoredKeyCredential{"sk-first"}), "openai"));
    runTask(store.save(stored_credential::encode(StoredKeyCredential{"sk-second"}), "openai"));
    EXPECT_TRUE(runTask(store.contains("openai")));
    EXPECT_EQ(runTask(store.readCredential("openai")), StoredCredential(StoredKeyCredential{"sk-second"}));
    EXPECT_EQ(runTask(store.readCredential("anthropic")), std::nullopt);

    runTask(store.remove("openai"));
    EXPECT_FALSE(runTask(store.contains("openai")));
    EXPECT_NO_THROW(runTask(store.remove("openai")));
}
