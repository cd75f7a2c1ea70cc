#include "platform/linux/atspi_attributes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// An element with the given states, never top level; `asksPage`: whether being a page may be asked.
struct GivenFacts final : AtSpiRoleFacts {
    std::set<AtspiStateType> states;
    bool page = false;
    bool blockOfDocument = false;
    bool asksPage = true;
    bool hasState(AtspiStateType state) override { return states.contains(state); }
    bool isTopLevel() override { return false; }
    bool isPage() override
    {
        if (!asksPage)
            throw std::logic_error("asked");
        return page;
    }
    bool isBlockOfDocument() override { return blockOfDocument; }
};

QString roleOf(AtspiRole role, std::set<AtspiStateType> states, bool isPage, bool isBlockOfDocument = false)
{
    GivenFacts facts;
    facts.states = std::move(states);
    facts.page = isPage;
    facts.blockOfDocument = isBlockOfDocument;
    return axRoleName(role, facts);
}

}  // namespace

// A document of text the user writes in outside a browser (a mail composer's plain body) is a text
// area; a document only read, or a page (a browser's, or one of paragraphs), stays a web area.
TEST(AtSpiRoles, AnEditableDocumentOutsideABrowserIsATextArea)
{
    const std::set<AtspiStateType> editable{ATSPI_STATE_EDITABLE, ATSPI_STATE_FOCUSABLE, ATSPI_STATE_MULTI_LINE};
    struct Case {
        const char* name;
        std::set<AtspiStateType> states;
        bool isPage;
        QString role;
    };
    const std::vector<Case> cases{
        {"composer body", editable, false, AXRole::textArea},
        {"single-line", {ATSPI_STATE_EDITABLE, ATSPI_STATE_FOCUSABLE, ATSPI_STATE_SINGLE_LINE}, false, AXRole::textField},
        {"read only", {ATSPI_STATE_FOCUSABLE, ATSPI_STATE_MULTI_LINE}, false, AXRole::webArea},
        {"not focusable", {ATSPI_STATE_EDITABLE, ATSPI_STATE_MULTI_LINE}, false, AXRole::webArea},
        {"page", editable, true, AXRole::webArea},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roleOf(ATSPI_ROLE_DOCUMENT_WEB, c.states, c.isPage), c.role) << c.name;
    // Whether it is a page is asked only of editable documents.
    GivenFacts unasked;
    unasked.asksPage = false;
    EXPECT_EQ(axRoleName(ATSPI_ROLE_DOCUMENT_WEB, unasked), AXRole::webArea);
}

// A block of an editable document of blocks (an HTML mail's paragraph, the document focusable, not
// the block) is a text area; the same block of a page, or one not editable, is not.
TEST(AtSpiRoles, AWritableBlockOfADocumentIsATextArea)
{
    const std::set<AtspiStateType> editable{ATSPI_STATE_EDITABLE};
    struct Case {
        const char* name;
        AtspiRole role;
        std::set<AtspiStateType> states;
        bool isBlockOfDocument;
        QString expected;
    };
    const std::vector<Case> cases{
        {"paragraph", ATSPI_ROLE_PARAGRAPH, editable, true, AXRole::textArea},
        {"heading", ATSPI_ROLE_HEADING, editable, true, AXRole::textArea},
        {"paragraph of a page", ATSPI_ROLE_PARAGRAPH, editable, false, AXRole::group},
        {"heading of a page", ATSPI_ROLE_HEADING, editable, false, AXRole::unknown},
        {"focusable heading", ATSPI_ROLE_HEADING, {ATSPI_STATE_EDITABLE, ATSPI_STATE_FOCUSABLE}, false, AXRole::unknown},
        {"read only", ATSPI_ROLE_PARAGRAPH, {}, true, AXRole::group},
        {"contenteditable", ATSPI_ROLE_SECTION, {ATSPI_STATE_EDITABLE, ATSPI_STATE_FOCUSABLE}, false, AXRole::textArea},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roleOf(c.role, c.states, false, c.isBlockOfDocument), c.expected) << c.name;
}
