// Reading the mascot document: strict everywhere but a mood's tracks (all or nothing) and a
// pose's settings (one by one), the invariants the views rely on, the lookups, and the shipped file.

#include "mascot/mascot_definition.h"

#include "mascot_documents.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
using Part = AnimatedMark::Track::Part;
using Property = AnimatedMark::Track::Property;

// Turns the outcome of a read into text: the message of the ReadError, or an empty string when the
// document was accepted. Tests compare against "" to ask whether the reader refused a document.
// Only ReadError is caught, so an exception of another type leaves this function and fails the
// test that called it.
std::string readFailure(const Json& document)
{
    try {
        readMascot(document);
    } catch (const MascotDefinition::ReadError& error) {
        return error.what();
    }
    return {};
}

// Width and height are looked up separately, and each falls back to side, then to 0. In the last
// row w is null, which counts as absent, so the width is the side of 7 while the height keeps its
// own 3.
TEST(MascotDefinitionRead, BoxesTakeWidthAndHeightBeforeSide)
{
    struct Case {
        const char* box;
        QRectF rect;
    };
    const Case cases[] = {
        {R"({"x": 4, "y": 6, "side": 10})", {4, 6, 10, 10}},
        {R"({"x": 0, "y": 0, "w": 8, "side": 5})", {0, 0, 8, 5}},
        {R"({"x": 1, "y": 2})", {1, 2, 0, 0}},
        {R"({"x": 1, "y": 2, "w": null, "h": 3, "side": 7})", {1, 2, 7, 3}},
    };
    for (const Case& c : cases) {
        Json document = smallMascotDocument();
        // The view box stands for all boxes here. The rest of the document stays valid, so only
        // the box under test can change the outcome.
        document["view"] = Json::parse(c.box);
        EXPECT_EQ(readMascot(document).view.rect(), c.rect) << c.box;
    }
}

TEST(MascotDefinitionRead, KeyArraysHoldTwoOrThreeNumbers)
{
    Json document = smallMascotDocument();
    document["blink"]["keys"] = Json::parse("[[0.5, 1], [0, 1, 2, 3]]");
    const MascotDefinition definition = readMascot(document);
    ASSERT_EQ(definition.blink.keys.size(), 2u);
    EXPECT_EQ(definition.blink.keys[0], (AnimatedMark::Track::Key{0.5, 1, 0}));
    EXPECT_EQ(definition.blink.keys[1], (AnimatedMark::Track::Key{0, 1, 2}));
    EXPECT_EQ(definition.blink.delay, 0);

    // A single number is too short for a key, and the blink is strict, so the whole document is
    // refused.
    document["blink"]["keys"] = Json::parse("[[0.5]]");
    EXPECT_NE(readFailure(document), "");
}

// A rim is read by index: a string first, then the opacity, then the width. The string must be
// there although only the two numbers are checked afterwards, and a fourth item is ignored.
TEST(MascotDefinitionRead, RimsArePositional)
{
    Json document = smallMascotDocument();
    document["skins"]["mac"]["you"] = Json::parse(R"(["label", 0.4, 1.5, "ignored"])");
    const MascotDefinition definition = readMascot(document);
    EXPECT_EQ(definition.skins.mac.you.opacity, 0.4);
    EXPECT_EQ(definition.skins.mac.you.width, 1.5);

    // One row for each way to break the positions: too short, a number where the string belongs,
    // and an object in place of the array.
    for (const char* rim : {R"(["label", 0.4])", R"([0.4, 0.4, 1.5])", R"({"opacity": 0.4})"}) {
        document["skins"]["mac"]["you"] = Json::parse(rim);
        EXPECT_NE(readFailure(document), "") << rim;
    }
}

