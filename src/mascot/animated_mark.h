#pragma once
// The mascot's moods, as the tray asks them to be played.

#include <compare>

struct AnimatedMark {
    enum class Pose { rest, snoozed, failed };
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
};
