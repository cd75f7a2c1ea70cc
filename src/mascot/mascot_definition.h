#pragma once
// The mascot's look and motion, read once per process from the bundled mascot.json and never
// changed afterwards. MascotDefinition::shared() is the one copy every view reads.

#include "mascot/animated_mark.h"

#include <QByteArray>
#include <QRectF>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct MascotDefinition {
    struct Box {
        double x = 0;
        double y = 0;
        std::optional<double> w;
        std::optional<double> h;
        std::optional<double> side;
        // "w" (or "h") wins over "side" for its own dimension; neither gives 0.
        QRectF rect() const { return {x, y, w.value_or(side.value_or(0)), h.value_or(side.value_or(0))}; }
    };
    struct Boxes {
        Box you, ai, leftEye, rightEye;
    };
    struct Rim {
        double opacity = 0;
        double width = 0;
    };
    struct Skins {
        struct Skin {
            Rim you, ai;
        };
        Skin mac;
    };
    struct Rest {
        double a = 0;
    };
    struct MoodEntry {
        std::string mood;
        std::string status;
        std::vector<AnimatedMark::Track> tracks;
        std::optional<double> blinksAfter;
        std::optional<Rest> rest;
        std::optional<AnimatedMark::Pose> pose;
    };
    struct PoseEntry {
        struct Value {
            AnimatedMark::Track::Part part;
            AnimatedMark::Track::Property property;
            double value;
        };
        std::string pose;
        std::vector<Value> how;
    };
    struct Piece {
        double angle = 0;
        double distance = 0;
        std::vector<double> size;
        qint64 colour = 0;
        double spin = 0;
        double delay = 0;
    };
    struct Burst {
        double at = 0;
        double duration = 0;
        double medallion = 0;
        double room = 0;
        double corner = 0;
        std::vector<double> ease;
        std::vector<Piece> confetti;
    };
    struct Flight {
        double duration = 0;
        double fade = 0;
        std::vector<double> curve;
    };
    struct Badge {
        struct Centre {
            double cx = 0, cy = 0, side = 0;
        };
        struct Pair {
            std::string light, dark;
        };
        struct Glyph {
            double side = 0;
            double stroke = 0;
            Pair ink;
        };
        struct Kind {
            std::string badge;
            Pair colour;
            std::vector<double> view;
            std::vector<std::string> paths;
        };
        struct Pop {
            std::vector<std::vector<double>> keys;
        };
        Centre box;
        double ring = 0;
        Glyph glyph;
        std::vector<Kind> kinds;
        Pop pop;
        std::map<std::string, double> at;
    };

    Box view;
    Boxes box;
    double corner = 0;
    double eyeCorner = 0;
    Skins skins;
    AnimatedMark::Track blink;
    std::vector<MoodEntry> moods;
    std::vector<PoseEntry> poses;
    Burst burst;
    Flight flight;
    Badge badge;

    // The definition of this process: loaded on first access (from any thread), then kept.
    static const MascotDefinition& shared();
    // Reads the bundled resource; stops the process with a fatal message naming the file when it
    // is missing or does not read.
    static MascotDefinition load();

    // A document that does not read, or breaks what the views rely on; what() describes it.
    struct ReadError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // Reads a document (throws ReadError), checking the invariants the views rely on.
    static MascotDefinition read(const QByteArray& document);
    // The fatal message for the file at `path`, or the definition it holds.
    static std::variant<MascotDefinition, QString> readFile(const QString& path);
    static constexpr const char* resourcePath = ":/parlavent/mascot.json";

    // The first entry in use (status other than "proposed") of that name.
    const MoodEntry* moodEntry(std::string_view name) const;
    const MoodEntry* moodEntry(const AnimatedMark::Mood& mood) const;
    // The eyes' vertical scale while shut: the "rest" of the shut entry in use, else 1.
    double shutScale() const;
    const Badge::Kind* badgeKind(AnimatedMark::Badge badge) const;
    // The "how" of the pose's first entry; empty without one.
    std::vector<PoseEntry::Value> poseValues(AnimatedMark::Pose pose) const;
};

struct Confetto {
    qint64 id = 0;
    double angle = 0;
    double distance = 0;
    QSizeF size;
    qint64 paletteIndex = 0;
    double spin = 0;
    double delay = 0;

    static std::vector<Confetto> pieces(const MascotDefinition& definition = MascotDefinition::shared());
};
