/*
 * Checks the images of a draft from saving to copying out. The model stores image files with a
 * marker for those not yet sent, loads display images from its cache, the file or a download, and
 * keeps failures until they are cleared. Loads finish later, so a test asks once, waits for the
 * callback through the event loop and asks again for the result. Further tests cover the scaling
 * and re-encoding of new pictures, the naming of types by signature, and the flavours a copy puts
 * on the pasteboard.
 */
#include "write/draft_images.h"

#include "drafts/draft.h"
#include "drafts/draft_files.h"
#include "support/cloud/cloud_operations_fixture.h"
#include "support/cloud/hosted/fake_draft_account.h"
#include "support/common/run_task.h"
#include "support/platform/simulated_pasteboard.h"
#include "support/write/draft_images_fixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QByteArray picture(int width, int height, const char* format = "PNG", bool alpha = false)
{
    return testPicture(width, height, format, alpha);
}

// A GIF of one pixel: Qt reads GIF but does not write it.
const QByteArray tinyGIF = QByteArray::fromHex("47494638396101000100800000000000ffffff21f904010000"
                                               "00002c00000000010001000002024401003b");

QString newImageID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The images model with a draft and a record of downloads; with `cloud`, downloads and link
// fetches go through the cloud operations to the fake hosted service.
struct ImagesFixture : DraftImagesFixture {
    explicit ImagesFixture(CloudOperations* cloud = nullptr)
    {
        // The captures live in the closure and not in the coroutine's frame, so `download` must
        // not be replaced or destroyed while a task it started is suspended.
        download = [this, cloud](QString imageID, QString draftID) -> QCoro::Task<QByteArray> {
            if (cloud)
                co_return co_await cloud->downloadImage(imageID, draftID);
            // Only downloads without `cloud` are recorded, as draft/image, so a test can count how
            // often the model went to the network.
            downloads << draftID + u'/' + imageID;
            // Unset bytes stand for being offline, which is the state every fixture starts in.
            if (!downloadBytes)
                throw AccountSyncError(AccountSyncError::Case::offline);
            co_return *downloadBytes;
        };
        // Without `cloud` the handler stays as the base fixture left it.
        if (cloud)
            fetchLink = [cloud](QString link) { return cloud->fetchImageLink(std::move(link)); };
    }

    // The result is dereferenced unchecked, so the id must be one the store accepts, such as one
    // from newImageID().
    QString fileOf(const QString& id) const { return *store.imageFile(id, draft); }

    QStringList downloads;
    std::optional<QByteArray> downloadBytes;
    QUuid draft = QUuid::createUuid();
};

// Asks for a display image and waits for the load it starts.
DraftImagesModel::Display loaded(DraftImagesModel& model, const QString& id, const QUuid& draft, qint64 pixels)
{
    bool ready = false;
    // A cached image or a known failure comes back at once. Otherwise this call starts the load or
    // joins it, and the callback only says that asking again is worthwhile.
    DraftImagesModel::Display shown = model.image(id, draft, 400, 300, pixels, [&] { ready = true; });
    if (shown.image || shown.failed)
        return shown;
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ready; }, 5000));
    return model.image(id, draft, 400, 300, pixels, {});
}

}  // namespace

TEST(DraftImagesModel, UploadStatesAnnounceTheDraftAndRefreshTheUnsentMarkers)
{
    ImagesFixture f;
    const QString id = newImageID();
    f.model.saveImage("bytes", id, f.draft);
    EXPECT_TRUE(f.model.isUnsent(id.toUpper(), f.draft));
    // The spy starts after the save, so the two signals expected below are those of the failure
    // mark and of the retry.
    QSignalSpy changed(&f.model, &DraftImagesModel::imagesChanged);

    // The sync engine uploads it: the marker goes, then the table tells the model.
    f.store.clearUnsent(id, f.draft);
    f.uploads.markUpload(id, f.draft, DraftImageUploads::Failed{});
    EXPECT_EQ(f.model.upload(id, f.draft), std::optional<DraftImageUploads::Upload>(DraftImageUploads::Failed{}));
    EXPECT_FALSE(f.model.isUnsent(id, f.draft));
    // A retry takes the failed state away, leaving no upload state, and asks for one new attempt.
    f.model.retryUpload(id, f.draft);
    EXPECT_EQ(f.model.upload(id, f.draft), std::nullopt);
    EXPECT_EQ(f.retries, 1);
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[0][0].toUuid(), f.draft);
    EXPECT_EQ(changed[1][0].toUuid(), f.draft);
}

