/*
 * Pastes prepared clipboard contents into draft editors and compares the resulting text, image
 * entries, stored files and messages. An image is one U+FFFC character in the text, and its entry
 * sits at the same position in a parallel list, so most tests check both. Linked images are
 * fetched asynchronously: the paste first leaves an entry without a size, which the reply later
 * fills in or removes. The source tests at the end call the clipboard readers directly, without an
 * editor.
 */
#include "drafts/draft.h"
#include "drafts/draft_files.h"
#include "support/cloud/cloud_operations_fixture.h"
#include "support/write/draft_editor_harness.h"
#include "support/write/draft_images_fixture.h"
#include "write/editor/draft_image_attachment.h"
#include "write/editor/draft_paste_sources.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

const QString image = QString(QChar(0xFFFC));

QByteArray png(int width, int height)
{
    return testPicture(width, height);
}

// Wraps the bytes as an inline image, which needs no fetch.
QString dataURL(const QByteArray& bytes)
{
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

// Linked images are fetched by the fake hosted service through the cloud operations.
struct PasteFixture : DraftImagesFixture {
    // The route reads fetchReply when a request comes in, so a test can replace the reply after
    // construction, as long as it does so before the paste.
    PasteFixture()
    {
        cloud.signIn();
        cloud.hosted.route("images/fetch", [this](const ReceivedRequest&) { return fetchReply; });
        fetchLink = [this](QString link) { return cloud.cloud.fetchImageLink(std::move(link)); };
    }

    // The editor keeps using this fixture's model, so the fixture has to be declared first and
    // outlive it. Without a draft given, each call gets a new draft ID, so two editors from one
    // fixture don't share images by accident.
    std::unique_ptr<DraftEditorHarness> editor(const QString& text, bool markdown = true,
                                               std::vector<std::optional<DraftImage>> entries = {},
                                               QUuid draft = QUuid::createUuid())
    {
        return std::make_unique<DraftEditorHarness>(text, markdown, std::move(entries), &model, draft);
    }

    CloudOperationsFixture cloud;
    // By default a fetch succeeds with a 64 × 48 picture, the size that the tests on linked images
    // expect in the entry.
    FakeReply fetchReply{200, {{"Content-Type", "image/png"}}, {png(64, 48)}};
};

// Leaving out the plain string gives content that holds only the HTML flavour.
std::unique_ptr<QMimeData> html(const QString& markup, const std::optional<QString>& plain = std::nullopt)
{
    auto content = std::make_unique<QMimeData>();
    content->setHtml(markup);
    if (plain)
        content->setText(*plain);
    return content;
}

}  // namespace

