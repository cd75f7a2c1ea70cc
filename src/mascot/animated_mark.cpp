/*
 * Translates the mascot's moods, poses, track parts and properties to and from their names, and
 * works out how long a mood's motion lasts. Both directions read the same tables, whose index is
 * the enum value, so the tables and the enums in the header must change together. A held pose goes
 * by the pose's own name, which is why mood lookups try the poses first.
 */
#include "mascot/animated_mark.h"

#include "mascot/mascot_definition.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Same order as MoodKind: an enumerator added in the middle of one alone would shift the later
// names.
constexpr std::array<const char*, 16> moodKindNames{"nod",      "hold",    "idle", "meet",    "look", "shut", "think", "happy",
                                                    "highFive", "explain", "oops", "concern", "doze", "wake", "lower", "raise"};
constexpr std::array<const char*, 3> poseNames{"rest", "snoozed", "failed"};
constexpr std::array<const char*, 8> partNames{"art", "youMove", "you", "aiMove", "ai", "eyes", "leftEye", "rightEye"};
constexpr std::array<const char*, 7> propertyNames{"translation", "translationY", "scale",  "scaleXY",
                                                   "scaleY",      "rotation",     "opacity"};

// The match is exact, case included, and its index is cast to the enum, so E must count up from 0
// without gaps. An unlisted name gives nullopt.
template <typename E, std::size_t N> std::optional<E> enumNamed(const std::array<const char*, N>& names, std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (name == names[i])
            return static_cast<E>(i);
    }
    return std::nullopt;
}
}  // namespace

QString AnimatedMark::Mood::name() const
{
    if (kind == MoodKind::hold)
        return poseName(pose);
    return QString::fromLatin1(moodKindNames[static_cast<std::size_t>(kind)]);
}

QString AnimatedMark::poseName(Pose pose)
{
    return QString::fromLatin1(poseNames[static_cast<std::size_t>(pose)]);
}

QString AnimatedMark::badgeName(Badge)
{
    return QStringLiteral("info");
}

std::optional<AnimatedMark::Pose> AnimatedMark::poseNamed(const QString& name)
{
    return enumNamed<Pose>(poseNames, name.toStdString());
}

std::optional<AnimatedMark::Mood> AnimatedMark::moodNamed(const QString& name)
{
    if (auto pose = poseNamed(name))
        return Mood::hold(*pose);
    const auto kind = enumNamed<MoodKind>(moodKindNames, name.toStdString());
    // "hold" is in the table but says no pose, so it is refused like an unknown name.
    if (!kind || *kind == MoodKind::hold)
        return std::nullopt;
    return Mood::of(*kind);
}

std::optional<AnimatedMark::Track::Part> AnimatedMark::partNamed(std::string_view name)
{
    return enumNamed<Track::Part>(partNames, name);
}

std::optional<AnimatedMark::Track::Property> AnimatedMark::propertyNamed(std::string_view name)
{
    return enumNamed<Track::Property>(propertyNames, name);
}

const char* AnimatedMark::propertyName(Track::Property property)
{
    return propertyNames[static_cast<std::size_t>(property)];
}

double AnimatedMark::moodDurationSeconds(const Mood& mood, const MascotDefinition& definition)
{
    if (mood.kind == MoodKind::hold)
        return 0;
    const MascotDefinition::MoodEntry* entry = definition.moodEntry(mood);
    if (!entry)
        return 0;
    // The latest end counts, not the sum: tracks ending at 0.2 + 0.5 and 0 + 0.6 seconds give 0.7.
    // The last key stands for the track's end, so keys must be in time order.
    double longest = 0;
    for (const Track& track : entry->tracks) {
        if (track.loop)
            continue;
        longest = std::max(longest, track.delay + (track.keys.empty() ? 0.0 : track.keys.back().t));
    }
    return longest;
}

std::chrono::milliseconds AnimatedMark::moodDuration(const Mood& mood)
{
    // Rounded to the nearest millisecond: 1.2346 seconds gives 1235, where a plain cast would give
    // 1234.
    return std::chrono::milliseconds(std::llround(moodDurationSeconds(mood, MascotDefinition::shared()) * 1000));
}
