// The secret store against a real Secret Service: the test command (scripts/with-desktop.sh)
// starts gnome-keyring-daemon on the test's session bus with an unlocked keyring in a temporary
// folder. Without a Secret Service the test fails; only outside CI may
// PARLAVENT_ALLOW_NO_SECRET_SERVICE=1 turn that into a skip, on a machine that has none.
#include "cloud/providers/cloud_api_key_store.h"
#include "platform/linux/secret_service_keychain.h"
#include "support/common/run_task.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const QString secrets = QStringLiteral("org.freedesktop.secrets");
const QString testService = QStringLiteral("com.tessivan.parlavent.cloud-keys.test");

bool secretServiceRunning()
{
    const auto* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(secrets).value();
}

bool mayGoWithoutSecretService()
{
    return qEnvironmentVariable("PARLAVENT_ALLOW_NO_SECRET_SERVICE") == u"1" && !qEnvironmentVariableIsSet("CI");
}

// The Secret Service's items of (service, account) as QtKeychain finds them.
QList<QDBusObjectPath> itemsOf(const QString& service, const QString& account)
{
    qDBusRegisterMetaType<QMap<QString, QString>>();
    QDBusInterface store(secrets, QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service"));
    const QMap<QString, QString> attributes{{QStringLiteral("server"), service}, {QStringLiteral("user"), account}};
    const QDBusMessage reply = store.call(QStringLiteral("SearchItems"), QVariant::fromValue(attributes));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().front());
}

// A property of an item, as the bus carries it (a{ss} stays a QDBusArgument for qdbus_cast).
QVariant itemProperty(const QDBusObjectPath& item, const QString& name)
{
    QDBusInterface properties(secrets, item.path(), QStringLiteral("org.freedesktop.DBus.Properties"));
    const QDBusReply<QDBusVariant> reply =
        properties.call(QStringLiteral("Get"), QStringLiteral("org.freedesktop.Secret.Item"), name);
    return reply.isValid() ? reply.value().variant() : QVariant();
}

}  // namespace

TEST(SecretServiceKeychain, StoresReadsAndRemovesProviderKeysUnderReadableLabels)
{
    for (int i = 0; i < 50 && !secretServiceRunning(); ++i)
        QThread::msleep(100);
    if (!secretServiceRunning()) {
        if (mayGoWithoutSecretService())
            GTEST_SKIP() << "no Secret Service on the session bus (allowed by PARLAVENT_ALLOW_NO_SECRET_SERVICE)";
        FAIL() << "no Secret Service on the session bus: run the test under scripts/with-desktop.sh, which starts one";
    }
    SecretServiceKeychain keychain;
    const CloudAPIKeyStore store(keychain, testService);
    runTask(store.remove("openai"));
    EXPECT_FALSE(runTask(store.contains("openai")));
    EXPECT_EQ(runTask(store.readCredential("openai")), std::nullopt);

    runTask(store.save(stored_credential::encode(StoredKeyCredential{"sk-first"}), "openai", "Parlavent: OpenAI key"));
    runTask(store.save(stored_credential::encode(StoredKeyCredential{"sk-second"}), "openai", "Parlavent: OpenAI key"));
    EXPECT_TRUE(runTask(store.contains("openai")));
    EXPECT_EQ(runTask(store.readCredential("openai")), StoredCredential(StoredKeyCredential{"sk-second"}));
    EXPECT_EQ(runTask(store.readCredential("anthropic")), std::nullopt);

    // One item, shown by a name a person can read, still found by the attributes it was stored by.
    const QList<QDBusObjectPath> items = itemsOf(testService, "openai");
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(itemProperty(items.front(), "Label").toString(), QStringLiteral("Parlavent: OpenAI key"));
    const auto attributes = qdbus_cast<QMap<QString, QString>>(itemProperty(items.front(), "Attributes"));
    EXPECT_EQ(attributes.value("server"), testService);
    EXPECT_EQ(attributes.value("user"), QStringLiteral("openai"));

    runTask(store.remove("openai"));
    EXPECT_FALSE(runTask(store.contains("openai")));
    EXPECT_TRUE(itemsOf(testService, "openai").isEmpty());
    EXPECT_NO_THROW(runTask(store.remove("openai")));
}
