/*
 * Checks the rules for a single draft without a store or an engine: reading and writing its JSON,
 * deriving the title, preview and search snippet from the text, and keeping the images in step
 * with it. Text positions and lengths are UTF-16 units, and an image stands in the text as one
 * image character whose entry is found by its position among them. The last test pins the hash
 * that the sync compares to find changes.
 */
#include "drafts/draft.h"

#include "drafts/draft_sync_state.h"

#include <gtest/gtest.h>

namespace {

const QDateTime readAt(QDate(2026, 3, 4), QTime(5, 6), Qt::UTC);
const QString idText = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");
const QString fffc(QChar(Draft::imageCharacter));

Json draftJson(Json extra = Json::object())
{
    Json json{{"id", idText.toStdString()}, {"text", "Hello"}};
    for (auto& [key, value] : extra.items())
        json[key] = value;
    return json;
}

Draft plain(const QString& text, DraftImages images = {})
{
    return Draft{.id = QUuid(idText),
                 .text = text,
                 .format = Draft::Format::plain,
                 .created = readAt,
                 .modified = readAt,
                 .profileID = std::nullopt,
                 .images = std::move(images)};
}

DraftImage image(const QString& id, qint64 width = 10)
{
    return DraftImage{id, width, 5};
}

}  // namespace

TEST(DraftTest, ReadsLenientlyKeyByKey)
{
    const std::optional<Draft> minimal = decodeDraft(draftJson(), readAt);
    ASSERT_TRUE(minimal);
    EXPECT_EQ(minimal->format, Draft::Format::plain);
    EXPECT_EQ(minimal->created, readAt);
    EXPECT_EQ(minimal->modified, readAt);
    EXPECT_FALSE(minimal->profileID);
    EXPECT_TRUE(minimal->images.empty());

    // A missing text or an unreadable id gives no draft at all; the other fields fall back to a
    // default.
    EXPECT_FALSE(decodeDraft(Json{{"id", idText.toStdString()}}, readAt));
    EXPECT_FALSE(decodeDraft(draftJson({{"id", "not-a-uuid"}}), readAt));
    EXPECT_TRUE(decodeDraft(draftJson({{"id", idText.toLower().toStdString()}}), readAt));
    EXPECT_EQ(decodeDraft(draftJson({{"format", "Markdown"}}), readAt)->format, Draft::Format::plain);
    EXPECT_EQ(decodeDraft(draftJson({{"format", "markdown"}}), readAt)->format, Draft::Format::markdown);

    // A date that cannot be read falls back in steps: modified takes created, and created, as the
    // minimal draft shows, takes the time of reading.
    const std::optional<Draft> dated = decodeDraft(draftJson({{"created", 100.5}, {"modified", "yesterday"}}), readAt);
    EXPECT_EQ(dated->created, json::dateFromReferenceSeconds(100.5));
    EXPECT_EQ(dated->modified, dated->created);

    EXPECT_EQ(decodeDraft(draftJson({{"images", Json::array({nullptr})}}), readAt)->images, DraftImages{std::nullopt});
    // The second entry has no height, which spoils the whole list. Dropping just that entry would
    // shift later ones to the wrong image character.
    EXPECT_TRUE(
        decodeDraft(draftJson({{"images", Json::array({nullptr, Json{{"id", "a"}, {"width", 1}}})}}), readAt)->images.empty());
    EXPECT_TRUE(decodeDraft(draftJson({{"images", nullptr}}), readAt)->images.empty());
}

TEST(DraftTest, WritesEveryFieldAndDropsUnknownKeys)
{
    const std::optional<Draft> read = decodeDraft(draftJson({{"pinned", true}}), readAt);
    const Json written = encodeDraft(*read);
    EXPECT_FALSE(written.contains("pinned"));
    EXPECT_FALSE(written.contains("profileID"));
    EXPECT_EQ(written["images"], Json::array());
    EXPECT_EQ(written["id"], idText.toStdString());
    Draft full = plain(QStringLiteral("a") + fffc, {image(QStringLiteral("img"))});
    full.profileID = QStringLiteral("P1");
    full.format = Draft::Format::markdown;
    EXPECT_EQ(decodeDraft(encodeDraft(full), readAt), full);
}

