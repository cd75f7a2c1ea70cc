/*
 * Gives the tests a document they can edit as Json and a way to run it through the real reader. A
 * test takes a fresh copy, changes the places it is about, and hands it to readMascot, which
 * writes it out as bytes and lets MascotDefinition::read parse them. Each copy is parsed anew, so
 * no edit reaches another test. A refused document surfaces as the reader's exception.
 */
#pragma once
// A small, valid mascot document that tests change key by key, and its reading.

#include "common/json.h"
#include "mascot/mascot_definition.h"

inline Json smallMascotDocument()
{
    // Tests reach entries by index and rely on these numbers: moods 0 to 3 are nod, idle, highFive
    // and shut, and the view side of 100 sets the scale of the scenes. Reordering or changing
    // values here breaks expectations elsewhere.
    return Json::parse(R"({
  "view": {"x": 0, "y": 0, "side": 100},
  "box": {"you": {"x": 10, "y": 10, "w": 40, "h": 30}, "ai": {"x": 40, "y": 40, "w": 50, "h": 40},
          "leftEye": {"x": 55, "y": 50, "w": 6, "h": 10}, "rightEye": {"x": 70, "y": 50, "w": 6, "h": 10}},
  "corner": 10,
  "eyeCorner": 3,
  "skins": {"mac": {"you": ["rim", 0.4, 1.5], "ai": ["rim", 0.3, 1]}},
  "blink": {"part": "eyes", "property": "scaleY", "keys": [[0, 1], [0.1, 0.1], [0.2, 1]], "loop": 4},
  "moods": [
    {"mood": "nod", "status": "ready", "tracks": [{"part": "aiMove", "property": "translationY", "keys": [[0, 0], [0.3, 4], [0.6, 0]]}],
     "blinksAfter": 1, "pose": "rest"},
    {"mood": "idle", "status": "ready", "tracks": [{"part": "ai", "property": "scale", "keys": [[0, 1], [1, 1.1]], "loop": 2}], "blinksAfter": 0.5},
    {"mood": "highFive", "status": "ready", "tracks": []},
    {"mood": "shut", "status": "ready", "tracks": [], "rest": {"a": 0.2}}
  ],
  "poses": [{"pose": "snoozed", "how": [["aiMove", "translationY", 3], ["eyes", "scaleY", 0.2]]}],
  "burst": {"at": 0.05, "duration": 1, "medallion": 32, "room": 2, "corner": 1, "ease": [0.2, 0.8, 0.3, 1],
            "confetti": [{"angle": 0, "distance": 20, "size": [4, 6], "colour": 1, "spin": 180, "delay": 0.1}]},
  "flight": {"duration": 0.6, "fade": 0.2, "curve": [0.4, 0, 0.2, 1]},
  "badge": {"box": {"cx": 80, "cy": 20, "side": 20}, "ring": 2,
            "glyph": {"side": 0.5, "stroke": 2, "ink": {"light": "#FFFFFF", "dark": "#000000"}},
            "kinds": [{"badge": "info", "colour": {"light": "#0A6F84", "dark": "#3EE6FF"}, "view": [0, 0, 10, 10], "paths": ["M5 4 V8"]}],
            "pop": {"keys": [[0, 0.5], [0.2, 1.2], [0.3, 1]]},
            "at": {"nod": 0.1}}
})");
}

inline MascotDefinition readMascot(const Json& document)
{
    return MascotDefinition::read(QByteArray::fromStdString(document.dump()));
}