TEST(MascotDefinitionRead, OneBadTrackSilencesOnlyItsEntry)
{
    for (const char* tracks : {R"([{"part": "nose", "property": "scale", "keys": [[0, 1]]}])",
                               R"([{"part": "ai", "property": "scale", "keys": [[0]]}])", R"("none")", "null"}) {
        Json document = smallMascotDocument();
        Json& nod = document["moods"][0];
        // A good track goes in first, so an empty result shows that an unreadable neighbour takes
        // the good one with it: an entry keeps all its tracks or none.
        nod["tracks"] = Json::parse(R"([{"part": "ai", "property": "scale", "keys": [[0, 1]]}])");
        nod["tracks"].push_back(Json::parse(tracks));
        // The text "null" stands for an entry without the tracks key. The key is erased together
        // with what was just pushed, and the entry must still be readable.
        if (std::string_view(tracks) == "null")
            nod.erase("tracks");
        const MascotDefinition definition = readMascot(document);
        const auto* entry = definition.moodEntry("nod");
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->tracks.empty()) << tracks;
        // The entry outlives its tracks. Its other fields keep their values, and the idle entry
        // next to it keeps its one track.
        EXPECT_EQ(entry->blinksAfter, 1.0);
        EXPECT_EQ(entry->pose, AnimatedMark::Pose::rest);
        EXPECT_EQ(definition.moodEntry("idle")->tracks.size(), 1u);
    }
    // The same bad track as the blink fails the document.
    Json document = smallMascotDocument();
    document["blink"]["part"] = "nose";
    EXPECT_NE(readFailure(document), "");
}

TEST(MascotDefinitionRead, PoseSettingsAreDroppedOneByOne)
{
    Json document = smallMascotDocument();
    // Only the first setting survives; its fourth item is ignored. The others are dropped for an
    // unknown property, a missing value, and a part that is not a string.
    document["poses"][0]["how"] =
        Json::parse(R"([["ai", "rotation", 5, "extra"], ["ai", "wobble", 1], ["ai", "scale"], [3, "scale", 1]])");
    const auto values = readMascot(document).poseValues(AnimatedMark::Pose::snoozed);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].part, Part::ai);
    EXPECT_EQ(values[0].property, Property::rotation);
    EXPECT_EQ(values[0].value, 5);

    // The tolerance covers what is inside a setting, not the shape around it. An item that is no
    // array, such as the 4, or a list that is no array, fails the document.
    for (const char* how : {R"([["ai", "scale", 1], 4])", R"("ai")", "null"}) {
        document["poses"][0]["how"] = Json::parse(how);
        EXPECT_NE(readFailure(document), "") << how;
    }
}

TEST(MascotDefinitionRead, ProposedEntriesAreNeverLookedUp)
{
    Json document = smallMascotDocument();
    // A reference into the document, so each edit below is seen by the next readMascot(document).
    Json& moods = document["moods"];
    // Takes out the fixture's own shut entry, at index 3. Otherwise it would be found ahead of the
    // three added here.
    moods.erase(3);
    moods.push_back(Json::parse(R"({"mood": "shut", "status": "proposed", "tracks": [], "rest": {"a": 0.2}})"));
    moods.push_back(Json::parse(R"({"mood": "shut", "status": "draft", "tracks": [], "rest": {"a": 0.1}})"));
    moods.push_back(Json::parse(R"({"mood": "shut", "status": "ready", "tracks": [], "rest": {"a": 0.7}})"));
    MascotDefinition definition = readMascot(document);
    // The proposed entry comes first but is skipped, and the draft one behind it counts as in use:
    // 0.1, neither 0.2 nor 0.7.
    EXPECT_EQ(definition.shutScale(), 0.1);
    EXPECT_EQ(definition.moodEntry("shut")->status, "draft");

    // With six moods, size() - 2 is index 4, the draft entry. It is still the one found, so
    // without its rest the scale is the default of 1, and the ready entry's 0.7 is not used as a
    // substitute.
    moods[moods.size() - 2].erase("rest");
    definition = readMascot(document);
    EXPECT_EQ(definition.shutScale(), 1);  // the proposed entry is not consulted

    // Removes the draft entry and then the ready one, which has moved down to index 4. Only the
    // proposed entry is left, which counts as no entry at all.
    moods.erase(moods.size() - 2);
    moods.erase(moods.size() - 1);
    EXPECT_EQ(readMascot(document).shutScale(), 1);
    EXPECT_EQ(readMascot(document).moodEntry("shut"), nullptr);
}

