#pragma once
// The first test a focused element of another app passes before inline checking follows it: a
// few facts read through the accessibility port and a verdict on them. Keeps no state.
//
// The reads stop as early as the verdict allows: nothing past the role for other roles, nothing
// past the subrole for secure fields (their value is never read), and no value, count, range or
// settable reads for form-like fields (searches, dates, combo boxes, code editors' hidden inputs).

#include "inline/inline_demotion.h"
#include "platform/accessibility.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace EditorProbe {

struct Facts {
    std::optional<QString> role;
    std::optional<QString> subrole;
    std::optional<qint64> valueLength;  // UTF-16 units
    std::optional<qint64> characterCount;
    // The length read once more when the reads disagreed: a key typed between them (the user
    // typing on straight after a switch back) changes it, a field that miscounts keeps it.
    std::optional<qint64> lengthAfter;
    bool hasSelectedRange = false;
    bool canSetSelectedRange = false;
    bool canSetSelectedText = false;
    bool canSetValue = false;
    bool hasFrame = false;
    bool inSearchForm = false;
    bool inComboBox = false;
    bool inToolbarOrMenu = false;
    std::optional<QString> placeholder;
    QStringList classes;
    std::optional<QSizeF> size;
    bool offersList = false;  // text fields only
    QStringList names;  // identifiers of the element and its parent, then the parent's classes
    bool hasIncrementor = false;  // text fields only
    friend bool operator==(const Facts&, const Facts&) = default;
};

struct Verdict {
    enum class Kind { demoted, editor, notAnEditor, secureField };
    Kind kind = Kind::notAnEditor;
    std::optional<InlineDemotion> demotion;  // set for demoted only

    static Verdict demoted(InlineDemotion why) { return {Kind::demoted, why}; }
    static Verdict editor() { return {Kind::editor, std::nullopt}; }
    static Verdict notAnEditor() { return {Kind::notAnEditor, std::nullopt}; }
    static Verdict secureField() { return {Kind::secureField, std::nullopt}; }
    friend bool operator==(const Verdict&, const Verdict&) = default;
};

// How long one request to an ancestor may take during the walk up.
inline constexpr double ancestorTimeout = 0.3;
inline constexpr int maxAncestors = 8;

// What the element's ancestors say of it: an element stays where it is, so an owner may keep it
// per element.
struct Ancestry {
    QStringList names;  // the parent's identifiers, then its classes
    bool inSearchForm = false;
    bool inComboBox = false;
    bool inToolbarOrMenu = false;
};

Facts readFacts(Accessibility& ax, const AXElement& element);
Verdict verdict(const Facts& facts);
bool isFormField(const Facts& facts);
// The text changed while it was read: a later probe may read it whole.
bool textMoved(const Facts& facts);

// readFacts in steps, for an owner that gives each a turn of the event loop of its own (a slow
// app holds the caller for a while at each): the role, the subrole and, while `needsMore`, the
// element's own context; then its size (the place of a GTK 4 element needs its window, a climb),
// its ancestry, and unless that shows a form field, its text.
Facts readOwn(Accessibility& ax, const AXElement& element);
bool needsMore(const Facts& facts);
void readSize(Accessibility& ax, const AXElement& element, Facts& facts);
Ancestry readAncestry(Accessibility& ax, const AXElement& element);
void addAncestry(Facts& facts, const Ancestry& ancestry);
void readText(Accessibility& ax, const AXElement& element, Facts& facts);

// Inner steps, open for tests.
void readContext(Accessibility& ax, const AXElement& element, Facts& facts);
void readOwnContext(Accessibility& ax, const AXElement& element, Facts& facts);
QStringList identifiers(Accessibility& ax, const AXElement& element);
bool hasSearchWord(QStringView text);
bool looksLikeDateMask(QStringView placeholder);
QStringList maskParts(QStringView placeholder);

}  // namespace EditorProbe
