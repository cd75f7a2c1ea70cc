#pragma once
// Text measures shared by every view: the measured line height of the system font at a size
// (cached for the process), the extra line spacing that gives a wanted line height, one text
// from separately styled pieces, and counted phrases whose noun agrees with the count.

#include "model/edit_run.h"
#include "platform/appearance.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The system sans at `size` device-independent pixels (sizes may be fractional).
QFont systemFont(double size, QFont::Weight weight = QFont::Normal);
// The system's monospaced font at the same size and weight.
QFont monospacedSystemFont(double size, QFont::Weight weight = QFont::Normal);
// True when the font's ten ASCII digits all take the same advance.
bool hasTabularDigits(const QFont& font);
// For numbers that change in place (counts, times): the system sans when its digits are tabular,
// as in most UI fonts, else the monospaced system font, so a changing number never shifts width.
QFont tabularDigitsFont(double size, QFont::Weight weight = QFont::Normal);

// Line height in pixels of the system font at `size`: four laid-out lines of "A", divided by four.
double fontLineHeight(double size);
// The sizes cached so far, in increasing order.
QList<double> cachedLineHeightSizes();
// How many measurements have run in this process.
int lineHeightMeasurementCount();

// Extra spacing between lines (and half of it above the first and below the last line) for lines
// of height factor × size; never negative.
struct LineSpacing {
    double spacing = 0;
    double padding = 0;  // top and bottom, each
};
LineSpacing textLineSpacing(double factor, double size);

// Joins pieces of styled text (rich-text fragments) into one text.
QString textFromInterpolations(const QStringList& pieces);
// Escapes plain text for a rich-text fragment.
QString verbatimFragment(const QString& text);

// A fix's word diff as one rich text: kept words unstyled, taken-out words struck through in the
// removed colour, put-in words semibold in teal; spaces and line breaks kept as they stand.
// Main thread only.
QString styledRunsText(const std::vector<EditRun>& runs, ColorScheme scheme);

// Resolves counted phrases written "^[<count> <noun>](inflect: true)": the noun takes its
// plural unless the count is 1; the markup is removed. Other text is kept as it stands. The English
// source texts use it; translations write their plural forms out (tr with a count).
QString inflectedText(const QString& text);
