// Posted copy, paste and undo, typed text and the global shortcuts under keyboard layouts that move
// or lack the Latin letters: in a GTK editor, read back over the accessibility bus and the
// clipboard. One editor serves every layout; the layout found at the start is put back at the end.
#include "capture/ax_attributes.h"
#include "capture/marked_keystroke.h"
#include "platform/linux/linux_accessibility.h"
#include "platform/linux/x11_hotkey_center.h"
#include "platform/linux/x11_key_poster.h"
#include "support/platform/desktop_apps.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/keyboard_layout_switch.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
struct Layout {
    const char* name;
    const char* layouts;
    const char* variants;
    int activeGroup;
    const char* typed;  // UTF-8; its first four characters are copied
};

void PrintTo(const Layout& layout, std::ostream* out)
{
    *out << layout.name;
}

const Layout layouts[] = {
    {"us", "us", "", 0, "Quiz 42"},
    {"fr", "fr", "", 0, "Quiz 42"},  // AZERTY: digits at the Shift level
    {"de", "de", "", 0, "Quiz 42"},  // QWERTZ
    {"dvorak", "us", "dvorak", 0, "Quiz 42"},
    {"fr_ru", "fr,ru", ",", 1, "Quiz \xD1\x8F 42"},  // Russian active: Latin letters from the French group
    {"ru", "ru", "", 0, "\xD0\x96\xD1\x83\xD0\xBA 42"},  // no Latin letter at all
};

// Places of the shortcuts' letters on the US layout, where a keyboard without Latin letters has them.
int usPlace(const QString& letter)
{
    return letter == u"d" ? 40 : letter == u"t" ? 28 : 33;
}

// Another app copies the text; true once it owns the clipboard (xclip takes it in the background).
bool copyInOtherApp(const QByteArray& text)
{
    xclip({QStringLiteral("-i")}, text);
    return waitForCondition([&] { return xclip({QStringLiteral("-o")}) == text; }, 3000);
}

class KeyboardLayoutsDesktopTest : public ::testing::TestWithParam<Layout> {
protected:
    static void SetUpTestSuite()
    {
        home = std::make_unique<QTemporaryDir>();
        layoutSwitch = std::make_unique<KeyboardLayoutSwitch>();
        editor = TargetApp::mousepad(*home, QString());
        defaults = std::make_unique<InMemoryDefaults>();
        center = std::make_unique<X11HotkeyCenter>(*defaults);
        poster = std::make_unique<X11KeyPoster>(Clock::system());
        for (const QString& name : HotkeyCenter::allShortcutNames())
            center->take(name);
        QObject::connect(center.get(), &HotkeyCenter::keyUp, [](const QString& name) { fired.append(name); });
    }

    static void TearDownTestSuite()
    {
        center.reset();
        defaults.reset();
        poster.reset();
        view.reset();
        editor.reset();
        layoutSwitch.reset();  // the layout found at the start again
        home.reset();
    }

    void SetUp() override
    {
        if (!editor)
            GTEST_SKIP() << "mousepad is not installed";
        if (!ax.isAvailable())
            FAIL() << "the accessibility bus cannot be reached";
        ASSERT_TRUE(poster->isConnected());
        if (!view) {
            const AXElement app = editor->waitForApplication(ax);
            ASSERT_TRUE(waitForProgram([&] { return (view = findByRole(ax, app, AXRole::textArea)).has_value(); },
                                       QStringLiteral("mousepad's text view")));
        }
    }

    // Posts the shortcut's key with its modifiers; the key is the layout's, or the US place when the
    // keyboard has no key for the letter.
    static void pressShortcut(const QString& name)
    {
        const QKeyCombination shortcut = *HotkeyCenter::defaultShortcut(name);
        const QString letter = HotkeyCenter::keyCharacter(shortcut);
        poster->postKeystroke(poster->keyCodeForCharacter(letter).value_or(usPlace(letter)), shortcut.keyboardModifiers());
    }

    QString text() { return axValueText(ax, *view).value_or(QString()); }

    bool selectRange(AXRange range)
    {
        return ax.setAttribute(*view, AXAttribute::selectedTextRange, range) == AXError::success &&
               waitForCondition(
                   [&] { return axRangeValue(ax.copyAttribute(*view, AXAttribute::selectedTextRange).toOptional()) == range; },
                   3000);
    }

    LinuxAccessibility ax{Clock::system()};
    static inline std::unique_ptr<QTemporaryDir> home;
    static inline std::unique_ptr<KeyboardLayoutSwitch> layoutSwitch;
    static inline std::unique_ptr<TargetApp> editor;
    static inline std::unique_ptr<InMemoryDefaults> defaults;
    static inline std::unique_ptr<X11HotkeyCenter> center;
    static inline std::unique_ptr<X11KeyPoster> poster;
    static inline std::optional<AXElement> view;
    static inline QStringList fired;
};