TEST(DraftCopyAndPaste, ACopyWithImagesCarriesItsEntriesIntoTheSameDraftAndAnother)
{
    PasteFixture f;
    const QUuid source = QUuid::createUuid();
    const QString first = f.newImage(source);
    const QString second = f.newImage(source);
    // The entries are in the order of the image characters in the text below, which is what pairs
    // them.
    const std::vector<std::optional<DraftImage>> entries{DraftImage{first, 40, 30}, DraftImage{second, 40, 30}};
    const QString text = u"a\u00A0b\u2028c\n"_qs + image + u"\nmid\n"_qs + image + u"\nend"_qs;
    auto editor = f.editor(text, true, entries, source);
    editor->view->selectAll();
    const std::unique_ptr<QMimeData> copied = editor->view->selectionContent();
    // The exact source, without its image lines: the no-break space and line separator stay.
    EXPECT_EQ(copied->text(), u"a\u00A0b\u2028c\nmid\nend"_qs);
    // The fragment is the private flavour beside the plain text: it names the source draft and
    // keeps the image characters and entries that the plain text lacks.
    const auto fragment = DraftTextView::decodeFragment(copied->data(DraftTextView::fragmentType));
    ASSERT_TRUE(fragment);
    EXPECT_EQ(*fragment, (DraftTextView::Fragment{source, text, entries}));

    // Cut and pasted back: the same images.
    editor->view->cut();
    EXPECT_EQ(editor->view->text(), QString());
    editor->view->pasteContent(*copied);
    EXPECT_EQ(editor->modelText, text);
    EXPECT_EQ(editor->modelImages, entries);

    // Into another draft: the files come along, marked to be sent from there.
    const QUuid target = QUuid::createUuid();
    auto other = f.editor(QStringLiteral("xy"), true, {}, target);
    // The spy starts just before the paste, so what it counts comes from the paste alone.
    QSignalSpy changed(&f.model, &DraftImagesModel::imagesChanged);
    other->caret(1);
    other->view->pasteContent(*copied);
    EXPECT_EQ(other->modelText, u"x"_qs + text + u"y"_qs);
    EXPECT_EQ(other->modelImages, entries);
    for (const QString& id : {first, second}) {
        EXPECT_EQ(draft_files::read(*f.store.imageFile(id, target), draft_files::imageLimit),
                  draft_files::read(*f.store.imageFile(id, source), draft_files::imageLimit));
        // The marker is filed under the lower-case ID, and its value is the draft that the image
        // was copied from.
        EXPECT_EQ(f.store.unsentImages(target).value(id.toLower()), std::optional<QUuid>(source));
    }
    // Two images were copied, yet the target draft is announced once for the whole paste.
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toUuid(), target);
    EXPECT_TRUE(f.model.isUnsent(first, target));

    // Another program replaced the plain text: the fragment is stale, the text goes in.
    QMimeData stale;
    // The fragment is still valid here; only its disagreement with the plain text makes the paste
    // ignore it.
    stale.setData(DraftTextView::fragmentType, copied->data(DraftTextView::fragmentType));
    stale.setText(QStringLiteral("fresh"));
    other->view->setSelectedRange({0, 0});
    other->view->pasteContent(stale);
    // The text went in at position 0, in front of the "x" that already opened the draft.
    EXPECT_TRUE(other->modelText.startsWith(u"freshx"_qs));
}

