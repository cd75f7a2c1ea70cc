/*
 * Builds the fonts, line measures and rich text that views share. systemFont() converts pixels to
 * points, and the other fonts take their size from it. fontLineHeight() lays out sample text once
 * per size and then answers from a cache; textLineSpacing() derives its extra space from that
 * height. Separately, styledRunsText() turns diff runs into escaped markup and inflectedText()
 * rewrites counted phrases.
 */
#include "ui/typography.h"

#include "ui/palette.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextLayout>
#include <QThread>

#include <cmath>
#include <map>

namespace {
std::map<double, double>& lineHeightCache()
{
    static std::map<double, double> cache;  // main thread only
    return cache;
}
int measurements = 0;

double measureLineHeight(double size)
{
    ++measurements;
    QString text = QStringLiteral("A\nA\nA\nA");
    // QTextLayout starts a new line at a line separator, not at a plain newline character.
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, systemFont(size));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(1e6);
        // Each line is placed below the previous ones, so after the loop the height is the sum of
        // all four.
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height * 0.25;
}

QString plural(const QString& noun)
{
    // "fix" becomes "fixes" and "match" becomes "matches".
    if (noun.endsWith(u's') || noun.endsWith(u'x') || noun.endsWith(QLatin1String("ch")) || noun.endsWith(QLatin1String("sh")))
        return noun + QLatin1String("es");
    // "reply" becomes "replies", but "day" keeps its y because a vowel precedes it. The size check
    // protects the look at the letter before the last.
    if (noun.size() > 1 && noun.endsWith(u'y') && !QStringLiteral("aeiou").contains(noun.at(noun.size() - 2)))
        return noun.chopped(1) + QLatin1String("ies");
    return noun + u's';
}
}  // namespace

QFont systemFont(double size, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    // Qt's pixel sizes are whole numbers: fractional sizes go through points at the font DPI.
    font.setPointSizeF(size * 72.0 / 96.0);
    font.setWeight(weight);
    return font;
}

QFont monospacedSystemFont(double size, QFont::Weight weight)
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(systemFont(size, weight).pointSizeF());
    fixed.setWeight(weight);
    return fixed;
}

bool hasTabularDigits(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const qreal zero = metrics.horizontalAdvance(u'0');
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        // Compared with a tolerance, since advances are floating-point; one digit of another width
        // is enough to fail.
        if (!qFuzzyCompare(metrics.horizontalAdvance(QChar(digit)), zero))
            return false;
    }
    return true;
}

QFont tabularDigitsFont(double size, QFont::Weight weight)
{
    const QFont font = systemFont(size, weight);
    return hasTabularDigits(font) ? font : monospacedSystemFont(size, weight);
}

double fontLineHeight(double size)
{
    auto& cache = lineHeightCache();
    if (const auto found = cache.find(size); found != cache.end())
        return found->second;
    const double height = measureLineHeight(size);
    // The key is the size alone: a height measured before a change of the application font stays
    // in use.
    cache.emplace(size, height);
    return height;
}

QList<double> cachedLineHeightSizes()
{
    QList<double> sizes;
    for (const auto& [size, height] : lineHeightCache())
        sizes.append(size);
    return sizes;
}

int lineHeightMeasurementCount()
{
    return measurements;
}

LineSpacing textLineSpacing(double factor, double size)
{
    double spacing = factor * size - fontLineHeight(size);
    // Happens when the font's own height already reaches factor × size, as with 1.0 × 12 against a
    // height of 15.
    if (!(spacing > 0))  // also NaN
        spacing = 0;
    return {spacing, spacing * 0.5};
}

QString textFromInterpolations(const QStringList& pieces)
{
    return pieces.join(QString());
}

QString verbatimFragment(const QString& text)
{
    return text.toHtmlEscaped();
}

QString styledRunsText(const std::vector<EditRun>& runs, ColorScheme scheme)
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    QStringList pieces;
    pieces.reserve(qsizetype(runs.size()));
    for (const auto& run : runs) {
        // Escaped before any markup goes around it, so a "<" in the user's text shows as a
        // character and cannot open a tag.
        const QString text = verbatimFragment(run.text);
        switch (run.kind) {
        case EditRun::Kind::kept: pieces.append(text); break;
        case EditRun::Kind::takenOut: {
            const QString colour = paletteColor(PaletteToken::removedText).resolve(scheme).name(QColor::HexArgb);
            // Both values go into one arg() call: with chained calls, a "%1" or "%2" inside an
            // earlier value could be taken for a placeholder.
            pieces.append(QStringLiteral("<span style=\"color:%1; text-decoration:line-through\">%2</span>").arg(colour, text));
            break;
        }
        case EditRun::Kind::putIn: {
            const QString colour = paletteColor(PaletteToken::tealText).resolve(scheme).name(QColor::HexArgb);
            pieces.append(QStringLiteral("<span style=\"color:%1; font-weight:600\">%2</span>").arg(colour, text));
            break;
        }
        }
    }
    // No runs give an empty string rather than an empty span, so callers can test the result for
    // emptiness.
    if (pieces.isEmpty())
        return {};
    // Verbatim: rich text would collapse runs of spaces and drop line breaks, so a fix that only
    // removes a space would show next to nothing struck through.
    return QStringLiteral("<span style=\"white-space:pre-wrap\">%1</span>").arg(textFromInterpolations(pieces));
}

// Copies the text between matches unchanged and replaces each match by its count and noun: "^[3
// reply](inflect: true)" becomes "3 replies".
QString inflectedText(const QString& text)
{
    // The count may carry the locale's group separators ("1,000").
    static const QRegularExpression counted(
        QStringLiteral(R"(\^\[(-?\d[\d,.'\x{00A0}\x{202F}]*)\s+([^\]]+?)\]\(inflect:\s*true\))"));
    QString result;
    qsizetype last = 0;
    for (auto it = counted.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        result += text.mid(last, match.capturedStart() - last);
        const QString count = match.captured(1);
        const QString noun = match.captured(2);
        // Only the exact text "1" keeps the singular; "0", "-1" and "1,000" take the plural.
        result += count + u' ' + (count == QLatin1String("1") ? noun : plural(noun));
        last = match.capturedEnd();
    }
    // The rest after the last match, or the whole text when nothing matched.
    result += text.mid(last);
    return result;
}
