/*
 * Gathers facts about one element step by step and turns them into a Verdict. readFacts takes the
 * element's own attributes first, then its size and ancestors, and last its text, and between
 * these steps needsMore and isFormField decide whether the rest is still worth asking. verdict
 * works on the collected facts alone and also runs on half-filled ones. Its order therefore
 * matters: the rejections come before the tests for text facts, so that "not an editor" is never
 * confused with "text not read yet". The word and mask helpers at the end judge identifiers,
 * classes and placeholders.
 */
#include "inline/editor_probe.h"

#include "capture/ax_attributes.h"

#include <QSet>

namespace EditorProbe {
namespace {

// DOM classes of the hidden inputs of in-page code editors and terminals.
const QSet<QString>& codeEditorClasses()
{
    // isFormField looks these up as whole class names, case included.
    static const QSet<QString> classes{QStringLiteral("xterm-helper-textarea"), QStringLiteral("inputarea"),
                                       QStringLiteral("native-edit-context"), QStringLiteral("ace_text-input")};
    return classes;
}

// readAncestry matches these at each level it climbs, but isFormField counts the result against
// text fields only, so a text area inside a toolbar can still pass.
const QSet<QString>& toolbarRoles()
{
    static const QSet<QString> roles{AXRole::toolbar, AXRole::menu, AXRole::menuBar, AXRole::menuItem};
    return roles;
}

// "AXDOMClassList" when it is a list of text; anything else gives an empty list.
QStringList classList(Accessibility& ax, const AXElement& element)
{
    const auto value = ax.copyAttribute(element, AXAttribute::domClassList);
    if (!value.ok())
        return {};
    const auto* list = value->get<AXValue::List>();
    if (list == nullptr)
        return {};
    QStringList classes;
    for (const AXValue& entry : *list) {
        const auto* text = entry.get<QString>();
        // One entry that is no text voids the whole list, including the names already collected.
        if (text == nullptr)
            return {};
        classes << *text;
    }
    return classes;
}

// A question that fails counts as not settable, which can move the verdict to cannotWrite but
// never to editor.
bool isSettable(Accessibility& ax, const AXElement& element, const QString& attribute)
{
    const auto settable = ax.isAttributeSettable(element, attribute);
    return settable.ok() && settable.value();
}

bool offersList(Accessibility& ax, const AXElement& element)
{
    const auto autocomplete = axStringAttribute(ax, element, AXAttribute::autocompleteValue);
    if (autocomplete == QLatin1String("list") || autocomplete == QLatin1String("both"))
        return true;
    if (axBoolAttribute(ax, element, AXAttribute::hasPopup) == true)
        return true;
    // Being able to read the attribute is the sign; its value is not looked at, so a collapsed
    // list counts too.
    return ax.copyAttribute(element, AXAttribute::expanded).ok();
}

// Looks at direct children only, and stops at the first match.
bool hasIncrementor(Accessibility& ax, const AXElement& element)
{
    for (const AXElement& child : axChildrenAttribute(ax, element, AXAttribute::children)) {
        if (axRole(ax, child) == AXRole::incrementor)
            return true;
    }
    return false;
}

}  // namespace

// Climbs from the parent through at most maxAncestors levels, ending early at a window, an
// application, a web area or a parent that cannot be read.
Ancestry readAncestry(Accessibility& ax, const AXElement& element)
{
    AXReadBatch batch(ax);
    Ancestry ancestry;
    auto ancestor = axElementAttribute(ax, element, AXAttribute::parent);
    for (int level = 0; ancestor && level < maxAncestors; ++level) {
        // Set before the first question to this ancestor, so that its role is already asked under
        // the limit.
        ax.setMessagingTimeout(*ancestor, ancestorTimeout);
        // An unreadable role becomes an empty one, which matches nothing below, and the climb goes
        // on.
        const QString role = axRole(ax, *ancestor).value_or(QString());
        if (role == AXRole::window || role == AXRole::application)
            break;
        if (level == 0)
            ancestry.names << identifiers(ax, *ancestor) << classList(ax, *ancestor);
        // Levels 0 and 1 are the parent and grandparent: a field in a group in a combo box counts,
        // one nested a level deeper does not.
        if (level <= 1 && role == AXRole::comboBox)
            ancestry.inComboBox = true;
        if (toolbarRoles().contains(role))
            ancestry.inToolbarOrMenu = true;
        if (axSubrole(ax, *ancestor) == AXRole::landmarkSearch)
            ancestry.inSearchForm = true;
        // Tested last, so the web area's own subrole still counts while whatever surrounds the
        // page does not.
        if (role == AXRole::webArea)
            break;
        ancestor = axElementAttribute(ax, *ancestor, AXAttribute::parent);
    }
    return ancestry;
}

// Flags are only ever switched on here, and names are appended, so adding the same ancestry twice
// would repeat its names.
void addAncestry(Facts& facts, const Ancestry& ancestry)
{
    facts.names << ancestry.names;
    facts.inComboBox = facts.inComboBox || ancestry.inComboBox;
    facts.inToolbarOrMenu = facts.inToolbarOrMenu || ancestry.inToolbarOrMenu;
    facts.inSearchForm = facts.inSearchForm || ancestry.inSearchForm;
}

namespace {

bool isDigitOrLower(QChar c)
{
    return c.isDigit() || c.isLower();
}

}  // namespace

Facts readFacts(Accessibility& ax, const AXElement& element)
{
    Facts facts = readOwn(ax, element);
    if (!needsMore(facts))
        return facts;
    readSize(ax, element, facts);
    addAncestry(facts, readAncestry(ax, element));
    // Leaving the text facts unset does not change the verdict, because verdict asks isFormField
    // before it looks at them.
    if (isFormField(facts))
        return facts;
    readText(ax, element, facts);
    return facts;
}

Facts readOwn(Accessibility& ax, const AXElement& element)
{
    // One snapshot of the element: its states and attributes are each asked of the app once.
    AXReadBatch batch(ax);
    Facts facts;
    facts.role = axRole(ax, element);
    facts.subrole = axSubrole(ax, element);
    if (needsMore(facts))
        readOwnContext(ax, element, facts);
    return facts;
}

// A plain text area with nothing else read yet gets a cannotRead demotion, not notAnEditor, so
// this answers true. Secure fields have a verdict kind of their own and need the separate test.
bool needsMore(const Facts& facts)
{
    return verdict(facts).kind != Verdict::Kind::notAnEditor && facts.subrole != AXRole::secureTextField;
}

// Needs readSize to have run, since hasFrame is taken from the size; without it the verdict would
// be cannotRead.
void readText(Accessibility& ax, const AXElement& element, Facts& facts)
{
    {
        // The count is compared with the value that was read, not with a later text; the range
        // is read from the same text (the port reads the whole text to convert its offsets).
        AXReadBatch batch(ax);
        if (const auto value = axValueText(ax, element))
            facts.valueLength = value->size();
        facts.characterCount = axIntAttribute(ax, element, AXAttribute::numberOfCharacters);
        facts.hasSelectedRange =
            axRangeValue(ax.copyAttribute(element, AXAttribute::selectedTextRange).toOptional()).has_value();
    }
    const bool disagree = facts.valueLength
                          && (!facts.hasSelectedRange || (facts.characterCount && *facts.characterCount != *facts.valueLength));
    // The batch has ended, so the value is asked anew. With 12 units read and a count of 13, a
    // second length of 13 makes textMoved true, while 12 again leaves it false.
    if (disagree) {
        if (const auto again = axValueText(ax, element))
            facts.lengthAfter = again->size();
    }
    facts.canSetSelectedRange = isSettable(ax, element, AXAttribute::selectedTextRange);
    facts.canSetSelectedText = isSettable(ax, element, AXAttribute::selectedText);
    facts.canSetValue = isSettable(ax, element, AXAttribute::value);
    facts.hasFrame = facts.size.has_value();
}

void readContext(Accessibility& ax, const AXElement& element, Facts& facts)
{
    readOwnContext(ax, element, facts);
    readSize(ax, element, facts);
    addAncestry(facts, readAncestry(ax, element));
}

void readSize(Accessibility& ax, const AXElement& element, Facts& facts)
{
    if (const auto frame = axFrame(ax, element))
        facts.size = frame->size();
}

// Needs the role to be set already. The names are assigned, not appended, so this must run before
// addAncestry or the ancestors' names are lost.
void readOwnContext(Accessibility& ax, const AXElement& element, Facts& facts)
{
    facts.placeholder = axStringAttribute(ax, element, AXAttribute::placeholderValue);
    facts.classes = classList(ax, element);
    facts.names = identifiers(ax, element);
    if (facts.role == AXRole::textField) {
        facts.offersList = offersList(ax, element);
        facts.hasIncrementor = hasIncrementor(ax, element);
    }
}

QStringList identifiers(Accessibility& ax, const AXElement& element)
{
    QStringList names;
    for (const QString& attribute : {AXAttribute::identifier, AXAttribute::domIdentifier}) {
        if (auto name = axStringAttribute(ax, element, attribute))
            names << *name;
    }
    return names;
}

Verdict verdict(const Facts& facts)
{
    if (facts.role != AXRole::textArea && facts.role != AXRole::textField)
        return Verdict::notAnEditor();
    if (facts.subrole == AXRole::secureTextField)
        return Verdict::secureField();
    if (facts.subrole == AXRole::searchField)
        return Verdict::notAnEditor();
    if (isFormField(facts))
        return Verdict::notAnEditor();
    if (!facts.valueLength || !facts.hasSelectedRange)
        return Verdict::demoted(InlineDemotion::cannotRead);
    // A missing count is accepted; only one that differs from the value's length demotes.
    if (facts.characterCount && *facts.characterCount != *facts.valueLength)
        return Verdict::demoted(InlineDemotion::cannotRead);
    if (!facts.hasFrame)
        return Verdict::demoted(InlineDemotion::cannotRead);
    // Writing takes a settable selection plus one way to put text in, either the selected text or
    // the whole value.
    if (facts.canSetSelectedRange && (facts.canSetSelectedText || facts.canSetValue))
        return Verdict::editor();
    return Verdict::demoted(InlineDemotion::cannotWrite);
}

bool textMoved(const Facts& facts)
{
    return facts.valueLength && facts.lengthAfter && *facts.lengthAfter != *facts.valueLength;
}

// Facts not read yet count as no sign of a form field, so this can be asked between the steps.
bool isFormField(const Facts& facts)
{
    if (facts.inSearchForm || facts.inComboBox)
        return true;
    if (facts.role == AXRole::textField && (facts.inToolbarOrMenu || facts.offersList || facts.hasIncrementor))
        return true;
    for (const QStringList* texts : {&facts.names, &facts.classes}) {
        for (const QString& text : *texts) {
            if (hasSearchWord(text))
                return true;
        }
    }
    if (facts.placeholder && looksLikeDateMask(*facts.placeholder))
        return true;
    for (const QString& name : facts.classes) {
        if (codeEditorClasses().contains(name))
            return true;
    }
    // An unknown size passes. 24 by 8 is just large enough, while 23 by 100 is not.
    return facts.size && (facts.size->width() < 24 || facts.size->height() < 8);
}

// Words are runs of letters and digits; a capital after a lower-case letter or a digit starts a
// new one, so "mainSearch" holds "search" and "HTMLSearch" does not.
bool hasSearchWord(QStringView text)
{
    static const QString search = QStringLiteral("search");
    // Start of the current word, or -1 between words.
    qsizetype start = -1;
    const auto isSearch = [&](qsizetype end) {
        return start >= 0 && text.sliced(start, end - start).compare(search, Qt::CaseInsensitive) == 0;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!c.isLetterOrNumber()) {
            if (isSearch(i))
                return true;
            start = -1;
            continue;
        }
        if (start < 0) {
            // A word is open here, so i is at least 1 and the previous unit exists. In "search2Go"
            // the digit joins the first word, making "search2", which does not match, and the
            // capital then opens "Go".
            start = i;
        } else if (c.isUpper() && isDigitOrLower(text[i - 1])) {
            if (isSearch(i))
                return true;
            start = i;
        }
    }
    // The last word has no separator after it to trigger the test.
    return isSearch(text.size());
}

// Neighbouring separators give no empty parts: "dd / mm" yields "dd" and "mm".
QStringList maskParts(QStringView placeholder)
{
    QStringList parts;
    QString current;
    for (const QChar c : placeholder) {
        if (c.isSpace() || QStringView(u"/.:,-").contains(c)) {
            if (!current.isEmpty())
                parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        parts << current;
    return parts;
}

// Each part must repeat a single letter of the set, in either case: "DD/MM/YYYY" passes, "d-day"
// fails at "day", and a lone "mm" has too few parts.
bool looksLikeDateMask(QStringView placeholder)
{
    const QStringList parts = maskParts(placeholder);
    if (parts.size() < 2)
        return false;
    for (const QString& part : parts) {
        const QString lower = part.toLower();
        // front() needs a non-empty string, which maskParts guarantees.
        const QChar first = lower.front();
        if (!QStringView(u"dmyhsa").contains(first))
            return false;
        for (const QChar c : lower) {
            if (c != first)
                return false;
        }
    }
    return true;
}

}  // namespace EditorProbe
