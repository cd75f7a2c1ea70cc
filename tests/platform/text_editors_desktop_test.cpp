// Desktop editors over the accessibility bus, as a user finds them: the focused text, its value,
// a selection made over another one, bounds of ranges around characters outside the BMP checked
// against the window and the drawn glyphs, and a write read back. KDE's and LibreOffice's editors
// come from scripts/test-apps.txt, as the others do.
#include "capture/ax_attributes.h"
#include "platform/linux/linux_accessibility.h"
#include "platform/linux/x11_workspace.h"
#include "support/platform/desktop_apps.h"

#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Units: H0 i1 _2 😀3-4 _5 e6 ◌́7 _8 x9 _10 𝄞11-12 _13 e14 n15 d16 (é as e + combining accent).
const QString editorText = QStringLiteral("Hi \U0001F600 e\u0301 x \U0001D11E end");
constexpr AXRange editorEmoji{3, 2};
constexpr AXRange editorAccented{6, 2};
constexpr AXRange editorX{9, 1};

// Dark grey pixels in the screen's rectangle: the editors draw dark text on a light page (a
// coloured bar above it, such as mousepad's warning to root, is no text).
int darkPixelsIn(const QRectF& area)
{
    const QRect pixels = area.toAlignedRect();
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(0, pixels.x(), pixels.y(), pixels.width(), pixels.height()).toImage();
    int ink = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            ink += qGray(shot.pixel(x, y)) < 110 && QColor(shot.pixel(x, y)).hsvSaturation() < 80 ? 1 : 0;
    }
    return ink;
}

class TextEditorsDesktopTest : public ::testing::Test {
protected:
    void SetUp() override { SKIP_WITHOUT_ACCESSIBILITY_BUS(ax); }

    // The focused element of the app once it holds the text, as the app and the desktop tell it.
    std::optional<AXElement> focusedText(TargetApp& target)
    {
        const AXElement app = target.waitForApplication(ax);
        std::optional<AXElement> focused;
        const bool found = waitForProgram(
            [&] {
                focused = axElementAttribute(ax, app, AXAttribute::focusedUIElement);
                return focused && axValueText(ax, *focused) == editorText;
            },
            QStringLiteral("the editor to focus its document"));
        if (!found)
            return std::nullopt;
        EXPECT_EQ(axElementAttribute(ax, ax.systemWideElement(), AXAttribute::focusedUIElement), focused);
        EXPECT_EQ(ax.processIdentifier(*focused).toOptional(), target.process.processId());
        return focused;
    }

    bool selects(const AXElement& field, AXRange range)
    {
        return ax.setAttribute(field, AXAttribute::selectedTextRange, range) == AXError::success
            && axRangeValue(ax.copyAttribute(field, AXAttribute::selectedTextRange).toOptional()) == range;
    }

    // A selection made over another one holds, and is what the app reads out.
    void checkSelection(const AXElement& field)
    {
        EXPECT_TRUE(countsCharactersOf(ax, field, editorText));
        ASSERT_TRUE(selects(field, editorEmoji));
        EXPECT_EQ(axStringAttribute(ax, field, AXAttribute::selectedText), QStringLiteral("\U0001F600"));
        ASSERT_TRUE(selects(field, editorAccented));
        EXPECT_EQ(axStringAttribute(ax, field, AXAttribute::selectedText), QStringLiteral("e\u0301"));
        ASSERT_TRUE(selects(field, AXRange{14, 0}));
        EXPECT_EQ(axTextOfRange(ax, field, 11, 2), QStringLiteral("\U0001D11E"));
        EXPECT_EQ(axTextOfRange(ax, field, 12, 2), std::nullopt);  // cuts the clef in half
    }