// The fragment type is open to every program on the desktop: what does not decode is no fragment.
TEST(DraftCopyAndPaste, AFragmentThatDoesNotDecodeIsNone)
{
    const QByteArray draft = QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8();
    // In turn: an image ID that is a number instead of a string, arrays nested 100,000 deep, and
    // JSON that breaks off. Each has to end in no fragment rather than a partial one or a crash.
    for (const QByteArray& data : {QByteArray("{\"draft\":\"" + draft + "\",\"text\":\"x\",\"images\":[{\"id\":5}]}"),
                                   QByteArray("{\"draft\":\"" + draft + "\",\"text\":\"x\",\"images\":")
                                       + QByteArray(100'000, '[') + QByteArray(100'000, ']') + "}",
                                   QByteArray("{\"draft\":")}) {
        EXPECT_EQ(DraftTextView::decodeFragment(data), std::nullopt) << data.left(80).constData();
    }
}

TEST(DraftCopyAndPaste, ImageFilesAreHeldToFiftyImagesADraft)
{
    PasteFixture f;
    QTemporaryDir files;
    QList<QUrl> urls;
    for (const QString& name : {u"a.png"_qs, u"b.png"_qs, u"notes.txt"_qs}) {
        QFile file(files.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.endsWith(u"png") ? png(20, 10) : QByteArray("text"));
        urls << QUrl::fromLocalFile(file.fileName());
    }
    QMimeData content;
    content.setUrls(urls);
    content.setText(urls.first().toLocalFile());
    // The text file is passed over, leaving two pictures. The path offered as plain text does not
    // stop the files from being read, unlike the text beside raw image data in the source tests
    // below.
    EXPECT_EQ(DraftPaste::imagesFromPasteboard(content).size(), 2);

    // With 49 images in place there is room for one more, so of the two pasted files one goes in
    // and the other is reported.
    QStringList lines;
    for (int i = 0; i < 49; ++i)
        lines << image;
    auto editor = f.editor(lines.join(u'\n') + u"\nend"_qs, true);
    editor->caret(editor->view->text().size());
    editor->view->pasteContent(content);
    EXPECT_EQ(editor->modelText.count(image), 50);
    // The caret stood right after "end", so the paste adds a line break to give the image a line
    // of its own.
    EXPECT_TRUE(editor->modelText.endsWith(u"end\n"_qs + image));
    const std::optional<DraftImage> added = editor->modelImages.back();
    ASSERT_TRUE(added);
    // The size in the entry is read from the picture, since a file URL carries none.
    EXPECT_EQ(std::pair(added->width, added->height), (std::pair<qint64, qint64>(20, 10)));
    EXPECT_TRUE(f.model.isUnsent(added->id, editor->draftID));
    EXPECT_EQ(editor->leftOut, QStringList{u"A draft holds up to 50 images."_qs});
}

TEST(DraftCopyAndPaste, HTMLImagesThatCannotBeTakenAreCountedInOneMessage)
{
    PasteFixture f;
    auto editor = f.editor(QString(), true);
    // One image the converter leaves out (no https), one that does not decode, one that goes in.
    const QString markup = u"<p>Hello <b>you</b></p><img src=\"http://example.com/a.png\"><img src=\""_qs
        + QStringLiteral("data:image/png;base64,") + QString::fromLatin1(QByteArray("broken").toBase64()) + u"\"><img src=\""_qs
        + dataURL(png(30, 20)) + u"\">"_qs;
    editor->view->pasteContent(*html(markup));
    // The two images that were not taken leave neither an image character nor an empty line
    // behind.
    EXPECT_EQ(editor->modelText, u"Hello **you**\n"_qs + image);
    EXPECT_EQ(editor->leftOut.size(), 1);
    // The count joins losses from two stages, one in the converter and one in decoding, so 1 + 1
    // gives a single message about 2 images.
    EXPECT_EQ(editor->leftOut.value(0), u"2 images couldn’t be pasted. Copy them on their own, then paste them here."_qs);
}

TEST(DraftCopyAndPaste, ConvertedContentIsMarkdownInMarkdownDraftsAndPlacedPlainTextInPlainDrafts)
{
    PasteFixture f;
    const QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl\\f0 Helvetica;}\\f0\\fs24 {\\b Bold} words\\par "
                                       "{\\pict\\pngblip %1}\\par after\\par}")
                            .arg(QString::fromLatin1(png(8, 8).toHex()));
    QMimeData rich;
    rich.setData(QStringLiteral("text/rtf"), rtf.toLatin1());
    // The HTML says something else on purpose: if it were preferred to the rich text, the results
    // below would show its words.
    rich.setHtml(QStringLiteral("<p>the HTML</p>"));
    rich.setText(QStringLiteral("Bold words\nafter"));

    auto markdown = f.editor(QString(), true);
    markdown->view->pasteContent(rich);
    EXPECT_EQ(markdown->modelText, u"**Bold** words\n"_qs + image + u"\nafter"_qs);
    auto plain = f.editor(QString(), false);
    plain->view->pasteContent(rich);
    // The words come from the plain flavour, which has no image in it; the image is placed by the
    // position it has in the converted rich text, after "Bold words".
    EXPECT_EQ(plain->modelText, u"Bold words\n"_qs + image + u"\nafter"_qs);

    // Without images: Markdown with the caret after it; the plain string in a plain draft.
    auto caret = f.editor(QStringLiteral("ab"), true);
    caret->caret(1);
    caret->view->pasteContent(*html(u"<h2>T</h2>"_qs, u"T"_qs));
    EXPECT_EQ(caret->modelText, u"a## Tb"_qs);
    // The caret was at 1 and "## T" is four units long, so it ends at 5, in front of the "b".
    EXPECT_EQ(caret->view->selectedRange(), (Markdown::Range{5, 0}));
    auto plainHTML = f.editor(QStringLiteral("ab"), false);
    plainHTML->caret(1);
    plainHTML->view->pasteContent(*html(u"<h2>T</h2>"_qs, u"T"_qs));
    // A plain draft takes the plain flavour, so no heading marks show up in it.
    EXPECT_EQ(plainHTML->modelText, u"aTb"_qs);
}

TEST(DraftCopyAndPaste, PlainTextWithWindowsLineBreaksOrNulsLeavesTheCaretAfterIt)
{
    PasteFixture f;
    auto editor = f.editor(QStringLiteral("ab cd"), false);
    editor->caret(2);
    QMimeData content;
    content.setText(QStringLiteral("1\r\n2\r\n3") + QChar(0));
    editor->view->pasteContent(content);
    EXPECT_EQ(editor->modelText, QStringLiteral("ab1\n2\n3 cd"));
    // The clipboard string has 8 units, but only the 5 of "1\n2\n3" are left once the carriage
    // returns and the NUL are gone. The caret has to move by what was inserted, 2 + 5 = 7; moving
    // by the original length would put it at 10, the end of the draft.
    EXPECT_EQ(editor->view->selectedRange(), (Markdown::Range{7, 0}));
}

