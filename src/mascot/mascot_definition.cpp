/*
 * Turns the bundled JSON document into a MascotDefinition and answers lookups in it. The readers
 * build on small helpers for keys, numbers and lists, and hand down a path so that a ReadError
 * names the place where reading stopped. read() parses, builds and then checks the result,
 * readFile() turns a ReadError into a message, load() makes that message fatal, and shared() keeps
 * one loaded copy. A value that does not read ends the whole document, except for a mood's tracks
 * and single pose settings, which are dropped. The lookups take the first match in document order.
 */
#include "mascot/mascot_definition.h"

#include "common/bounded_file.h"
#include "common/json.h"

#include <cmath>
#include <mutex>

// The bundled resources of the mascot library (outside any namespace, as Q_INIT_RESOURCE needs).
static void initMascotResources()
{
    // Resources compiled into a static library are not registered until this runs, so load() calls
    // it before it opens the resource path.
    Q_INIT_RESOURCE(mascot);
}

namespace {
using Def = MascotDefinition;
using Track = AnimatedMark::Track;

// Fails with the place in the document where reading stopped.
[[noreturn]] void failAt(const std::string& where, const std::string& why)
{
    // At the root the path is empty, and the reason then stands alone without a leading colon.
    throw Def::ReadError(where.empty() ? why : where + ": " + why);
}

// Root keys get no leading dot: an empty path with "burst" gives "burst", and "burst" with "ease"
// gives "burst.ease".
std::string keyPath(const std::string& where, std::string_view key)
{
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

// Counts from 0, so the third mood is "moods[2]".
std::string indexPath(const std::string& where, std::size_t index)
{
    return where + "[" + std::to_string(index) + "]";
}

// Hands back the same reference, so the check can sit inside an expression without copying the
// subtree.
const Json& requireObject(const Json& json, const std::string& where)
{
    if (!json.is_object())
        failAt(where, JsonDecodeError::typeMismatch({}, "Dictionary").what());
    return json;
}

// A required key of an object: missing or null fails.
const Json& member(const Json& object, std::string_view key, const std::string& where)
{
    // Checked first, so a list or number in place of the object is reported as a wrong type and
    // not as a missing key.
    requireObject(object, where);
    const auto found = object.find(std::string(key));
    if (found == object.end())
        failAt(where, JsonDecodeError::keyNotFound(key).what());
    if (found->is_null())
        failAt(where, "Expected a value but found null for key \"" + std::string(key) + "\".");
    // The reference points into the parsed document and is valid only while that document lives.
    return *found;
}

// An optional key: absent and null both give nullptr.
const Json* optionalMember(const Json& object, std::string_view key, const std::string& where)
{
    // Only the key is optional: a parent that is not an object still fails.
    requireObject(object, where);
    const auto found = object.find(std::string(key));
    if (found == object.end() || found->is_null())
        return nullptr;
    return &*found;
}

// Whole numbers pass too, so 3 reads as 3.0; text and booleans fail.
double number(const Json& json, const std::string& where)
{
    if (!json.is_number())
        failAt(where, JsonDecodeError::typeMismatch({}, "Double").what());
    return json.get<double>();
}

double numberAt(const Json& object, std::string_view key, const std::string& where)
{
    // A missing key is reported at the object, a value of the wrong type at the key itself:
    // "burst" against "burst.at".
    return number(member(object, key, where), keyPath(where, key));
}

// Empty only when the key is absent or null; a value of another type still fails.
std::optional<double> optionalNumberAt(const Json& object, std::string_view key, const std::string& where)
{
    const Json* found = optionalMember(object, key, where);
    if (!found)
        return std::nullopt;
    return number(*found, keyPath(where, key));
}

std::string text(const Json& json, const std::string& where)
{
    if (!json.is_string())
        failAt(where, JsonDecodeError::typeMismatch({}, "String").what());
    return json.get<std::string>();
}

std::string textAt(const Json& object, std::string_view key, const std::string& where)
{
    return text(member(object, key, where), keyPath(where, key));
}

const Json& array(const Json& json, const std::string& where)
{
    if (!json.is_array())
        failAt(where, JsonDecodeError::typeMismatch({}, "Array").what());
    return json;
}

std::vector<double> numbers(const Json& json, const std::string& where)
{
    std::vector<double> values;
    // The array check is part of the loop condition, so it runs before the first element is read
    // and also when there are no elements.
    for (std::size_t i = 0; i < array(json, where).size(); ++i)
        values.push_back(number(json[i], indexPath(where, i)));
    return values;
}

// Reads a required list in document order, giving readOne each item with its own path, such as
// "burst.confetti[3]". An exception from one item leaves the function, so the caller gets a full
// list or none.
template <typename T, typename ReadOne>
std::vector<T> listAt(const Json& object, std::string_view key, const std::string& where, ReadOne readOne)
{
    const std::string here = keyPath(where, key);
    const Json& items = array(member(object, key, where), here);
    std::vector<T> values;
    values.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        values.push_back(readOne(items[i], indexPath(here, i)));
    return values;
}

qint64 integer(const Json& json, const std::string& where)
{
    // Taken without passing through double, which would round whole numbers above 2^53.
    if (json.is_number_integer())
        return json.get<qint64>();
    const double value = number(json, where);
    // A number written as 4.0 is accepted and 4.5 is not. The bound stays below 2^63, about
    // 9.22e18, so the cast cannot overflow.
    if (std::floor(value) != value || std::abs(value) > 9.0e18)
        failAt(where, "Parsed JSON number <" + json.dump() + "> does not fit in Int.");
    return static_cast<qint64>(value);
}

// Only x and y are required. The sizes stay empty when absent, which lets Box::rect() tell "not
// given" from 0 and fall back to the side.
Def::Box readBox(const Json& json, const std::string& where)
{
    return {numberAt(json, "x", where), numberAt(json, "y", where), optionalNumberAt(json, "w", where),
            optionalNumberAt(json, "h", where), optionalNumberAt(json, "side", where)};
}

// [label, opacity, width]; the label is read and dropped, items after the third are ignored.
Def::Rim readRim(const Json& json, const std::string& where)
{
    array(json, where);
    if (json.size() < 3)
        failAt(where, "Unkeyed container is at end.");
    // The result is dropped, but the call still rejects a label that is not text.
    text(json[0], indexPath(where, 0));
    return {number(json[1], indexPath(where, 1)), number(json[2], indexPath(where, 2))};
}

// Takes two or three numbers and ignores further items. The third goes to b, so [0.5, 1] reads as
// 0.5, 1 and 0.
Track::Key readKey(const Json& json, const std::string& where)
{
    array(json, where);
    if (json.size() < 2)
        failAt(where, "Unkeyed container is at end.");
    Track::Key key{number(json[0], indexPath(where, 0)), number(json[1], indexPath(where, 1)), 0};
    if (json.size() > 2)
        key.b = number(json[2], indexPath(where, 2));
    return key;
}

// Unknown part or property names fail here, which in a mood drops that mood's tracks and in the
// blink ends the document. Without "loop" the track has no cycle, and without "delay" the delay is
// 0.
Track readTrack(const Json& json, const std::string& where)
{
    Track track;
    const std::string part = textAt(json, "part", where);
    const auto namedPart = AnimatedMark::partNamed(part);
    if (!namedPart)
        failAt(keyPath(where, "part"), "Cannot initialize Part from invalid String value " + part);
    const std::string property = textAt(json, "property", where);
    const auto namedProperty = AnimatedMark::propertyNamed(property);
    if (!namedProperty)
        failAt(keyPath(where, "property"), "Cannot initialize Property from invalid String value " + property);
    // Both optionals hold a value by now, since failAt does not return.
    track.part = *namedPart;
    track.property = *namedProperty;
    track.keys = listAt<Track::Key>(json, "keys", where, readKey);
    track.loop = optionalNumberAt(json, "loop", where);
    track.delay = optionalNumberAt(json, "delay", where).value_or(0);
    return track;
}

Def::MoodEntry readMoodEntry(const Json& json, const std::string& where)
{
    Def::MoodEntry entry;
    entry.mood = textAt(json, "mood", where);
    entry.status = textAt(json, "status", where);
    // All or nothing: one track that does not read silences the entry's whole motion.
    try {
        // A missing "tracks" or one that is not a list is caught here as well, so such a mood
        // reads as one without motion. The keys outside this block still end the document when
        // they fail.
        entry.tracks = listAt<Track>(json, "tracks", where, readTrack);
    } catch (const Def::ReadError&) {
        entry.tracks.clear();
    }
    entry.blinksAfter = optionalNumberAt(json, "blinksAfter", where);
    // The rest is optional as a whole, but once present it must be an object with a number "a".
    if (const Json* rest = optionalMember(json, "rest", where))
        entry.rest = Def::Rest{numberAt(*rest, "a", keyPath(where, "rest"))};
    // Only a value that is not text fails here; the outcome of the name lookup is stored without a
    // check of its own.
    if (const Json* pose = optionalMember(json, "pose", where))
        entry.pose = AnimatedMark::poseNamed(QString::fromStdString(text(*pose, keyPath(where, "pose"))));
    return entry;
}

// A setting that does not read is dropped; one that is not an array fails the document.
std::optional<Def::PoseEntry::Value> readPoseValue(const Json& json, const std::string& where)
{
    array(json, where);
    // The types are tested by hand because text() and number() would throw, and one odd setting
    // would then end the document.
    if (json.size() < 3 || !json[0].is_string() || !json[1].is_string() || !json[2].is_number())
        return std::nullopt;
    const auto part = AnimatedMark::partNamed(json[0].get<std::string>());
    const auto property = AnimatedMark::propertyNamed(json[1].get<std::string>());
    if (!part || !property)
        return std::nullopt;
    return Def::PoseEntry::Value{*part, *property, json[2].get<double>()};
}

Def::PoseEntry readPoseEntry(const Json& json, const std::string& where)
{
    Def::PoseEntry entry;
    entry.pose = textAt(json, "pose", where);
    const std::string here = keyPath(where, "how");
    const Json& how = array(member(json, "how", where), here);
    // Looped here and not through listAt, because a setting may give nothing. With an unknown part
    // in the second of three settings, the first and third remain, in order.
    for (std::size_t i = 0; i < how.size(); ++i) {
        if (auto value = readPoseValue(how[i], indexPath(here, i)))
            entry.how.push_back(*value);
    }
    return entry;
}

// The length of "size" is left to checkInvariants. The colour is a whole number that
// Confetto::pieces passes on as paletteIndex.
Def::Piece readPiece(const Json& json, const std::string& where)
{
    Def::Piece piece;
    piece.angle = numberAt(json, "angle", where);
    piece.distance = numberAt(json, "distance", where);
    piece.size = numbers(member(json, "size", where), keyPath(where, "size"));
    piece.colour = integer(member(json, "colour", where), keyPath(where, "colour"));
    piece.spin = numberAt(json, "spin", where);
    piece.delay = numberAt(json, "delay", where);
    return piece;
}

// Both colours are required and kept as text; nothing here tests that they name a colour.
Def::Badge::Pair readPair(const Json& json, const std::string& where)
{
    return {textAt(json, "light", where), textAt(json, "dark", where)};
}

// Each nested object gets its own path variable, so that an error deep inside still names the full
// place, for example "badge.glyph.ink.light".
Def::Badge readBadge(const Json& json, const std::string& where)
{
    Def::Badge badge;
    const std::string boxAt = keyPath(where, "box");
    const Json& box = member(json, "box", where);
    badge.box = {numberAt(box, "cx", boxAt), numberAt(box, "cy", boxAt), numberAt(box, "side", boxAt)};
    badge.ring = numberAt(json, "ring", where);
    const std::string glyphAt = keyPath(where, "glyph");
    const Json& glyph = member(json, "glyph", where);
    badge.glyph = {numberAt(glyph, "side", glyphAt), numberAt(glyph, "stroke", glyphAt),
                   readPair(member(glyph, "ink", glyphAt), keyPath(glyphAt, "ink"))};
    // The order of the kinds is kept, and badgeKind() takes the first with a matching name. The
    // reader for "paths" is text itself, so each path must be a string.
    badge.kinds = listAt<Def::Badge::Kind>(json, "kinds", where, [](const Json& kind, const std::string& at) {
        return Def::Badge::Kind{textAt(kind, "badge", at), readPair(member(kind, "colour", at), keyPath(at, "colour")),
                                numbers(member(kind, "view", at), keyPath(at, "view")),
                                listAt<std::string>(kind, "paths", at, text)};
    });
    const std::string popAt = keyPath(where, "pop");
    // Each key is a list of numbers of any length; no length is checked in this file.
    badge.pop.keys = listAt<std::vector<double>>(member(json, "pop", where), "keys", popAt, numbers);
    const std::string atAt = keyPath(where, "at");
    // The key names are free here, so the object check matters: items() on a list would run too
    // and give the indexes as names.
    const Json& at = requireObject(member(json, "at", where), atAt);
    for (const auto& [name, value] : at.items())
        badge.at.emplace(name, number(value, keyPath(atAt, name)));
    return badge;
}

// Reads the root, whose path is empty. Braced lists are evaluated from left to right, so the first
// failing value in the order below is the one reported. Keys that are not asked for are ignored.
Def readDefinition(const Json& json)
{
    Def definition;
    definition.view = readBox(member(json, "view", {}), "view");
    const Json& boxes = member(json, "box", {});
    // Filled by position: the order must match the members of Boxes, or two boxes would swap
    // without a compile error.
    definition.box = {readBox(member(boxes, "you", "box"), "box.you"), readBox(member(boxes, "ai", "box"), "box.ai"),
                      readBox(member(boxes, "leftEye", "box"), "box.leftEye"),
                      readBox(member(boxes, "rightEye", "box"), "box.rightEye")};
    definition.corner = numberAt(json, "corner", {});
    definition.eyeCorner = numberAt(json, "eyeCorner", {});
    const Json& skin = member(member(json, "skins", {}), "mac", "skins");
    definition.skins.mac = {readRim(member(skin, "you", "skins.mac"), "skins.mac.you"),
                            readRim(member(skin, "ai", "skins.mac"), "skins.mac.ai")};
    definition.blink = readTrack(member(json, "blink", {}), "blink");
    definition.moods = listAt<Def::MoodEntry>(json, "moods", {}, readMoodEntry);
    definition.poses = listAt<Def::PoseEntry>(json, "poses", {}, readPoseEntry);

    const Json& burst = member(json, "burst", {});
    // Also by position: the first five values are all doubles, so the compiler would not notice if
    // two changed places with each other.
    definition.burst = {numberAt(burst, "at", "burst"),
                        numberAt(burst, "duration", "burst"),
                        numberAt(burst, "medallion", "burst"),
                        numberAt(burst, "room", "burst"),
                        numberAt(burst, "corner", "burst"),
                        numbers(member(burst, "ease", "burst"), "burst.ease"),
                        listAt<Def::Piece>(burst, "confetti", "burst", readPiece)};
    const Json& flight = member(json, "flight", {});
    definition.flight = {numberAt(flight, "duration", "flight"), numberAt(flight, "fade", "flight"),
                         numbers(member(flight, "curve", "flight"), "flight.curve")};
    definition.badge = readBadge(member(json, "badge", {}), "badge");
    return definition;
}

// What the views rely on and the reading does not check.
void checkInvariants(const Def& definition)
{
    // The view draws its random blink offset between 0 and this cycle, so a missing, zero or
    // negative loop is refused. The first test also keeps the second from reading an empty
    // optional.
    if (!definition.blink.loop || *definition.blink.loop <= 0)
        failAt("blink.loop", "the blink must loop, with a cycle above 0 seconds");
    // Four is the least; a longer list passes.
    if (definition.burst.ease.size() < 4)
        failAt("burst.ease", "needs four numbers");
    if (definition.flight.curve.size() < 4)
        failAt("flight.curve", "needs four numbers");
    // The flight's panel goes 0.3 seconds after the move: a longer fade would be cut off.
    if (definition.flight.fade > 0.3)
        failAt("flight.fade", "must be at most 0.3 seconds");
    for (std::size_t i = 0; i < definition.burst.confetti.size(); ++i) {
        // Confetto::pieces reads the first two numbers of each size and would throw on a shorter
        // list.
        if (definition.burst.confetti[i].size.size() < 2)
            failAt(indexPath("burst.confetti", i) + ".size", "needs a width and a height");
    }
}
}  // namespace

// Throws ReadError for malformed JSON, for values that do not read and for broken invariants
// alike, so a caller has one type to catch.
MascotDefinition MascotDefinition::read(const QByteArray& document)
{
    Json json;
    try {
        json = json::parse(document);
    } catch (const JsonDecodeError& error) {
        throw ReadError(error.what());
    }
    MascotDefinition definition = readDefinition(json);
    // Runs last because it needs the finished values, and before the return so that no caller
    // receives a definition that breaks them.
    checkInvariants(definition);
    return definition;
}

// Reports a missing, refused or unreadable file through the QString alternative, so a caller must
// test which one it holds.
std::variant<MascotDefinition, QString> MascotDefinition::readFile(const QString& path)
{
    const bounded_file::Read file = bounded_file::read(path, 1024 * 1024);
    // Tested before the general refusal, which would otherwise catch it and give the other
    // wording.
    if (file.refusal == bounded_file::Refusal::missing)
        return QStringLiteral("mascot.json is missing from the app");
    if (!file)
        return QStringLiteral("mascot.json: ") + bounded_file::describe(file);
    try {
        return read(file.bytes);
    } catch (const ReadError& error) {
        return QStringLiteral("mascot.json: ") + QString::fromStdString(error.what());
    }
}

MascotDefinition MascotDefinition::load()
{
    initMascotResources();
    auto result = readFile(QString::fromLatin1(resourcePath));
    // qFatal ends the process, so the std::get below is reached only with a definition in the
    // variant.
    if (auto* message = std::get_if<QString>(&result))
        qFatal("%s", qPrintable(*message));
    return std::get<MascotDefinition>(std::move(result));
}

const MascotDefinition& MascotDefinition::shared()
{
    // If several threads arrive first, one loads while the others wait, and all get a reference to
    // the same object.
    static const MascotDefinition definition = load();  // thread-safe one-time initialisation
    return definition;
}

// Gives null when no entry fits. The pointer leads into this definition's moods, so it must not
// outlive the definition.
const MascotDefinition::MoodEntry* MascotDefinition::moodEntry(std::string_view name) const
{
    for (const MoodEntry& entry : moods) {
        // A proposed entry is passed over and the search goes on, so a later entry of the same
        // name can still be found.
        if (entry.mood == name && entry.status != "proposed")
            return &entry;
    }
    return nullptr;
}

const MascotDefinition::MoodEntry* MascotDefinition::moodEntry(const AnimatedMark::Mood& mood) const
{
    return moodEntry(mood.name().toStdString());
}

double MascotDefinition::shutScale() const
{
    const MoodEntry* shut = moodEntry("shut");
    // A scale of 1 leaves the eyes at full height, so without a usable entry or its rest they do
    // not close.
    return shut && shut->rest ? shut->rest->a : 1.0;
}

// Null when the document has no kind of that name; the caller must test for it.
const MascotDefinition::Badge::Kind* MascotDefinition::badgeKind(AnimatedMark::Badge which) const
{
    const std::string name = AnimatedMark::badgeName(which).toStdString();
    for (const Badge::Kind& kind : badge.kinds) {
        if (kind.badge == name)
            return &kind;
    }
    return nullptr;
}

// Returns a copy, so the result does not depend on how long the definition lives. A first match
// with no settings ends the search as well.
std::vector<MascotDefinition::PoseEntry::Value> MascotDefinition::poseValues(AnimatedMark::Pose pose) const
{
    const std::string name = AnimatedMark::poseName(pose).toStdString();
    for (const PoseEntry& entry : poses) {
        if (entry.pose == name)
            return entry.how;
    }
    return {};
}

std::vector<Confetto> Confetto::pieces(const MascotDefinition& definition)
{
    std::vector<Confetto> pieces;
    const auto& confetti = definition.burst.confetti;
    pieces.reserve(confetti.size());
    for (std::size_t i = 0; i < confetti.size(); ++i) {
        const MascotDefinition::Piece& piece = confetti[i];
        // The position in the list becomes the id, so the same definition gives the same ids on
        // each call. at() throws on a size with fewer than two numbers, which read() has already
        // refused.
        pieces.push_back({static_cast<qint64>(i), piece.angle, piece.distance, QSizeF(piece.size.at(0), piece.size.at(1)),
                          piece.colour, piece.spin, piece.delay});
    }
    return pieces;
}