TEST(DraftImagesModel, SavingWritesTheFileBeforeItsMarkerAndIgnoresANameThatIsNoUUID)
{
    ImagesFixture f;
    const QString id = newImageID();
    f.model.saveImage("PNG", id, f.draft);
    // Saving doesn't decode: three letters that are no picture are stored as they are.
    EXPECT_EQ(draft_files::read(f.fileOf(id), draft_files::imageLimit), std::optional<QByteArray>("PNG"));
    EXPECT_TRUE(f.store.unsentImages(f.draft).contains(id.toLower()));
    EXPECT_NO_THROW(f.model.saveImage("PNG", QStringLiteral("../escape"), f.draft));
    // Where the name would land if it were simply joined to a draft's own folder inside Images.
    EXPECT_FALSE(QFile::exists(f.dir.path() + QStringLiteral("/Drafts/Images/escape")));
}

TEST(DraftImagesModel, LoadsOncePerImageAndServesTheCacheWhileItIsLargeEnough)
{
    ImagesFixture f;
    const QString id = newImageID();
    f.downloadBytes = picture(400, 300);
    int called = 0;
    EXPECT_FALSE(f.model.image(id, f.draft, 400, 300, 200, [&] { ++called; }).image);
    EXPECT_FALSE(f.model.image(id, f.draft, 400, 300, 300, [&] { called += 10; }).image);
    // The callbacks add 1 and 10, so 11 means that each ran once, in whichever order. The second
    // request joins the running load and doesn't start another, hence the single download.
    ASSERT_TRUE(QTest::qWaitFor([&] { return called == 11; }, 5000));
    EXPECT_EQ(f.downloads.size(), 1);
    // Stored on this computer, decoded at the size of the first request.
    EXPECT_TRUE(QFile::exists(f.fileOf(id)));
    // 150 is less than the 200 already decoded, so the cached image is given as it is, not scaled
    // down again.
    const DraftImagesModel::Display small = f.model.image(id, f.draft, 400, 300, 150, {});
    ASSERT_TRUE(small.image);
    EXPECT_EQ(small.image->width(), 200);
    // A larger request gives the small image at once and loads again from the file.
    bool ready = false;
    EXPECT_EQ(f.model.image(id, f.draft, 400, 300, 2000, [&] { ready = true; }).image->width(), 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready; }, 5000));
    const DraftImagesModel::Display larger = f.model.image(id, f.draft, 400, 300, 2000, {});
    ASSERT_TRUE(larger.image);
    // The stored picture is 400 by 300, and a request for 2000 doesn't enlarge it.
    EXPECT_EQ(larger.image->size(), QSize(400, 300));
    EXPECT_EQ(f.downloads.size(), 1);
    // Cached at 2000, an image 400 wide satisfies any size.
    EXPECT_TRUE(f.model.image(id, f.draft, 400, 300, 9000, {}).image);
}

TEST(DraftImagesModel, AFailedLoadStaysFailedUntilCleared)
{
    ImagesFixture f;
    // A name that is no UUID fails at once, without a download.
    EXPECT_TRUE(loaded(f.model, QStringLiteral("nope"), f.draft, 100).failed);
    EXPECT_TRUE(f.downloads.isEmpty());

    const QString id = newImageID();
    EXPECT_TRUE(loaded(f.model, id, f.draft, 100).failed);  // offline
    // The second request is answered from the remembered failure, so the count of downloads stays
    // at one.
    EXPECT_TRUE(f.model.image(id, f.draft, 400, 300, 100, {}).failed);
    EXPECT_EQ(f.downloads.size(), 1);
    f.downloadBytes = picture(40, 30);
    // Having the bytes available isn't enough; without this call the failure would still be given.
    f.model.clearFailure(id, f.draft);
    EXPECT_TRUE(loaded(f.model, id, f.draft, 100).image);
}