// The added entry is valid and in use, yet its 9 is never seen because the fixture's nod comes
// earlier in the list. The order of the moods therefore decides between duplicates.
TEST(MascotDefinitionRead, TheFirstEntryInUseOfANameCounts)
{
    Json document = smallMascotDocument();
    document["moods"].push_back(Json::parse(R"({"mood": "nod", "status": "ready", "blinksAfter": 9})"));
    EXPECT_EQ(readMascot(document).moodEntry("nod")->blinksAfter, 1.0);
}

// Each row breaks one place of an otherwise valid document, so a failure can only come from that
// place.
TEST(MascotDefinitionRead, StrictPlacesFailTheDocument)
{
    struct Case {
        const char* pointer;
        const char* value;  // null: the key is removed
    };
    const Case cases[] = {
        {"/flight", nullptr},
        {"/corner", "\"ten\""},
        {"/eyeCorner", "null"},
        {"/burst/confetti/0/colour", "1.5"},
        {"/burst/confetti/0/size", "[4, \"six\"]"},
        {"/moods/0/status", nullptr},
        {"/moods/0/rest", "{}"},
        {"/badge/kinds/0/paths", "[1]"},
        {"/badge/at/nod", "\"soon\""},
        {"/badge/glyph/ink/dark", nullptr},
        {"/box/leftEye", nullptr},
    };
    for (const Case& c : cases) {
        Json document = smallMascotDocument();
        const Json::json_pointer pointer(c.pointer);
        // A null pointer and the text "null" differ: the first removes the key through its parent
        // object, the second keeps the key and stores a JSON null in it.
        if (c.value)
            document[pointer] = Json::parse(c.value);
        else
            document[pointer.parent_pointer()].erase(pointer.back());
        EXPECT_NE(readFailure(document), "") << c.pointer;
    }
}

TEST(MascotDefinitionRead, LenientWhereThePartSaysSo)
{
    Json document = smallMascotDocument();
    document["unknown"] = 1;
    document["view"]["colour"] = "red";
    // A pose name that is not known reads as no pose, while the entry itself stays usable.
    document["moods"][0]["pose"] = "sleepy";
    document["burst"]["confetti"][0]["colour"] = 2.0;  // a whole number is an integer
    document["badge"]["pop"]["keys"].push_back(Json::parse("[1, 2, 3]"));
    const MascotDefinition definition = readMascot(document);
    EXPECT_EQ(definition.moodEntry("nod")->pose, std::nullopt);
    EXPECT_EQ(definition.burst.confetti[0].colour, 2);
    EXPECT_EQ(definition.badge.pop.keys.size(), 4u);
}

// These values are rejected for what they are, and the message must name the field so that the
// faulty place can be found. A mood's track may leave out its loop, but the blink may not, and
// neither may it be 0.
TEST(MascotDefinitionRead, InvariantsTheViewsRelyOn)
{
    struct Case {
        const char* pointer;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {"/blink/loop", "0", "blink.loop"},
        {"/blink/loop", "null", "blink.loop"},
        {"/burst/ease", "[0.2, 0.8, 0.3]", "burst.ease"},
        {"/flight/curve", "[0.4, 0]", "flight.curve"},
        {"/flight/fade", "0.5", "flight.fade"},
        {"/burst/confetti/0/size", "[4]", "burst.confetti[0].size"},
    };
    for (const Case& c : cases) {
        Json document = smallMascotDocument();
        document[Json::json_pointer(c.pointer)] = Json::parse(c.value);
        // Also covers a document that was accepted: readFailure then returns "", in which the
        // field name cannot be found.
        EXPECT_NE(readFailure(document).find(c.message), std::string::npos) << c.pointer << ": " << readFailure(document);
    }
}

