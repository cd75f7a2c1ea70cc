// Pasting into a draft from the X clipboard as another program left it (xclip), and a whole
// draft copied onto it and read back by that program in its three flavours.
#include "drafts/draft.h"
#include "platform/linux/x11_pasteboard.h"
#include "support/write/draft_editor_harness.h"
#include "support/write/draft_images_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

const QString image = QString(QChar(0xFFFC));

QByteArray png(int width, int height)
{
    return testPicture(width, height);
}

class DraftPasteDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            GTEST_SKIP() << "xclip is not installed";
    }
    void TearDown() override
    {
        if (m_owner.state() != QProcess::NotRunning) {
            m_owner.kill();
            m_owner.waitForFinished(2000);
        }
    }

    // xclip takes the clipboard with one flavour and serves it until another owner comes.
    void offer(const QString& type, const QByteArray& data)
    {
        TearDown();
        // -quiet keeps it in the foreground, so that it ends with the test.
        m_owner.start(QStringLiteral("xclip"),
                      {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                       type, QStringLiteral("-i")});
        ASSERT_TRUE(m_owner.waitForStarted(3000));
        m_owner.write(data);
        m_owner.closeWriteChannel();
        // Owned once the clipboard offers the type to this process.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::clipboard()->mimeData()->hasFormat(type); }, 5000));
    }

    // What another program reads of one flavour; this process keeps answering meanwhile.
    static QByteArray read(const QString& type)
    {
        QProcess reader;
        reader.start(
            QStringLiteral("xclip"),
            {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), type, QStringLiteral("-o")});
        EXPECT_TRUE(QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 5000));
        return reader.readAllStandardOutput();
    }

    DraftImagesFixture m_fixture;
    DraftImagesModel& m_images = m_fixture.model;
    QProcess m_owner;
};

TEST_F(DraftPasteDesktopTest, HTMLAndRichTextFromAnotherProgramArriveAsMarkdownWithTheirPictures)
{
    DraftEditorHarness html(QString(), true, {}, &m_images);
    offer(QStringLiteral("text/html"),
          "<h2>Trip</h2><p>Go <b>early</b></p><img src=\"data:image/png;base64," + png(30, 20).toBase64() + "\">");
    html.view->paste();
    EXPECT_EQ(html.modelText, u"## Trip\nGo **early**\n"_qs + image);
    ASSERT_EQ(html.modelImages.size(), 1u);
    EXPECT_EQ(html.modelImages[0]->width, 30);

    DraftEditorHarness rich(QString(), true, {}, &m_images);
    offer(QStringLiteral("text/rtf"),
          "{\\rtf1\\ansi{\\fonttbl\\f0 Helvetica;}\\f0\\fs24 Plain and {\\i slanted}\\par "
          "{\\pict\\pngblip "
              + png(12, 8).toHex() + "}\\par}");
    rich.view->paste();
    EXPECT_EQ(rich.modelText, u"Plain and _slanted_\n"_qs + image);
    ASSERT_EQ(rich.modelImages.size(), 1u);
    EXPECT_EQ(rich.modelImages[0]->height, 8);
}

TEST_F(DraftPasteDesktopTest, ACopiedDraftIsReadInThreeFlavours)
{
    const QUuid draft = QUuid::createUuid();
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_images.saveImage(png(40, 20), id, draft);
    X11Pasteboard pasteboard;
    QCoro::Task<> copy =
        m_images.copyHTML(u"Title & more\n"_qs + image + u"\nend"_qs, {DraftImage{id, 40, 20}}, draft, pasteboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return copy.isReady(); }, 5000));

    EXPECT_EQ(read(QStringLiteral("text/plain")), QByteArray("Title & more\nend"));
    const QByteArray html = read(QStringLiteral("text/html"));
    EXPECT_TRUE(html.startsWith("<div>Title &amp; more</div><div><img src=\"data:image/png;base64,"));
    EXPECT_TRUE(html.endsWith("width=\"40\" height=\"20\" alt=\"\"></div><div>end</div>"));
    const QByteArray rtf = read(QStringLiteral("text/rtf"));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("{\\pict\\pngblip"));
}

}  // namespace