TEST(DraftImagesModel, AnUndecodableFileGoesOnlyWhenTheAccountHoldsIt)
{
    ImagesFixture f;
    const QString sent = newImageID();
    const QString unsent = newImageID();
    // Written around the model, this file gets no unsent marker and so counts as one the account
    // holds. The folder has to be made by hand before the write.
    draft_files::makeFolder(f.store.imagesFolder(f.draft));
    draft_files::write(f.fileOf(sent), "not a picture");
    f.model.saveImage("not a picture either", unsent, f.draft);

    EXPECT_TRUE(loaded(f.model, sent, f.draft, 100).failed);
    EXPECT_FALSE(QFile::exists(f.fileOf(sent)));
    // The only copy there is stays, failed.
    EXPECT_TRUE(loaded(f.model, unsent, f.draft, 100).failed);
    EXPECT_TRUE(QFile::exists(f.fileOf(unsent)));
}

TEST(DraftImagesModel, DownloadsAndFetchesThroughTheAccount)
{
    CloudOperationsFixture cloud;
    cloud.signIn();
    FakeDraftAccount account;
    account.install(cloud.hosted);
    // Declared after `cloud` and so destroyed before it, because the handlers keep a bare pointer
    // to the cloud operations.
    ImagesFixture f(&cloud.cloud);
    const QString id = newImageID();
    // The fake account looks images up by draft and image ID, both in lower case.
    account.images.insert(lowerID(f.draft) + u'/' + id.toLower(), picture(40, 30));
    EXPECT_EQ(loaded(f.model, id, f.draft, 100).image->size(), QSize(40, 30));

    // From here on the service refuses link fetches; this reason with status 403 must arrive as
    // the refusal kind `off`, not as a general error.
    cloud.hosted.route("images/fetch",
                       [](const ReceivedRequest&) { return FakeHostedService::refusal(403, "images_unavailable"); });
    try {
        runTask(f.model.fetchLink(QStringLiteral("https://example.com/a.png")));
        ADD_FAILURE() << "no refusal";
    } catch (const DraftImageRefusal& refusal) {
        EXPECT_EQ(refusal.kind(), DraftImageRefusal::Case::off);
    }
}

TEST(DraftImagePreparation, DownscalesToTheLongestSideAndKeepsOnlyOpaqueJPEG)
{
    const auto prepared = DraftImagesModel::prepare(picture(5120, 2880));
    ASSERT_TRUE(prepared);
    // The longest side is limited to 2560 and the ratio kept: 5120 by 2880 is halved, and 3000 by
    // 4000 below is scaled by 0.64 to 1920 by 2560.
    EXPECT_EQ(std::pair(prepared->width, prepared->height), (std::pair<qint64, qint64>(2560, 1440)));
    EXPECT_EQ(DraftImagesModel::mimeType(prepared->data), "image/png");

    const auto photo = DraftImagesModel::prepare(picture(3000, 4000, "JPEG"));
    ASSERT_TRUE(photo);
    EXPECT_EQ(std::pair(photo->width, photo->height), (std::pair<qint64, qint64>(1920, 2560)));
    EXPECT_EQ(DraftImagesModel::mimeType(photo->data), "image/jpeg");

    // All of these end up as PNG. They are below the limit and keep their width, since small
    // pictures aren't enlarged.
    for (const QByteArray& source : {picture(30, 20, "PNG"), tinyGIF, picture(30, 20, "BMP"), picture(30, 20, "PNG", true)}) {
        const auto other = DraftImagesModel::prepare(source);
        ASSERT_TRUE(other);
        EXPECT_EQ(DraftImagesModel::mimeType(other->data), "image/png");
        EXPECT_EQ(other->width, source == tinyGIF ? 1 : 30);
    }
    EXPECT_FALSE(DraftImagesModel::prepare("no picture"));
    EXPECT_FALSE(DraftImagesModel::prepare({}));
}