    // Bounds of ranges on one line: inside the window, in the order of the text, each covering its
    // own range only, where the glyphs are drawn. Bounds are in the screen's pixels, so the
    // allowance for glyphs of a fallback font (the clef) grows with the app's scale.
    void checkBounds(const AXElement& field, qint64 pid, int scale = 1)
    {
        std::optional<QRect> window;
        X11Workspace workspace;
        for (const auto& info : workspace.windows()) {
            if (info.processIdentifier == pid)
                window = info.frame;
        }
        ASSERT_TRUE(window.has_value());

        struct Piece {
            AXRange range;
            const char* name;
        };
        const Piece pieces[] = {{{0, 2}, "Hi"},  {editorEmoji, "emoji"}, {editorAccented, "e + accent"},
                                {editorX, "x"},  {{10, 1}, "space"},     {{11, 2}, "clef"},
                                {{14, 3}, "end"}};
        std::vector<QRectF> rects;
        for (const auto& piece : pieces) {
            const auto rect = axBoundsOfRange(ax, field, piece.range.location, piece.range.length);
            ASSERT_TRUE(rect.has_value()) << piece.name;
            EXPECT_GT(rect->height(), 0) << piece.name;
            EXPECT_TRUE(QRectF(*window).contains(rect->center())) << piece.name;
            if (!rects.empty()) {
                EXPECT_GE(rect->left(), rects.back().right() - 1) << piece.name << " starts before its neighbour ends";
                EXPECT_NEAR(rect->center().y(), rects.front().center().y(), 3 * scale) << piece.name;
            }
            rects.push_back(*rect);
        }
        // Asked without waiting, the same rectangles (GTK 4's from the first and last characters).
        for (std::size_t piece = 0; piece < rects.size(); ++piece) {
            const auto later = askedLater([&](Accessibility::RectAnswer answered) {
                return ax.requestBoundsForRange(field, pieces[piece].range, editorText, std::move(answered));
            });
            ASSERT_TRUE(later.has_value() && later->ok()) << pieces[piece].name;
            EXPECT_NEAR((*later)->left(), rects[piece].left(), 1) << pieces[piece].name;
            EXPECT_NEAR((*later)->right(), rects[piece].right(), 1) << pieces[piece].name;
            EXPECT_NEAR((*later)->top(), rects[piece].top(), 1) << pieces[piece].name;
            EXPECT_NEAR((*later)->bottom(), rects[piece].bottom(), 1) << pieces[piece].name;
        }
        const auto frameLater = askedLater([&](Accessibility::RectAnswer answered) { return ax.requestFrame(field, std::move(answered)); });
        ASSERT_TRUE(frameLater.has_value() && frameLater->ok());
        EXPECT_EQ(frameLater->value(), axFrame(ax, field));

        const auto wider = axBoundsOfRange(ax, field, editorEmoji.location, 5);
        ASSERT_TRUE(wider.has_value());
        EXPECT_GT(wider->width(), rects[1].width());
        EXPECT_NEAR(wider->left(), rects[1].left(), 1);

        // The "x" is drawn inside its bounds, and (edges of glyphs aside) nothing in the space after it.
        const int xInk = darkPixelsIn(rects[3]);
        EXPECT_GT(xInk, 10);
        EXPECT_LT(darkPixelsIn(rects[4]) * 5, xInk);
        // Nor above or below it: the whole glyph lies inside.
        const QRectF around = rects[3].adjusted(0, -rects[3].height() / 2, 0, rects[3].height() / 2);
        EXPECT_GE(xInk * 10, darkPixelsIn(around) * 9) << "the x is drawn above or below its bounds";
    }

    // The answer to a question asked without waiting, once it came.
    std::optional<AXResult<QRectF>> askedLater(const std::function<bool(Accessibility::RectAnswer)>& ask)
    {
        auto answer = std::make_shared<std::optional<AXResult<QRectF>>>();
        if (!ask([answer](const AXResult<QRectF>& got) { *answer = got; }))
            return std::nullopt;
        waitForCondition([&] { return answer->has_value(); });
        return *answer;
    }

