/*
 * Checks how a field is judged fit for inline editing, against a simulated desktop whose elements
 * can be given odd roles, frames and failing attributes. A probe runs in two steps: readFacts
 * collects the attributes of an element and its surroundings, and verdict turns those facts into
 * editor, not an editor, secure field or demoted. The desktop logs what is read, so several tests
 * also pin where the probe stops; they clear that log after set-up and before probing. The last
 * test feeds plain strings to the two text matchers and needs no desktop.
 */
#include "inline/editor_probe.h"

#include "support/platform/simulated_desktop.h"

#include <gtest/gtest.h>

using namespace EditorProbe;

namespace {

// Fields made here sit directly in the group, so a test changes a field's context by giving the
// group another role, subrole or class.
struct ProbeFixture {
    ProbeFixture()
        : app(desktop.addApp(501, u"Notes"_qs)), window(desktop.addWindow(app, u"Draft"_qs, {100, 100, 800, 600})),
          group(desktop.addElement(window, AXRole::group, {100, 100, 800, 600}))
    {
    }
    // Any role but textField gives a text area. Each call adds one more element, so a test can
    // hold several fields side by side.
    SimulatedElement& field(const QString& role, const QRectF& frame = {110, 140, 400, 300})
    {
        return role == AXRole::textField ? desktop.addTextField(group, u"Some text"_qs, frame)
                                         : desktop.addTextArea(group, u"Some text"_qs, frame);
    }
    Verdict verdictOf(SimulatedElement& element) { return verdict(readFacts(desktop, element.element())); }

