#pragma once
// The scripts of the feature demos that Settings plays beside a feature's row: what each demo
// places on the stage (the demo pictures and the real inline views), where, and when it shows or
// moves. A builder measures its texts and makes a new script at every call; the stage
// (DemoStage, FeatureDemoStage) plays it in a loop.

#include "cloud/check_sources.h"
#include "ui/demo_script.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// A picture of the stage: a QML type of the demos (`DemoLine`, `DemoKeys`, …) and the values of
// its properties, set once when it is made.
struct DemoView {
    QString type;
    QVariantMap properties;
};

struct DemoScript {
    struct Part {
        DemoView view;
        QPointF at;  // stage point where the anchor lies
        QPointF anchor;  // unit point of the view: (0, 0) top-leading, (1, 1) bottom-trailing
        double zoom = 1;
        QList<demo::Track> tracks;
    };
    // The key presses of a shortcut: the keycap rows and when they are all let go.
    struct KeyPresses {
        QList<Part> parts;
        double end = 0;
    };

    QSizeF size;
    double loop = 0;  // seconds of one pass
    QList<Part> parts;  // drawn in order, later ones above
    QString summary;  // the stage's accessible label

    // The width of a text in the 13-pixel system font, the font of `DemoLine`.
    static double textWidth(const QString& text);
    // A caption in the middle of the stage at `y`, fading in at `from` and out after `to`.
    static Part caption(const QString& text, double y, double from, double to);
    // The pointer, its tip following the (t, x, y) points while it shows.
    static Part pointer(const QList<demo::PathPoint>& path, double from, double to);
    // One key per typed character (grapheme): (0.4 + step·i, width of the first i characters).
    static QList<demo::Key> typingKeys(const QString& text, double step);
    // The selected-text background behind `text` drawn at `at`: 1 point wider on every side.
    static Part selectionHighlight(const QString& text, QPointF at, QList<demo::Track> tracks);
    // Keycap rows that go down one by one from `start`; the end is when they all go.
    static KeyPresses keyPresses(const QStringList& keys, double start);
    // "Press <keys>." or, with no keys, "Choose <menu title> in the system tray.".
    static Part shortcutCaption(const QStringList& keys, const QString& shortcutName, double from, double to);

    static DemoScript predictions();
    static DemoScript autoCheck(const CheckSources& sources);
    // As above, with the source as the card names it ("Engine", "OpenAI · key").
    static DemoScript autoCheck(const QString& sourceLabel);
    static DemoScript selectionPill();
    static DemoScript surroundingContext();
    static DemoScript checkShortcut(const QStringList& keys, const QString& profile);
    static DemoScript translateShortcut(const QStringList& keys, const QString& profile);
    static DemoScript pronounceShortcut(const QStringList& keys);

    // The script as FeatureDemoStage reads it: { width, height, loop, summary, parts: [{ type,
    // properties, at, anchor, zoom, tracks: [{ property, keys: [[t, value], …], steps }] }] }.
    QVariantMap toVariant() const;
};
