/*
 * Checks the table of declared settings keys and how a value is stored under each of them.
 * forEachKey hands the entries of SettingKeys::all to a generic lambda, so a newly declared key is
 * covered without a new test, provided some otherThan overload accepts its default. The reset rule
 * is compared between each key's own flag, a prefix list kept here and the lookup by name.
 */
#include "platform/settings_keys.h"

#include "support/platform/in_memory_defaults.h"

#include <gtest/gtest.h>

#include <set>

namespace {
template <class F> void forEachKey(F&& f)
{
    // The comma fold calls f once per key in declared order; keys may differ in value type, so f
    // has to be generic.
    std::apply([&](const auto&... key) { (f(key), ...); }, SettingKeys::all);
}

// A value other than the key's default, of its type.
bool otherThan(bool value)
{
    return !value;
}
qint64 otherThan(qint64 value)
{
    return value + 2;
}
QString otherThan(const QString& value)
{
    return value + QStringLiteral("1.2");
}
QStringList otherThan(const QStringList& value)
{
    return value + QStringList{QStringLiteral("general"), QStringLiteral("apps")};
}
QDateTime otherThan(const QDateTime& value)
{
    // Adding a day to an invalid date leaves it invalid, equal to the default, so that case takes
    // a fixed date.
    return value.isValid() ? value.addDays(1) : QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
}
QByteArray otherThan(const QByteArray& value)
{
    // The length is given because the first byte is zero: read as a C string, the literal would
    // append nothing.
    return value + QByteArray("\x00\xff{", 3);
}
Json otherThan(const Json& value)
{
    Json changed = value.is_object() ? value : Json::object();
    changed["changed"] = true;
    return changed;
}
}  // namespace

// What a device reset keeps, by the start of the key's name (case-sensitive): the getting-started
// flags, the start-at-login default flag, the updater's settings, the interface language and the
// auto-check default flag.
bool keptByTheResetRule(const QString& name)
{
    // Wider than the lookup by name: "onboardingNotDeclared" passes here, yet keptOnDeviceReset
    // refuses it, so the two are compared for declared names only.
    const QStringList keptPrefixes = {"onboarding", "launchAtLogin", "updater", "interfaceLanguage", "autoCheckDefaultSettled"};
    return std::any_of(keptPrefixes.begin(), keptPrefixes.end(), [&](const QString& prefix) { return name.startsWith(prefix); });
}

TEST(SettingKeys, NamesAreUniqueAndTheResetFlagFollowsTheKeptPrefixes)
{
    std::set<QString> names;
    forEachKey([&](const auto& key) {
        EXPECT_TRUE(names.insert(key.name).second) << "declared twice: " << key.name.toStdString();
        EXPECT_EQ(key.keptOnReset, keptByTheResetRule(key.name)) << key.name.toStdString();
        EXPECT_EQ(key.keptOnReset, SettingKeys::keptOnDeviceReset(key.name)) << key.name.toStdString();
    });
}

// Only a declared key that says so survives: names of other keys, other cases and unknown names go.
TEST(SettingKeys, KeptOnDeviceResetByTheDeclaredKeys)
{
    const std::vector<std::pair<QString, bool>> cases = {
        {"onboardingHelloShown", true},
        {"launchAtLoginDefaultApplied", true},
        {"updaterAutomaticChecks", true},
        {"interfaceLanguage", true},
        {"autoCheckDefaultSettled", true},
        {"UpdaterAutomaticChecks", false},
        {"updatedTo", false},
        {"appLanguageReopenSettings", false},
        {"personalDictionary", false},
        {"resetOnNextLaunch", false},
        {"Onboarding", false},
        {"AppleLanguages", false},
        {"onboardingNotDeclared", false},
        {"updaterNotDeclared", false},
    };
    for (const auto& [name, kept] : cases)
        EXPECT_EQ(SettingKeys::keptOnDeviceReset(name), kept) << name.toStdString();
}

TEST(SettingKeys, EachKeyRoundTripsAndReadsItsDefaultWhenMissingOrMistyped)
{
    forEachKey([](const auto& key) {
        SCOPED_TRACE(key.name.toStdString());
        InMemoryDefaults defaults;
        EXPECT_EQ(defaults.stored(key), std::nullopt);
        EXPECT_EQ(defaults.read(key), key.defaultValue);

        // Has to differ from the default, or a read that wrongly fell back to it would pass below.
        const auto value = otherThan(key.defaultValue);
        defaults.write(key, value);
        EXPECT_EQ(defaults.stored(key), value);
        EXPECT_EQ(defaults.read(key), value);
        EXPECT_EQ(defaults.keys(), QStringList{key.name}) << "stored under its declared name";

        // Replaces the good value with a JSON null, which has to read as missing even for a key of
        // type Json.
        defaults.setValue(key.name, Json(nullptr));
        EXPECT_EQ(defaults.stored(key), std::nullopt);
        EXPECT_EQ(defaults.read(key), key.defaultValue);

        // Stored again so that remove has a real value to take away; after the null, read would
        // give the default anyway.
        defaults.write(key, value);
        defaults.remove(key);
        EXPECT_FALSE(defaults.contains(key.name));
        EXPECT_EQ(defaults.read(key), key.defaultValue);
    });
}