TEST(DraftTest, DisplayLinesTitleAndPreview)
{
    const Draft draft = plain(QStringLiteral("  Hello  \n") + fffc + QStringLiteral("\nWorld\r\n"));
    EXPECT_EQ(Draft::displayLines(draft), (QStringList{"Hello", "World"}));
    EXPECT_EQ(Draft::preview(draft), QStringLiteral("World"));
    Draft markdown = plain(QStringLiteral("# Plan\n- **one** item"));
    markdown.format = Draft::Format::markdown;
    EXPECT_EQ(Draft::displayLines(markdown), (QStringList{"Plan", "one item"}));

    EXPECT_EQ(Draft::textTitle(QStringLiteral("\n\n  First line \nsecond")), QStringLiteral("First line"));
    const QString emoji = QStringLiteral("😀");
    // 199 units plus the emoji's two make 201, so a cut at 200 would fall inside the surrogate
    // pair; the title stops before it.
    const QString longLine = QString(199, u'a') + emoji + QString(100, u'b');
    EXPECT_EQ(Draft::textTitle(longLine), QString(199, u'a'));
}

// The title and a row's line read from the start of the text: the same as the whole display
// lines give, cut where one line ends.
TEST(DraftTest, TitleAndPreviewStartMatchTheDisplayLines)
{
    Draft markdown = plain(QStringLiteral("\n\n# **Plan**  \n") + fffc + QStringLiteral("\n- [ ] _buy_ milk\n\nand `bread`\n"));
    markdown.format = Draft::Format::markdown;
    const QString wide = QString::fromUtf8("e\u0301").repeated(200);  // two units a character
    for (const Draft& draft : {plain(QStringLiteral("  Hello  \n") + fffc + QStringLiteral("\nWorld\r\nagain")), markdown,
                               plain(QStringLiteral("Title\n") + wide), plain(QString()), plain(QStringLiteral(" \n\t\n"))}) {
        const QStringList lines = Draft::displayLines(draft);
        EXPECT_EQ(Draft::firstDisplayLine(draft), lines.isEmpty() ? std::nullopt : std::optional(lines.front()))
            << draft.text.toStdString();
        const QString preview = Draft::preview(draft);
        // At two units a character, a cut at the odd limit 51 would part an e from its accent, so
        // the start of the long preview has 50 units.
        const QString start = Draft::previewStart(draft, 51);
        EXPECT_TRUE(preview.startsWith(start)) << draft.text.toStdString();
        if (preview.size() <= 51)
            EXPECT_EQ(start, preview);
        else  // cut between characters, not inside one
            EXPECT_EQ(start.size(), 50) << draft.text.toStdString();
    }
    EXPECT_EQ(Draft::firstDisplayLine(markdown), QStringLiteral("Plan"));
    EXPECT_EQ(Draft::previewStart(markdown, 100), QStringLiteral("buy milk and bread"));

    // A title of one line of any length is read up to its first 4,000 units.
    const Draft oneLine = plain(QStringLiteral("word ").repeated(400'000));
    EXPECT_EQ(Draft::firstDisplayLine(oneLine), QStringLiteral("word ").repeated(800).trimmed());
}

TEST(DraftTest, TheLeadAloneGivesTheTitleAndThePreviewStart)
{
    const QString lines = QStringLiteral("a line of the draft's body\n").repeated(2'000);
    // The first three cases have enough visible text early on for a short lead. In the fourth,
    // "far" lies below 90,000 units of image and blank lines, and a lead that stopped earlier
    // would lose the preview.
    const struct {
        const char* name;
        QString text;
        bool shorter;  // the lead stops before the text's end
    } cases[] = {
        {"many lines after the title", QStringLiteral("# Title\n") + lines, true},
        {"a line cut at its length limit, then more", QStringLiteral("Title\n") + QString::fromUtf8("e\u0301").repeated(6'000) + u'\n' + lines, true},
        {"CR LF lines", QStringLiteral("Title\r\n") + QString(lines).replace(u'\n', QStringLiteral("\r\n")), true},
        {"a line far below blank and image lines", QStringLiteral("Title\n") + (fffc + QStringLiteral("\n\n")).repeated(30'000) + QStringLiteral("far"), false},
        {"blank lines only", QStringLiteral(" \n").repeated(10'000), false},
        {"one long line", QStringLiteral("word ").repeated(20'000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Draft::Format format : {Draft::Format::plain, Draft::Format::markdown}) {
            Draft whole = plain(c.text);
            whole.format = format;
            Draft lead = whole;
            // 300 is the preview length the lead must serve, so the same number is passed to
            // previewStart below; a larger one there could need text that was cut away.
            lead.text.truncate(Draft::leadLength(whole, 300));
            EXPECT_EQ(lead.text.size() < whole.text.size(), c.shorter);
            EXPECT_EQ(Draft::firstDisplayLine(lead), Draft::firstDisplayLine(whole));
            EXPECT_EQ(Draft::previewStart(lead, 300), Draft::previewStart(whole, 300));
        }
    }
}

TEST(DraftTest, SearchSnippetStartsNearTheMatch)
{
    // The match ignores case and accents. With just 17 units before it, the text is kept whole.
    const Draft near = plain(QStringLiteral("Short note about Café"));
    const auto whole = Draft::searchSnippet(near, QStringLiteral("cafe"));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->text, QStringLiteral("Short note about Café"));
    EXPECT_EQ(whole->text.mid(whole->location, whole->length), QStringLiteral("Café"));

    // The match is at unit 56. Going back 24 units lands at 32, inside "the", so the snippet
    // starts with the next whole word, at 35. The returned location counts the ellipsis: 1 + 21 =
    // 22.
    const Draft far = plain(QStringLiteral("The quick brown fox jumps over the lazy dog and finds a needle"));
    const auto cut = Draft::searchSnippet(far, QStringLiteral("NEEDLE"));
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut->text.startsWith(QStringLiteral("…")));
    EXPECT_EQ(cut->text, QStringLiteral("…lazy dog and finds a needle"));
    EXPECT_EQ(cut->text.mid(cut->location, cut->length), QStringLiteral("needle"));

    // Without a space to start at, the cut stays at exactly 24 units before the match: 40 - 24 =
    // 16 units are left out.
    const Draft spaceless = plain(QString(40, u'x') + QStringLiteral("needle"));
    EXPECT_EQ(Draft::searchSnippet(spaceless, QStringLiteral("needle"))->text,
              QStringLiteral("…") + QString(24, u'x') + "needle");
    EXPECT_FALSE(Draft::searchSnippet(far, QStringLiteral("absent")));
}

TEST(DraftTest, ImagesAlignWithTheText)
{
    const QString three = fffc + fffc + fffc;
    // One entry for three image characters: the list is filled up with empty entries, so the count
    // matches the text. Without image characters the list is emptied.
    EXPECT_EQ(Draft::alignImages({image("a")}, three), (DraftImages{image("a"), std::nullopt, std::nullopt}));
    EXPECT_TRUE(Draft::alignImages({image("a"), image("b")}, QStringLiteral("none")).empty());

    const Draft waiting = plain(fffc, {image("a")});
    // The listed ids are images still waiting for upload. When no entry is ready there is no list
    // to send; once one is, the others are sent as empty entries that hold their places. A width
    // of 0 also counts as not ready.
    EXPECT_FALSE(Draft::syncImages(waiting, {QStringLiteral("a")}));
    const Draft two = plain(fffc + fffc, {image("a"), image("b")});
    EXPECT_EQ(Draft::syncImages(two, {QStringLiteral("a")}), (DraftImages{std::nullopt, image("b")}));
    EXPECT_FALSE(Draft::syncImages(plain(fffc, {image("a", 0)}), {}));

    // A line goes only when it holds exactly one image character and nothing else. The one after
    // "b " and the line with two stay.
    EXPECT_EQ(Draft::removingImageLines(QStringLiteral("a\n") + fffc + QStringLiteral("\nb ") + fffc + QStringLiteral("\n") + fffc
                                        + fffc),
              QStringLiteral("a\nb ") + fffc + QStringLiteral("\n") + fffc + fffc);
}

TEST(DraftTest, ALinkedImageTakesItsPlaceholderOrLeavesWithItsLine)
{
    const DraftImage arrived{QStringLiteral("p"), 40, 30};
    const DraftImage waiting{QStringLiteral("p"), 0, 0};
    struct Case {
        QString text;
        DraftImages images;
        std::optional<DraftImage> result;
        std::optional<QString> text2;  // none: nothing recorded
        DraftImages images2;
    };
    const QString p = fffc;
    // Removing a line takes one line break with it, CR LF as a whole, and on the last line the
    // break before it. A placeholder inside a line leaves the spaces around it, which gives two
    // between a and b.
    const std::vector<Case> cases{
        // Arrived: the entry is filled in place, before and after other images.
        {QStringLiteral("a\n") + p + QStringLiteral("\n") + p + QStringLiteral("\nb"),
         {image(QStringLiteral("x")), waiting},
         arrived,
         QStringLiteral("a\n") + p + QStringLiteral("\n") + p + QStringLiteral("\nb"),
         {image(QStringLiteral("x")), arrived}},
        // Failed: only the placeholder's line goes, the other image keeps its entry.
        {QStringLiteral("a\n") + p + QStringLiteral("\n") + p + QStringLiteral("\nb"),
         {waiting, image(QStringLiteral("x"))},
         std::nullopt,
         QStringLiteral("a\n") + p + QStringLiteral("\nb"),
         {image(QStringLiteral("x"))}},
        {QStringLiteral("a\r\n") + p + QStringLiteral("\r\nb"), {waiting}, std::nullopt, QStringLiteral("a\r\nb"), {}},
        {QStringLiteral("a\r\n") + p, {waiting}, std::nullopt, QStringLiteral("a"), {}},
        {p, {waiting}, std::nullopt, QString(), {}},
        {QStringLiteral("a ") + p + QStringLiteral(" b"),
         {waiting},
         std::nullopt,
         QStringLiteral("a  b"),
         {}},  // not on a line of its own
        // The placeholder was already filled, or its image was deleted: nothing to record.
        {QStringLiteral("a\n") + p, {arrived}, arrived, std::nullopt, {}},
        {QStringLiteral("a"), {}, std::nullopt, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        Draft draft = plain(c.text, c.images);
        const std::optional<Draft> recorded = Draft::withLinkedImage(draft, QStringLiteral("p"), c.result);
        ASSERT_EQ(recorded.has_value(), c.text2.has_value()) << c.text.toStdString();
        if (!recorded)
            continue;
        EXPECT_EQ(recorded->text, *c.text2) << c.text.toStdString();
        EXPECT_EQ(recorded->images, c.images2) << c.text.toStdString();
        // Filling or removing a placeholder does not count as an edit, so the modification date
        // stays.
        EXPECT_EQ(recorded->modified, readAt);
    }
}

// The hash decides what counts as synced; a stored hash must keep its meaning across versions.
TEST(DraftTest, ContentHashIsFrozen)
{
    Draft draft = plain(QStringLiteral("Hello ") + fffc, {image(QStringLiteral("i1"))});
    draft.profileID = QStringLiteral("ABC");
    draft.format = Draft::Format::markdown;
    // The value is fixed because stored states hold such hashes. If the same draft gave another
    // one, drafts already synced would look changed and be pushed again.
    EXPECT_EQ(DraftSyncState::contentHash(draft, {}),
              QStringLiteral("1846d427b3f8c5cfdd18fe9daffffa99fc214ff90a85a473f1b0d8ec0d4cc8cf"));
    // An image still waiting changes the hash, so the draft counts as changed once the image is in
    // the account, and a push can then replace its empty entry.
    EXPECT_NE(DraftSyncState::contentHash(draft, {QStringLiteral("i1")}), DraftSyncState::contentHash(draft, {}));
    // Profile ids that differ just in letter case give the same hash, so a change of case alone
    // causes no push.
    Draft lower = draft;
    lower.profileID = QStringLiteral("abc");
    EXPECT_EQ(DraftSyncState::contentHash(lower, {}), DraftSyncState::contentHash(draft, {}));
}
