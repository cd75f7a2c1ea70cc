#pragma once
// The mascot's moods, poses and badge, and the keyframe tracks of its definition. The view that
// plays them is AnimatedMarkItem (animated_mark_item.h), placed in QML as `AnimatedMark`.

#include <QString>

#include <chrono>
#include <compare>
#include <optional>
#include <vector>

struct MascotDefinition;

struct AnimatedMark {
    enum class Pose { rest, snoozed, failed };
    enum class Badge { info };
    enum class MoodKind {
        nod,
        hold,
        idle,
        meet,
        look,
        shut,
        think,
        happy,
        highFive,
        explain,
        oops,
        concern,
        doze,
        wake,
        lower,
        raise
    };

    // A mood with its payload (a count for nod, a pose for hold); compared by case and payload.
    struct Mood {
        MoodKind kind = MoodKind::idle;
        int count = 0;
        Pose pose = Pose::rest;

        static Mood of(MoodKind kind) { return {kind, 0, Pose::rest}; }
        static Mood hold(Pose pose) { return {MoodKind::hold, 0, pose}; }
        static Mood nod(int count) { return {MoodKind::nod, count, Pose::rest}; }

        // The name its definition entry and its badge delay are found by (a pose's name for hold).
        QString name() const;

        friend bool operator==(const Mood& a, const Mood& b)
        {
            if (a.kind != b.kind)
                return false;
            if (a.kind == MoodKind::hold)
                return a.pose == b.pose;
            if (a.kind == MoodKind::nod)
                return a.count == b.count;
            return true;
        }
    };

    // One animated property of one layer.
    struct Track {
        enum class Part { art, youMove, you, aiMove, ai, eyes, leftEye, rightEye };
        enum class Property { translation, translationY, scale, scaleXY, scaleY, rotation, opacity };
        struct Key {
            double t = 0;
            double a = 0;
            double b = 0;
            friend bool operator==(const Key&, const Key&) = default;
        };

        Part part = Part::art;
        Property property = Property::opacity;
        std::vector<Key> keys;
        std::optional<double> loop;
        double delay = 0;
    };

    static QString poseName(Pose pose);
    static QString badgeName(Badge badge);
    static std::optional<Pose> poseNamed(const QString& name);
    // The mood of a name ("highFive", or a pose's name for hold); none for other names.
    static std::optional<Mood> moodNamed(const QString& name);
    static std::optional<Track::Part> partNamed(std::string_view name);
    static std::optional<Track::Property> propertyNamed(std::string_view name);
    static const char* propertyName(Track::Property property);

    // How long the mood's one-shot motion lasts: the latest end of its tracks that do not loop
    // (delay plus last key); 0 for hold, for a mood without an entry and for looping motion.
    static std::chrono::milliseconds moodDuration(const Mood& mood);
    static double moodDurationSeconds(const Mood& mood, const MascotDefinition& definition);
};
