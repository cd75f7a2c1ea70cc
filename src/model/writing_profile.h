#pragma once
// A writing profile: the user's named preferences for one kind of writing. Profiles cross app
// versions and devices, so reading one never fails on anything but its identifier, and keys this
// version does not know are kept and written back unchanged.

#include "common/json.h"
#include "common/json_value.h"
#include "model/suggestion_request.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

struct WritingProfile {
    static constexpr qint64 defaultVariationCount = 3;
    static constexpr qsizetype nameLimit = 40;  // UTF-16 units in the synced object

    QUuid id = QUuid::createUuid();
    QString name;
    std::optional<QString> contextSlug;  // absent or unknown means business/finance
    QString scopeSlug = QStringLiteral("whole-selection");
    qint64 variationCount = defaultVariationCount;
    QString customInstructions;
    JSONValue extra = JSONValue::object();  // an object of the keys this version does not know

    // How a check with this profile is steered: its writing context and instructions, scope
    // `sentence`, mode `check`; callers set scope, mode, Markdown and language for their check.
    SuggestionSteeringContext steeringContext() const;

    // The profile as an object of the synced settings. `identifierText` is the "id" text of the
    // object last synced for this profile, so that the same text goes out again;
    // `writeDefaultScope` writes "replacementScope" even when it holds the default.
    JSONValue syncObject(const std::optional<QString>& identifierText, bool writeDefaultScope) const;

    friend bool operator==(const WritingProfile& a, const WritingProfile& b)
    {
        return a.id == b.id && a.name == b.name && a.contextSlug == b.contextSlug && a.scopeSlug == b.scopeSlug
            && a.variationCount == b.variationCount && a.customInstructions == b.customInstructions
            && objectsEqual(a.extra, b.extra);
    }
};

// Fails only on a missing or malformed "id"; every other key falls back to its default.
void from_json(const Json& json, WritingProfile& profile);
void to_json(Json& json, const WritingProfile& profile);

enum class ProfileNameCheck { empty, taken, fine };

// Whether `name` can name a profile: not blank, and not the name of another profile (ignoring
// case). The profile with identifier `except` is left out of the comparison.
ProfileNameCheck profileNameCheck(const QString& name, const std::optional<QUuid>& except, const QList<WritingProfile>& profiles);

// `name` (or "Profile" when blank), numbered when taken, within 40 characters.
QString uniqueProfileName(const QString& name, const QList<WritingProfile>& profiles);