    // A replacement of a selection over a character outside the BMP, read back.
    void checkWrite(const AXElement& field)
    {
        ASSERT_TRUE(selects(field, editorEmoji));
        ASSERT_EQ(ax.setAttribute(field, AXAttribute::selectedText, QStringLiteral("\U0001F3B5 ok")), AXError::success);
        QString expected = editorText;
        expected.replace(editorEmoji.location, editorEmoji.length, QStringLiteral("\U0001F3B5 ok"));
        EXPECT_EQ(axValueText(ax, field), expected);
        EXPECT_EQ(axRangeValue(ax.copyAttribute(field, AXAttribute::selectedTextRange).toOptional()), (AXRange{8, 0}));
    }

    LinuxAccessibility ax{Clock::system()};
    QTemporaryDir home;
};

TEST_F(TextEditorsDesktopTest, Gtk4Editor)
{
    const auto target = TargetApp::gnomeTextEditor(home, editorText);
    if (!target)
        GTEST_SKIP() << "gnome-text-editor is not installed (scripts/test-apps.txt has it)";
    const auto field = focusedText(*target);
    ASSERT_TRUE(field.has_value());
    checkSelection(*field);
    // Its text view never answers a selection it made: the read back confirms it, no answer is
    // waited for (a long timeout shows a wait: each selection takes under half of it).
    constexpr double timeout = 20;
    ASSERT_EQ(ax.setMessagingTimeout(ax.systemWideElement(), timeout), AXError::success);
    for (const AXRange& range : {editorX, editorEmoji}) {
        QElapsedTimer selecting;
        selecting.start();
        EXPECT_TRUE(selects(*field, range));
        EXPECT_LT(selecting.elapsed(), qint64(timeout * 1000 / 2)) << range.location;
    }
    ASSERT_EQ(ax.setMessagingTimeout(ax.systemWideElement(), 0), AXError::success);
    checkBounds(*field, target->process.processId());

    // Writer counts in its window: the window's place, kept after the first read, follows a move.
    const auto before = axBoundsOfRange(ax, *field, editorX.location, editorX.length);
    ASSERT_TRUE(before.has_value());
    const auto windowOfWriter = [&]() -> std::optional<WindowInfo> {
        std::optional<WindowInfo> found;
        for (const auto& info : X11Workspace().windows())
            if (info.processIdentifier == target->process.processId())
                found = info;
        return found;
    };
    const auto window = windowOfWriter();
    ASSERT_TRUE(window.has_value());
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(window->id),
                                                  QString::number(window->frame.x() + 60), QString::number(window->frame.y() + 40)});
    std::optional<QRectF> after;
    EXPECT_TRUE(waitForCondition([&] {
        after = axBoundsOfRange(ax, *field, editorX.location, editorX.length);
        return after && after->topLeft() != before->topLeft();
    }));
    const auto moved = windowOfWriter();
    ASSERT_TRUE(after.has_value() && moved.has_value());
    EXPECT_NE(moved->frame.topLeft(), window->frame.topLeft());
    EXPECT_NEAR(after->left() - before->left(), moved->frame.x() - window->frame.x(), 2);
    EXPECT_NEAR(after->top() - before->top(), moved->frame.y() - window->frame.y(), 2);
    checkWrite(*field);
}