TEST(MascotDefinitionFile, MissingOrBrokenFilesGiveTheFatalMessages)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mascot.json"));
    // Reads the file again at each call, so the same call reports on whatever the file holds by
    // then. If the read succeeds, the result holds no QString and std::get throws, which fails the
    // test.
    auto message = [&] { return std::get<QString>(MascotDefinition::readFile(path)); };
    EXPECT_EQ(message(), "mascot.json is missing from the app");

    Json document = smallMascotDocument();
    document.erase("flight");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(document.dump()));
    // QFile buffers what is written. Closing it puts the bytes on disk before the reader opens the
    // same path.
    file.close();
    EXPECT_EQ(message(), "mascot.json: No value associated with key \"flight\".");

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\"view\": ");
    file.close();
    EXPECT_TRUE(message().startsWith("mascot.json: The data is not valid")) << message().toStdString();
}

TEST(MascotDefinitionLookups, BadgeKindAndConfetti)
{
    Json document = smallMascotDocument();
    MascotDefinition definition = readMascot(document);
    ASSERT_NE(definition.badgeKind(AnimatedMark::Badge::info), nullptr);
    const auto pieces = Confetto::pieces(definition);
    ASSERT_EQ(pieces.size(), 1u);
    // The id is the position in the confetti list. The delay is the piece's own 0.1, without the
    // 0.05 at which the burst starts.
    EXPECT_EQ(pieces[0].id, 0);
    EXPECT_EQ(pieces[0].size, QSizeF(4, 6));
    EXPECT_EQ(pieces[0].paletteIndex, 1);
    EXPECT_EQ(pieces[0].delay, 0.1);

    // Renaming the only kind leaves the document readable, so a missing kind shows up as a null
    // lookup that callers must check for.
    document["badge"]["kinds"][0]["badge"] = "warning";
    EXPECT_EQ(readMascot(document).badgeKind(AnimatedMark::Badge::info), nullptr);
}

// The shipped document: every state the views look up has its entry.
TEST(MascotDefinitionFile, TheShippedDocumentHasEveryEntry)
{
    const MascotDefinition& definition = MascotDefinition::shared();
    for (const char* name : {"nod", "idle", "meet", "look", "shut", "think", "happy", "highFive", "explain", "oops", "concern",
                             "doze", "wake", "lower", "raise", "rest", "snoozed", "failed"})
        EXPECT_NE(definition.moodEntry(name), nullptr) << name;
    for (const auto& entry : definition.moods) {
        // A mood in use that ends in a pose other than rest needs at least one setting for that
        // pose. Rest alone may have none.
        if (entry.pose && entry.status != "proposed") {
            EXPECT_FALSE(definition.poseValues(*entry.pose).empty() && *entry.pose != AnimatedMark::Pose::rest) << entry.mood;
        }
    }
    for (const char* pose : {"rest", "snoozed", "failed"}) {
        const bool found =
            std::any_of(definition.poses.begin(), definition.poses.end(), [&](const auto& p) { return p.pose == pose; });
        EXPECT_TRUE(found) << pose;
    }
    EXPECT_EQ(definition.blink.part, Part::eyes);
    // 1 is the answer when there is no entry or no rest value, so anything below it shows that the
    // document really sets the scale.
    EXPECT_LT(definition.shutScale(), 1);
    const auto* info = definition.badgeKind(AnimatedMark::Badge::info);
    ASSERT_NE(info, nullptr);
    // The glyph's view needs four numbers; with fewer, badgeGlyphTransform gives no transform.
    EXPECT_EQ(info->view.size(), 4u);
    EXPECT_FALSE(definition.burst.confetti.empty());
    EXPECT_EQ(&definition, &MascotDefinition::shared());
}
}  // namespace