    // Must stay the first member: members are initialised in declaration order, and the
    // initialisers of the three references below call into the desktop.
    SimulatedDesktop desktop;
    SimulatedElement& app;
    SimulatedElement& window;
    SimulatedElement& group;
};

const Verdict cannotRead = Verdict::demoted(InlineDemotion::cannotRead);
const Verdict cannotWrite = Verdict::demoted(InlineDemotion::cannotWrite);

TEST(EditorProbe, aPlainTextAreaIsAnEditorAndAWrongRoleReadsNothingMore)
{
    ProbeFixture f;
    EXPECT_EQ(f.verdictOf(f.field(AXRole::textArea)), Verdict::editor());

    auto& button = f.desktop.addElement(f.group, AXRole::button, {0, 0, 50, 20});
    f.desktop.clearReads();
    EXPECT_EQ(f.verdictOf(button), Verdict::notAnEditor());
    // The lists are compared whole and in order: role first, then subrole, and no third read.
    EXPECT_EQ(f.desktop.reads(button), (QStringList{AXAttribute::role, AXAttribute::subrole}));
}

TEST(EditorProbe, aSecureFieldIsNeverReadAndASearchFieldSkipsTheContext)
{
    ProbeFixture f;
    auto& secure = f.field(AXRole::textField).setSubrole(AXRole::secureTextField);
    auto& search = f.field(AXRole::textField).setSubrole(AXRole::searchField);
    f.desktop.clearReads();
    EXPECT_EQ(f.verdictOf(secure), Verdict::secureField());
    EXPECT_EQ(f.verdictOf(search), Verdict::notAnEditor());
    EXPECT_EQ(f.desktop.reads(secure), (QStringList{AXAttribute::role, AXAttribute::subrole}));
    EXPECT_EQ(f.desktop.reads(search), (QStringList{AXAttribute::role, AXAttribute::subrole}));
}

TEST(EditorProbe, formLikeFieldsAreNoEditorsAndTheirValueIsNotRead)
{
    // The shape alters either the field or its parent before the probe. The flag is the expected
    // isFormField result and also settles the verdict and whether the value may be read.
    struct Case {
        const char* name;
        std::function<void(ProbeFixture&, SimulatedElement&)> shape;
        bool formLike;
    };
    const std::vector<Case> cases{
        {"search landmark", [](ProbeFixture& f, auto&) { f.group.setSubrole(AXRole::landmarkSearch); }, true},
        {"dom id site-search", [](auto&, auto& e) { e.set(AXAttribute::domIdentifier, u"site-search"_qs); }, true},
        {"parent's class mainSearch",
         [](ProbeFixture& f, auto&) { f.group.set(AXAttribute::domClassList, AXValue::List{u"mainSearch"_qs}); }, true},
        {"date mask", [](auto&, auto& e) { e.set(AXAttribute::placeholderValue, u"dd/mm/yyyy"_qs); }, true},
        {"plain placeholder", [](auto&, auto& e) { e.set(AXAttribute::placeholderValue, u"Your name"_qs); }, false},
        {"code editor input",
         [](auto&, auto& e) {
             // The telling class stands second, so looking at the first entry alone would miss it.
             e.set(AXAttribute::domClassList, AXValue::List{u"x"_qs, u"inputarea"_qs});
         },
         true},
        {"23.5 wide",
         [](auto&, auto& e) {
             // With the next case this brackets the least width: 23.5 is too narrow although 40
             // high, while 24 is enough even at a height of 8.
             e.setFrame({110, 140, 23.5, 40});
         },
         true},
        {"24 by 8",
         [](auto&, auto& e) {
             e.setFrame({110, 140, 24, 8});
         },
         false},
        {"combo box parent", [](ProbeFixture& f, auto&) { f.group.setRole(AXRole::comboBox); }, true},
        {"autocomplete list", [](auto&, auto& e) { e.set(AXAttribute::autocompleteValue, u"list"_qs); }, true},
        {"expanded at all", [](auto&, auto& e) { e.set(AXAttribute::expanded, false); }, true},
        {"in a toolbar", [](ProbeFixture& f, auto&) { f.group.setRole(AXRole::toolbar); }, true},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, because some shapes change the group and would otherwise
        // leak into the next case.
        ProbeFixture f;
        auto& field = f.field(AXRole::textField);
        c.shape(f, field);
        f.desktop.clearReads();
        // The facts are read once and judged twice, so the read log below belongs to a single
        // probe.
        const Facts facts = readFacts(f.desktop, field.element());
        EXPECT_EQ(isFormField(facts), c.formLike) << c.name;
        EXPECT_EQ(verdict(facts), c.formLike ? Verdict::notAnEditor() : Verdict::editor()) << c.name;
        // Holds in both directions: a form-like field must leave the value unread, and a plain one
        // must have it read.
        EXPECT_EQ(f.desktop.reads(field).contains(AXAttribute::value), !c.formLike) << c.name;
    }
}

TEST(EditorProbe, aComboBoxCountsAsGrandparentButNotHigher)
{
    ProbeFixture f;
    auto& middle = f.desktop.addElement(f.group, AXRole::group, {100, 100, 800, 600});
    auto& grandchild = f.desktop.addTextArea(middle, u"x"_qs, {110, 140, 400, 300});
    auto& inner = f.desktop.addElement(middle, AXRole::group, {100, 100, 800, 600});
    auto& greatGrandchild = f.desktop.addTextArea(inner, u"x"_qs, {110, 140, 400, 300});
    // The group is two levels above grandchild (middle, group) but three above greatGrandchild
    // (inner, middle, group), so only the first may find the combo box.
    f.group.setRole(AXRole::comboBox);
    EXPECT_TRUE(readFacts(f.desktop, grandchild.element()).inComboBox);
    EXPECT_FALSE(readFacts(f.desktop, greatGrandchild.element()).inComboBox);
    // Each ancestor gets a short timeout so a hung app costs little.
    EXPECT_DOUBLE_EQ(f.desktop.messagingTimeout(inner.element()), ancestorTimeout);
}

TEST(EditorProbe, unreadableOrUnwritableFieldsAreDemoted)
{
    ProbeFixture f;
    auto& miscounted = f.field(AXRole::textArea);
    // The value has 10 characters but the app reports 12, so the two disagree and offsets into the
    // text could not be relied on.
    miscounted.set(AXAttribute::value, u"0123456789"_qs).set(AXAttribute::numberOfCharacters, 12);
    EXPECT_EQ(f.verdictOf(miscounted), cannotRead);

    // Each fault gets a field of its own, so a failure set on one cannot explain the verdict on
    // the next.
    auto& noRange = f.field(AXRole::textArea);
    noRange.fail(AXAttribute::selectedTextRange, AXError::noValue);
    EXPECT_EQ(f.verdictOf(noRange), cannotRead);

    auto& noFrame = f.field(AXRole::textArea);
    noFrame.fail(AXAttribute::position, AXError::attributeUnsupported);
    EXPECT_EQ(f.verdictOf(noFrame), cannotRead);

    auto& rangeOnly = f.field(AXRole::textArea);
    rangeOnly.setSettable(AXAttribute::selectedText, false).setSettable(AXAttribute::value, false);
    EXPECT_EQ(f.verdictOf(rangeOnly), cannotWrite);
    // The value stays unsettable here: a settable selected text is enough on its own to make the
    // field writable.
    rangeOnly.setSettable(AXAttribute::selectedText, true);
    EXPECT_EQ(f.verdictOf(rangeOnly), Verdict::editor());
}

TEST(EditorProbe, anEmptyFieldCountingZeroIsAnEditor)
{
    ProbeFixture f;
    auto& empty = f.field(AXRole::textArea);
    empty.setText(QString());
    // The value read fails with noValue, yet a count of 0 agrees with an empty text, so the length
    // becomes 0 instead of the field being demoted.
    empty.fail(AXAttribute::value, AXError::noValue).set(AXAttribute::numberOfCharacters, 0);
    const Facts facts = readFacts(f.desktop, empty.element());
    EXPECT_EQ(facts.valueLength, 0);
    EXPECT_EQ(verdict(facts), Verdict::editor());
}

TEST(EditorProbe, searchWordsAndDateMasks)
{
    // The word may be bounded by the string's ends, a hyphen, an underscore or a step from lower
    // to upper case: "mainSearch" splits before the S.
    for (const char* yes : {"searchField", "site-search", "search_box", "mainSearch", "Search"})
        EXPECT_TRUE(hasSearchWord(QString::fromLatin1(yes))) << yes;
    // A neighbouring digit or lower-case letter spoils the word, as in "search2" and "research".
    // In "HTMLSearch" a capital precedes the S, so there is no step in case to split at.
    for (const char* no : {"SEARCHField", "HTMLSearch", "search2", "research", "searchbar", ""})
        EXPECT_FALSE(hasSearchWord(QString::fromLatin1(no))) << no;
    for (const char* yes : {"dd/mm/yyyy", "MM-DD-YY", "hh:mm a", "d.m.y"})
        EXPECT_TRUE(looksLikeDateMask(QString::fromLatin1(yes))) << yes;
    // Neither half of the pattern is enough alone: "yyyy" has mask letters but no separator, and
    // "first.last" has a separator between ordinary words. A digit also rules a mask out.
    for (const char* no : {"yyyy", "dd/mm/yy2", "first.last", ""})
        EXPECT_FALSE(looksLikeDateMask(QString::fromLatin1(no))) << no;
}

}  // namespace