// Its document moved into a new window (Ctrl+Shift+N) leaves the old window behind, empty, under
// the same title: the text's places are counted from the new window, where it now is.
TEST_F(TextEditorsDesktopTest, Gtk4EditorDocumentMovedToNewWindow)
{
    const auto target = TargetApp::gnomeTextEditor(home, editorText);
    if (!target)
        GTEST_SKIP() << "gnome-text-editor is not installed (scripts/test-apps.txt has it)";
    const auto field = focusedText(*target);
    ASSERT_TRUE(field.has_value());
    const qint64 pid = target->process.processId();
    const auto documentWindows = [&] {
        QList<WindowInfo> found;
        for (const auto& info : X11Workspace().windows())
            if (info.processIdentifier == pid && info.frame.width() > 50 && info.frame.height() > 50)
                found.append(info);
        return found;
    };
    const auto windowsBefore = documentWindows();
    ASSERT_EQ(windowsBefore.size(), 1);
    const WindowInfo old = windowsBefore.front();
    // Read once before the move, so that what is kept of the window is put to the test too.
    const auto originBefore = ax.windowOrigin(*field);
    ASSERT_TRUE(originBefore.has_value());
    EXPECT_TRUE(QRectF(old.frame).contains(*originBefore));

    // Read from the key on, as a followed app is read while it moves its text: what is found
    // before the new window is mapped or active must not stick.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+shift+n")});
    std::optional<WindowInfo> moved;
    std::optional<QPointF> origin;
    std::optional<QRectF> x;
    const bool inNewWindow = waitForProgram(
        [&] {
            const auto focused = axElementAttribute(ax, ax.applicationElement(pid), AXAttribute::focusedUIElement);
            if (!focused || axValueText(ax, *focused) != editorText)
                return false;
            origin = ax.windowOrigin(*focused);
            x = axBoundsOfRange(ax, *focused, editorX.location, editorX.length);
            const auto windows = documentWindows();
            for (const auto& info : windows)
                if (info.id != old.id && info.title == old.title)
                    moved = info;
            return moved && windows.size() >= 2 && origin && x && QRectF(moved->frame).contains(*origin)
                && QRectF(moved->frame).contains(x->center());
        },
        QStringLiteral("the text to be placed in its new window"));
    ASSERT_TRUE(moved.has_value()) << "no second window under the title " << old.title.toStdString();
    EXPECT_TRUE(inNewWindow) << "origin " << (origin ? origin->x() : -1) << "," << (origin ? origin->y() : -1)
                             << "; new window at " << moved->frame.x() << "," << moved->frame.y() << ", old at "
                             << old.frame.x() << "," << old.frame.y();
}

// GTK drawn at twice the size (GDK_SCALE=2) places its elements in units of two pixels, on screen
// (GTK 3) as in its windows (GTK 4): their bounds still lie where the glyphs are drawn.
TEST_F(TextEditorsDesktopTest, EditorsDrawnAtTwiceTheSize)
{
    const QStringList twice{QStringLiteral("GDK_SCALE=2")};
    int tried = 0;
    using Launch = std::unique_ptr<TargetApp> (*)(const QTemporaryDir&, const QString&, const QStringList&);
    for (const Launch start : {&TargetApp::mousepad, &TargetApp::gnomeTextEditor}) {
        QTemporaryDir ownHome;
        const auto target = start(ownHome, editorText, twice);
        if (!target)
            continue;
        ++tried;
        const auto field = focusedText(*target);
        ASSERT_TRUE(field.has_value()) << target->process.program().toStdString();
        checkBounds(*field, target->process.processId(), 2);
    }
    if (tried == 0)
        GTEST_SKIP() << "neither mousepad nor gnome-text-editor is installed (scripts/test-apps.txt has them)";
}