TEST(DraftCopyAndPaste, ALinkedImageShowsAFrameUntilItArrives)
{
    PasteFixture f;
    auto editor = f.editor(QStringLiteral("top"), true);
    editor->caret(3);
    editor->view->pasteContent(*html(u"<p>x</p><img src=\"https://example.com/a.png\">"_qs));
    ASSERT_EQ(editor->modelImages.size(), 1u);
    const DraftImage placeholder = *editor->modelImages[0];
    // A width of 0 marks an entry whose picture is not here yet; the model lists it as being
    // prepared meanwhile.
    EXPECT_EQ(placeholder.width, 0);
    EXPECT_TRUE(f.model.isPreparing(placeholder.id, editor->draftID));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->modelImages[0] && editor->modelImages[0]->width > 0; }, 5000));
    // The ID stays the same from placeholder to picture; only the size is filled in, here from the
    // fixture's reply.
    EXPECT_EQ(*editor->modelImages[0], (DraftImage{placeholder.id, 64, 48}));
    EXPECT_FALSE(f.model.isPreparing(placeholder.id, editor->draftID));
    EXPECT_TRUE(f.model.isUnsent(placeholder.id, editor->draftID));
    EXPECT_TRUE(editor->leftOut.isEmpty());
    // One undo takes the whole paste, the arrived image with it.
    editor->view->undo();
    EXPECT_EQ(editor->modelText, QStringLiteral("top"));
}

TEST(DraftCopyAndPaste, ARefusedLinkedImageGoesWithoutAnUndoStepOfItsOwn)
{
    // Each refusal code is paired with the messages the editor shows. For "storage_full" the
    // editor itself reports nothing, but the image still goes.
    const std::vector<std::pair<QByteArray, QStringList>> cases{
        {"images_unavailable", {u"Images can’t be added right now. Try again later."_qs}},
        {"storage_full", {}},
        {"image_too_large", {u"This image is over 10 MB."_qs}},
        {"not_fetchable", {u"1 images couldn’t be pasted. Copy them on their own, then paste them here."_qs}},
    };
    for (const auto& [code, messages] : cases) {
        SCOPED_TRACE(code.toStdString());
        // A new fixture for each code keeps the reply, the messages and the undo history of one
        // case out of the next.
        PasteFixture f;
        f.fetchReply = FakeHostedService::refusal(422, code);
        auto editor = f.editor(QStringLiteral("top"), true);
        editor->caret(3);
        editor->view->pasteContent(*html(u"<p>x</p><img src=\"https://example.com/a.png\">"_qs));
        // The paragraph joins the text at the caret, and the image waits on its own line below it.
        EXPECT_EQ(editor->modelText, u"topx\n"_qs + image);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !editor->modelText.contains(image); }, 5000));
        // The line break that was added for the image goes with it.
        EXPECT_EQ(editor->modelText, u"topx"_qs);
        EXPECT_EQ(editor->leftOut, messages);
        // A single undo gets back to the text before the paste, so the removal has not become a
        // step of its own.
        editor->view->undo();
        EXPECT_EQ(editor->modelText, QStringLiteral("top"));
    }

    // Typed after the paste, the failure clears the history rather than undo onto shifted text.
    PasteFixture f;
    f.fetchReply = FakeHostedService::refusal(422, "not_fetchable");
    auto editor = f.editor(QString(), true);
    editor->view->pasteContent(*html(u"<img src=\"https://example.com/a.png\">"_qs));
    editor->type(QStringLiteral("z"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor->modelText.contains(image); }, 5000));
    // The typing came between the paste and the removal, so the recorded steps no longer fit the
    // positions in the text. The typed "z" itself is kept.
    EXPECT_FALSE(editor->view->document()->isUndoAvailable());
    EXPECT_EQ(editor->modelText, QStringLiteral("z"));
}

