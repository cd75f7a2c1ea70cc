/*
 * Runs a table of app ids and desktop categories through classifyApp and compares the kind it
 * gives, or none, with the expected one.
 */
#include "model/inline_block.h"

#include <gtest/gtest.h>

namespace {

TEST(AppKind, theKindTableWithItsLinuxRows)
{
    struct Case {
        QString id;
        QStringList categories;
        std::optional<InlineBlock> kind;
    };
    // Some rows are decided by the id with no categories given; Ledger and Surf have telling
    // categories instead. The near misses matter as much: a plain TextEditor is no code editor,
    // and "jetbrains" without a product after it matches nothing.
    const std::vector<Case> cases{
        {u"org.keepassxc.KeePassXC"_qs, {}, InlineBlock::passwordManager},
        {u"my-password-vault"_qs, {u"Utility"_qs}, InlineBlock::passwordManager},
        {u"org.gnome.Terminal"_qs, {u"System"_qs, u"TerminalEmulator"_qs}, InlineBlock::terminal},
        {u"jetbrains-pycharm-ce"_qs, {}, InlineBlock::codeEditor},
        {u"code"_qs, {}, InlineBlock::codeEditor},
        {u"org.example.Ledger"_qs, {u"Office"_qs, u"Finance"_qs}, InlineBlock::banking},
        {u"hibiscus"_qs, {}, InlineBlock::banking},
        {u"firefox-esr"_qs, {}, InlineBlock::browser},
        {u"org.example.Surf"_qs, {u"Network"_qs, u"WebBrowser"_qs}, InlineBlock::browser},
        {u"org.xfce.mousepad"_qs, {u"Utility"_qs, u"TextEditor"_qs}, std::nullopt},
        {u"jetbrains"_qs, {}, std::nullopt},
        {QString(), {}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classifyApp({501, c.id, u"App"_qs, c.categories}), c.kind) << c.id.toStdString();
}

}  // namespace