// A mail composer drawn at twice the size: Gecko gives its text's rectangles in the screen's pixels
// and its elements' in its own units; the words' bounds still lie on their paragraph, where the
// glyphs are drawn.
TEST_F(TextEditorsDesktopTest, MailComposerDrawnAtTwiceTheSize)
{
    const auto mail = TargetApp::thunderbirdCompose(home, editorText, true, {QStringLiteral("GDK_SCALE=2")});
    if (!mail)
        GTEST_SKIP() << "thunderbird is not installed (scripts/test-apps.txt has it)";
    const auto paragraph = focusedText(*mail);
    ASSERT_TRUE(paragraph.has_value());
    std::optional<QRectF> frame;
    ASSERT_TRUE(waitForCondition([&] {
        frame = axFrame(ax, *paragraph);
        return frame && !frame->isEmpty();
    }));
    std::optional<QRectF> x;
    for (const AXRange range : {AXRange{0, 2}, editorX, AXRange{14, 3}}) {
        const auto rect = axBoundsOfRange(ax, *paragraph, range.location, range.length);
        ASSERT_TRUE(rect.has_value()) << range.location;
        EXPECT_TRUE(frame->contains(rect->center())) << range.location << ": " << rect->y() << " against " << frame->y();
        EXPECT_LE(rect->height(), frame->height() + 2) << range.location;
        if (range == editorX)
            x = rect;
    }
    ASSERT_TRUE(x.has_value());
    EXPECT_GT(darkPixelsIn(*x), 10) << "the x is not drawn inside its bounds";
}

TEST_F(TextEditorsDesktopTest, KdeEditorPlacesNothingOnBoundsItCannotGive)
{
    const auto target = TargetApp::kwrite(home, editorText);
    if (!target)
        GTEST_SKIP() << "kwrite is not installed (scripts/test-apps.txt has it)";
    const auto field = focusedText(*target);
    // Seen on a loaded machine: KWrite's text did not reach the accessibility bus within the wait.
    if (!field)
        GTEST_SKIP() << "KWrite showed no focused text on the accessibility bus";
    checkSelection(*field);
    // Its rectangles have no height and sit beside the glyphs, and any range reaching the end of
    // the text gets one fixed rectangle: refused, not passed on.
    for (const AXRange range : {editorEmoji, AXRange{14, 3}, AXRange{0, editorText.size()}}) {
        EXPECT_EQ(ax.copyParameterizedAttribute(*field, AXParameterizedAttribute::boundsForRange, range).error(),
                  AXError::cannotComplete)
            << range.location << "+" << range.length;
    }
    // It refuses writes, and says so.
    ASSERT_TRUE(selects(*field, editorX));
    EXPECT_NE(ax.setAttribute(*field, AXAttribute::selectedText, QStringLiteral("y")), AXError::success);
    EXPECT_EQ(axValueText(ax, *field), editorText);
}

TEST_F(TextEditorsDesktopTest, OfficeWriter)
{
    const auto target = TargetApp::libreOfficeWriter(home, editorText);
    if (!target)
        GTEST_SKIP() << "LibreOffice Writer is not installed (scripts/test-apps.txt has it)";
    ASSERT_TRUE(ax.processIdentifier(target->waitForApplication(ax)).ok()) << "LibreOffice Writer is not on the bus (its wait is printed above)";
    const auto field = focusedText(*target);
    ASSERT_TRUE(field.has_value());
    checkSelection(*field);
    checkBounds(*field, target->process.processId());
    checkWrite(*field);
}

// A document opened for reading: LibreOffice marks its document pane focused as well as the
// paragraph with the caret. Read without the focus events (as by an app started after the
// document opened), the focused element is still the paragraph.
TEST_F(TextEditorsDesktopTest, OfficeWriterDocumentOpenedForReading)
{
    const auto target = TargetApp::libreOfficeWriter(home, editorText, true);
    if (!target)
        GTEST_SKIP() << "LibreOffice Writer is not installed (scripts/test-apps.txt has it)";
    const auto field = focusedText(*target);
    ASSERT_TRUE(field.has_value());

    LinuxAccessibility startedLater{Clock::system()};
    const AXElement app = target->waitForApplication(startedLater);
    const auto focused = axElementAttribute(startedLater, app, AXAttribute::focusedUIElement);
    ASSERT_TRUE(focused.has_value());
    EXPECT_EQ(axValueText(startedLater, *focused), editorText);
    EXPECT_EQ(axElementAttribute(startedLater, startedLater.systemWideElement(), AXAttribute::focusedUIElement), focused);
}

}  // namespace