TEST(DraftPasteSources, RichTextComesBeforeHTMLAndImageDataOnlyWithoutText)
{
    QMimeData both;
    both.setData(QStringLiteral("application/rtf"), "{\\rtf1 rich\\par}");
    both.setHtml(QStringLiteral("<p>html</p>"));
    // Both flavours are present, and the rich text is the one converted.
    EXPECT_EQ(DraftPaste::markdownFromPasteboard(both)->markdown, u"rich"_qs);
    // Plain text alone gives no converted result, which leaves it to be pasted as it is.
    QMimeData onlyText;
    onlyText.setText(QStringLiteral("plain"));
    EXPECT_FALSE(DraftPaste::markdownFromPasteboard(onlyText));
    EXPECT_TRUE(DraftPaste::imagesFromPasteboard(onlyText).isEmpty());

    QMimeData data;
    data.setData(QStringLiteral("image/tiff"), "TIFF");
    // The bytes come back untouched: nothing is decoded at this point, so a made-up string will do
    // as a picture.
    EXPECT_EQ(DraftPaste::imagesFromPasteboard(data), QList<QByteArray>{"TIFF"});
    data.setData(QStringLiteral("image/png"), "PNG");
    // PNG and TIFF are taken as two forms of one picture, so one is returned, and PNG wins.
    EXPECT_EQ(DraftPaste::imagesFromPasteboard(data), QList<QByteArray>{"PNG"});
    data.setText(QStringLiteral("caption"));
    EXPECT_TRUE(DraftPaste::imagesFromPasteboard(data).isEmpty());
}

// An image goes after as many visible characters of the plain text as come before it in the
// Markdown. Marks such as "#" and "**" don't count: in "**Title**" five characters precede the
// image, so it lands after the plain "Title". An image with nothing before it goes first, and one
// with more before it than the plain text holds goes last.
TEST(DraftPasteSources, PlacesImageLinesByVisibleCharacters)
{
    const struct {
        QString markdown;
        QString plain;
        QString placed;
    } cases[] = {
        {image + u"\n# Title\nbody"_qs, u"Title\nbody"_qs, image + u"\nTitle\nbody"_qs},
        {u"**Title**\n"_qs + image + u"\nbody"_qs, u"Title\nbody"_qs, u"Title\n"_qs + image + u"\nbody"_qs},
        {u"a\n"_qs + image, u"a"_qs, u"a\n"_qs + image},
        {u"longer text\n"_qs + image, u"short"_qs, u"short\n"_qs + image},
        // A pipe table and tab-separated cells count the same.
        {u"| a | b |\n"_qs + image + u"\nc"_qs, u"a\tb\n"_qs + image + u"c"_qs, u"a\tb\n"_qs + image + u"\nc"_qs},
    };
    for (const auto& [markdown, plain, placed] : cases)
        EXPECT_EQ(DraftPaste::placeImages(markdown, plain), placed) << markdown.toStdString();
}

TEST(DraftCopyAndPaste, ALinkedImageThatArrivesAfterItsEditorWentGoesToTheHost)
{
    PasteFixture f;
    auto editor = f.editor(QString(), true);
    std::optional<std::pair<QString, std::optional<DraftImage>>> arrived;
    const QUuid draft = editor->draftID;
    // The callback stands in for the host, which gets the draft, the image ID and the finished
    // entry once no editor is left to take them.
    editor->view->onLinkedImageAway = [&](const QUuid& from, const QString& id, const std::optional<DraftImage>& entry) {
        EXPECT_EQ(from, draft);
        arrived.emplace(id, entry);
    };
    editor->view->pasteContent(*html(u"<img src=\"https://example.com/a.png\">"_qs));
    // The ID is read now because the list of entries goes away with the editor.
    const QString id = editor->modelImages.at(0)->id;
    // The editor goes before the wait below lets the reply come in, so the arrival finds no view.
    editor.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrived.has_value(); }, 5000));
    EXPECT_EQ(arrived->first, id);
    EXPECT_EQ(arrived->second, (std::optional<DraftImage>(DraftImage{id, 64, 48})));
    EXPECT_FALSE(f.model.isPreparing(id, draft));
    // Opened again with its entry still without a size, the draft takes the size from the file.
    DraftEditorHarness reopened(image, true, {DraftImage{id, 0, 0}}, &f.model, draft);
    EXPECT_EQ(reopened.modelImages, (std::vector<std::optional<DraftImage>>{DraftImage{id, 64, 48}}));
}