INSTANTIATE_TEST_SUITE_P(Layouts, KeyboardLayoutsDesktopTest, ::testing::ValuesIn(layouts),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

TEST_P(KeyboardLayoutsDesktopTest, KeysDoWhatTheyName)
{
    const Layout& layout = GetParam();
    int registrations = 0;
    const auto connection = QObject::connect(center.get(), &HotkeyCenter::registrationChanged, [&] { ++registrations; });
    ASSERT_TRUE(layoutSwitch->set(QString::fromUtf8(layout.layouts), QString::fromUtf8(layout.variants), layout.activeGroup));
    ASSERT_EQ(KeyboardLayoutSwitch::activeGroup(), layout.activeGroup);

    // A keymap change took the shortcuts again, and says so (the desktop starts with us).
    if (std::string_view(layout.name) != "us") {
        EXPECT_TRUE(waitForCondition([&] { return registrations > 0; }, appReactionLimit)) << "the registrations were refreshed";
    }
    QObject::disconnect(connection);
    for (const QString& name : HotkeyCenter::allShortcutNames())
        EXPECT_TRUE(center->isRegistered(name)) << qPrintable(name);

    // Typing, through another group where the active one lacks the character.
    ASSERT_EQ(ax.setAttribute(*view, AXAttribute::value, QString()), AXError::success);
    ASSERT_TRUE(waitForCondition([&] { return text().isEmpty(); }, appReactionLimit));
    const QString typed = QString::fromUtf8(layout.typed);
    for (const char32_t character : typed.toUcs4())
        ASSERT_TRUE(poster->typeCharacter(QString::fromUcs4(&character, 1)));
    EXPECT_TRUE(waitForCondition([&] { return text() == typed; }, appReactionLimit)) << qPrintable(text());
    EXPECT_EQ(KeyboardLayoutSwitch::activeGroup(), layout.activeGroup) << "the user's group is back";

    // Copy: the selection reaches the clipboard.
    ASSERT_TRUE(copyInOtherApp("-"));
    ASSERT_TRUE(selectRange({0, 4}));
    postMarkedKeystroke(*poster, QStringLiteral("c"), FallbackKeyCode::c);
    EXPECT_TRUE(waitForCondition([&] { return xclip({QStringLiteral("-o")}) == typed.left(4).toUtf8(); }, appReactionLimit)) << "copied";

    // Paste at the end, then undo it.
    const QString pasted = QStringLiteral(" pasted");
    ASSERT_TRUE(copyInOtherApp(pasted.toUtf8()));
    ASSERT_TRUE(selectRange({typed.size(), 0}));
    postMarkedKeystroke(*poster, QStringLiteral("v"), FallbackKeyCode::v);
    EXPECT_TRUE(waitForCondition([&] { return text() == typed + pasted; }, appReactionLimit)) << "pasted: " << qPrintable(text());
    postMarkedKeystroke(*poster, QStringLiteral("z"), FallbackKeyCode::z);
    EXPECT_TRUE(waitForCondition([&] { return text() == typed; }, appReactionLimit)) << "undone: " << qPrintable(text());

    // The shortcuts: each press is taken from the editor, each release runs its handler once.
    fired.clear();
    for (const QString& name : HotkeyCenter::allShortcutNames()) {
        pressShortcut(name);
        EXPECT_TRUE(waitForCondition([&] { return fired.contains(name); }, appReactionLimit)) << qPrintable(name);
    }
    EXPECT_EQ(fired, HotkeyCenter::allShortcutNames());
    EXPECT_EQ(poster->heldModifiers(), Qt::NoModifier) << "no modifier stays down";
    EXPECT_EQ(text(), typed) << "no shortcut reached the editor";

    // A center started under this layout registers them as well.
    center->setEnabled(false);
    {
        InMemoryDefaults otherDefaults;
        X11HotkeyCenter started(otherDefaults);
        int reads = 0;
        started.take(ShortcutName::readSelection);
        QObject::connect(&started, &HotkeyCenter::keyUp, [&](const QString& released) {
            if (released == ShortcutName::readSelection)
                ++reads;
        });
        EXPECT_TRUE(started.isRegistered(ShortcutName::readSelection));
        pressShortcut(ShortcutName::readSelection);
        EXPECT_TRUE(waitForCondition([&] { return reads == 1; }, appReactionLimit));
    }
    center->setEnabled(true);
}
