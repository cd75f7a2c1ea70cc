/*
 * Draws and clicks images in a live draft editor whose model, store and upload states come from
 * one fixture. The tests change the upload state behind the editor, then read pixels or the
 * selection back from its viewport.
 */
#include "support/write/draft_editor_harness.h"
#include "support/write/draft_images_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor pictureColour(10, 120, 200);

// The middle of a 200 × 100 image on the first line, in the view's viewport.
QColor middleOfImage(DraftEditorHarness& editor)
{
    // The 6 skips the space above the picture and 50 is half its height.
    return editor.view->viewport()->grab().toImage().pixelColor(100, 6 + 50);
}

}  // namespace

TEST(DraftImageDrawing, ThePictureIsFadedUntilTheAccountHoldsIt)
{
    DraftImagesFixture f;
    const QUuid draft = QUuid::createUuid();
    const QString id = f.newImage(draft, 200, 100);
    DraftEditorHarness editor(u"\uFFFC\nafter"_qs, true, {DraftImage{id, 200, 100}}, &f.model, draft);
    editor.view->setFocus();
    editor.caret(editor.view->text().size());
    (void)middleOfImage(editor);  // the first draw starts the load
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.model.image(id, draft, 200, 100, 1, {}).image.has_value(); }, 5000));
    const QColor faded = middleOfImage(editor);
    EXPECT_NE(faded, pictureColour);
    // Blue still above red shows that the picture itself is drawn faded, not a neutral frame.
    EXPECT_GT(faded.blue(), faded.red());

    // Uploaded: the marker goes, the sync engine clears the state, the editor redraws it whole.
    f.store.clearUnsent(id, draft);
    f.uploads.clearUpload(id, draft);
    EXPECT_EQ(middleOfImage(editor), pictureColour);
}

TEST(DraftImageDrawing, AClickOnARefusedImageRetriesAndSelectsIt)
{
    DraftImagesFixture f;
    const QUuid draft = QUuid::createUuid();
    const QString id = f.newImage(draft, 200, 100);
    f.uploads.markUpload(id, draft, DraftImageUploads::Failed{});
    DraftEditorHarness editor(u"before\n\uFFFC"_qs, true, {DraftImage{id, 200, 100}}, &f.model, draft);
    editor.caret(0);
    const QRect line = editor.view->cursorRect(editor.view->textCursor());
    // With the caret at 0 the rectangle is that of the first line, so its bottom is where the
    // image line starts.
    QTest::mouseClick(editor.view->viewport(), Qt::LeftButton, {}, QPoint(100, line.bottom() + 6 + 50));
    EXPECT_EQ(f.retries, 1);
    EXPECT_FALSE(f.model.upload(id, draft));
    // "before" and its line break take units 0 to 6, so the image character is at 7.
    EXPECT_EQ(editor.view->selectedRange(), (Markdown::Range{7, 1}));
}