TEST(DraftImagePreparation, NamesTheTypeBySignature)
{
    EXPECT_EQ(DraftImagesModel::mimeType({}), "image/png");
    EXPECT_EQ(DraftImagesModel::mimeType("RIFF1234WEBP"), "image/webp");
    // The letters at offset 8 are enough for WebP, whatever the first four bytes are. Empty data
    // falls back to PNG.
    EXPECT_EQ(DraftImagesModel::mimeType("XXXX1234WEBP"), "image/webp");
    EXPECT_EQ(DraftImagesModel::mimeType("\xFF\xD8\xFF\xE0"), "image/jpeg");
    EXPECT_EQ(DraftImagesModel::mimeType("GIF89a"), "image/gif");
}

namespace {

QByteArray flavour(SimulatedPasteboard& pasteboard, const QString& type)
{
    // A flavour that wasn't written reads as empty, so the comparison fails and the test goes on.
    return pasteboard.data(0, type).value_or(QByteArray());
}

}  // namespace

TEST(DraftCopy, WritesPlainTextHTMLAndRichTextWithTheImagesThatCanBeFound)
{
    ImagesFixture f;
    const QString first = newImageID();
    const QString missing = newImageID();
    const QString third = newImageID();
    f.model.saveImage(picture(1280, 720), first, f.draft);
    f.model.saveImage(tinyGIF, third, f.draft);
    const QString image = QString(QChar(0xFFFC));
    // Six lines: text, an empty one, an image, an image between x and y, and two more images. The
    // placeholders are matched with the entries in order, so the one between x and y uses up the
    // second entry.
    const QString text = u"Tom & \"Jerry\" <3 it's\n\n"_qs + image + u"\nx"_qs + image + u"y\n"_qs + image + u'\n' + image;
    // Shown sizes come from the entries, not from the pictures: 1280 by 720 is halved to 640 by
    // 360, and 1280 by 3 becomes 640 by 2, with 1.5 rounded up. The missing image was never saved
    // and the fixture is offline, so no bytes can be found for it.
    const std::vector<std::optional<DraftImage>> entries{DraftImage{first, 1280, 720}, std::nullopt,
                                                         DraftImage{missing, 1000, 333}, DraftImage{third, 1280, 3}};
    SimulatedPasteboard pasteboard;
    runTask(f.model.copyHTML(text, entries, f.draft, pasteboard));

    // Only the lines that hold nothing but an image go.
    EXPECT_EQ(flavour(pasteboard, "text/plain"), u"Tom & \"Jerry\" <3 it's\n\nx\uFFFCy"_qs.toUtf8());
    const QString html = QString::fromUtf8(flavour(pasteboard, "text/html"));
    EXPECT_TRUE(html.startsWith(
        "<div>Tom &amp; &quot;Jerry&quot; &lt;3 it's</div><div><br></div><div><img src=\"data:image/png;base64,"));
    EXPECT_TRUE(
        html.contains("\" width=\"640\" height=\"360\" alt=\"\"></div><div>xy</div><div><img src=\"data:image/gif;base64,"));
    // The entry inside the text line is skipped; the missing image leaves no trace.
    EXPECT_TRUE(html.endsWith("\" width=\"640\" height=\"2\" alt=\"\"></div>"));
    // HTML drops the placeholder inside the text line, giving xy, while the plain text keeps it.
    EXPECT_EQ(html.count("<img"), 2);
    const QByteArray rich = flavour(pasteboard, "text/rtf");
    EXPECT_TRUE(rich.startsWith("{\\rtf1"));
    EXPECT_EQ(rich.count("{\\pict\\pngblip"), 2);  // the GIF as PNG
    // RTF measures in twentieths, so the 640 by 360 of the HTML becomes 12800 by 7200.
    EXPECT_TRUE(rich.contains("\\picwgoal12800\\pichgoal7200"));
    EXPECT_TRUE(rich.contains("Tom & \"Jerry\" <3 it's\\par"));
}
