/*
 * Turns raw model replies into values the app can use, whole or piece by piece. cleanAskReply()
 * judges a finished Ask reply, while AskRelay works on a stream: it gathers text up to the first
 * line feed, reads the label there, then releases the answer with a tail held back so that no part
 * of the canary slips out. Both rely on answerLabel() and answerKind(). The JSON readers start
 * from replyObject(), which cuts the object out of any surrounding chatter; they drop or trim
 * entries that do not fit and give none when nothing usable remains.
 */
#include "cloud/providers/own_key_replies.h"

#include "cloud/net/json_brackets.h"
#include "model/language_tags.h"
#include "model/prediction.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace OwnKeyPrompts {

namespace {

QStringView withoutLeadingSpace(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    return text.sliced(start);
}

// Expects the output of answerLabel() and matches it exactly: a first line "ADD this" has become
// ADDTHIS and names no kind.
std::optional<AnswerKind> answerKind(const QString& label)
{
    if (label == QLatin1String("ADD"))
        return AnswerKind::add;
    if (label == QLatin1String("EDIT"))
        return AnswerKind::edit;
    if (label == QLatin1String("REPLY"))
        return AnswerKind::reply;
    return std::nullopt;
}

// UTF-16 offsets of the grapheme boundaries of a text, its start and end included.
std::vector<qsizetype> graphemeBoundaries(const QString& text)
{
    // The start is listed too, so n characters give n + 1 entries and callers subtract one; an
    // empty text counts 0 characters.
    std::vector<qsizetype> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        boundaries.push_back(finder.position());
    if (boundaries.back() != text.size())
        boundaries.push_back(text.size());
    return boundaries;
}

}  // namespace

// Skipping all other characters lets a decorated label through: "**Off_topic:**" gives OFF_TOPIC.
QString answerLabel(QStringView line)
{
    QString label;
    for (QChar ch : line)
        if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || ch == u'_')
            label.append(ch.toUpper());
    return label;
}

AskOutcome cleanAskReply(const QString& reply, const QString& canary)
{
    const QStringView text = withoutLeadingSpace(reply);
    const qsizetype lineFeed = text.indexOf(u'\n');
    const QString label = answerLabel(lineFeed < 0 ? text : text.first(lineFeed));
    if (label == QLatin1String("OFF_TOPIC"))
        return AskRefusal::offTopic;
    if (label == QLatin1String("HARMFUL"))
        return AskRefusal::declined;
    const std::optional<AnswerKind> kind = answerKind(label);
    if (!kind)
        return AskRefusal::failed;
    // A label without a line feed has no answer after it; the empty body then fails below.
    QString body = lineFeed < 0 ? QString() : text.sliced(lineFeed + 1).toString().trimmed();
    // The fence must enclose the entire body, so a code block in the middle of an answer stays as
    // it is. The opening line may carry a language name.
    static const QRegularExpression fence(QStringLiteral("\\A```[^\\n]*\\n([\\s\\S]*)\\n```\\z"));
    if (const QRegularExpressionMatch match = fence.match(body); match.hasMatch())
        body = match.captured(1).trimmed();
    if (body.isEmpty())
        return AskRefusal::failed;
    // Any text contains the empty string, so without the first test an empty canary would refuse
    // every answer.
    if (!canary.isEmpty() && body.contains(canary))
        return AskRefusal::offTopic;
    return AskAnswer{*kind, body};
}

QStringList words(const QString& text)
{
    QString prepared = text.normalized(QString::NormalizationForm_C);
    // The pattern joins letters only across the plain apostrophe, so the typographic ones are
    // unified first; otherwise a curly "don’t" would split into "don" and "t".
    prepared.replace(QChar(0x2018), u'\'').replace(QChar(0x2019), u'\'').replace(QChar(0x02BC), u'\'');
    prepared = prepared.toLower();
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{M}]+(?:'[\\p{L}\\p{M}]+)*"));
    QStringList found;
    for (auto it = word.globalMatch(prepared); it.hasNext();)
        found.append(it.next().captured());
    return found;
}

std::optional<QByteArray> jsonObjectSpan(const QString& text)
{
    const qsizetype open = text.indexOf(u'{');
    if (open < 0)
        return std::nullopt;
    const QStringView object = QStringView(text).sliced(open);
    // The offset counts from the opening brace, not from the start of `text`.
    const std::optional<qsizetype> close = closingBracket(object, u"{[", u"}]");
    if (!close || object[*close] != u'}')
        return std::nullopt;
    return object.first(*close + 1).toUtf8();
}

namespace {

QStringList whiteSpaceWords(const QString& text)
{
    // With Unicode properties, \s also matches blanks such as the no-break space.
    static const QRegularExpression space(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return text.split(space, Qt::SkipEmptyParts);
}

// Broken JSON is discarded instead of thrown, so callers see one result, none, for a reply without
// an object and for one that does not parse.
std::optional<Json> replyObject(const QString& reply)
{
    const std::optional<QByteArray> span = jsonObjectSpan(reply);
    if (!span)
        return std::nullopt;
    Json object = json::parseOrDiscarded(*span);
    if (object.is_discarded() || !object.is_object())
        return std::nullopt;
    return object;
}

// A missing or invalid tag becomes "und", so a bad source never costs the reply its content.
QString replySource(const Json& object)
{
    const auto source = object.find("source");
    return source == object.end() ? QStringLiteral("und") : normalizedLanguage(*source).value_or(QStringLiteral("und"));
}

}  // namespace

QString cleanPrediction(const QString& reply, const QString& typed)
{
    // Quotes are stripped before the NONE test, so that a quoted NONE is recognised too.
    static const QRegularExpression quotes(QStringLiteral("^\\s*[\"'\u201C\u2018`]+|[\"'\u201D\u2019`]+\\s*$"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    QString unquoted = reply;
    unquoted.replace(quotes, QString());
    QStringList replyWords = whiteSpaceWords(unquoted);
    if (replyWords.isEmpty())
        return QString();
    // The pattern must match the whole reply: "None." is dropped, "None of them" is kept.
    static const QRegularExpression none(QRegularExpression::anchoredPattern(QStringLiteral("NONE[.!]?")),
                                         QRegularExpression::CaseInsensitiveOption);
    if (none.match(replyWords.join(u' ')).hasMatch())
        return QString();
    QStringList typedWords = whiteSpaceWords(typed);
    if (typedWords.size() > 8)
        typedWords = typedWords.mid(typedWords.size() - 8);
    for (qsizetype k = std::min(typedWords.size(), replyWords.size()); k >= 1; --k) {
        if (typedWords.mid(typedWords.size() - k) == replyWords.mid(0, k)) {
            replyWords.remove(0, k);
            break;
        }
    }
    return cutAtSentenceEnd(replyWords.join(u' '));
}

std::optional<QString> normalizedLanguage(const Json& value)
{
    if (!value.is_string())
        return std::nullopt;
    const QString tag = QString::fromStdString(value.get<std::string>());
    if (!isLanguageTag(tag))
        return std::nullopt;
    const auto allLetters = [](const QString& piece) {
        return std::all_of(piece.begin(), piece.end(), [](QChar ch) { return ch.isLetter(); });
    };
    const auto allDigits = [](const QString& piece) {
        return std::all_of(piece.begin(), piece.end(), [](QChar ch) { return ch.isDigit(); });
    };
    QStringList subtags = tag.split(u'-', Qt::SkipEmptyParts);
    // Case follows position and length: after the first subtag, four letters are capitalised and
    // two are upper-cased; the rest becomes lower case. "SR-latn-rs" gives "sr-Latn-RS".
    for (qsizetype index = 0; index < subtags.size(); ++index) {
        QString& piece = subtags[index];
        if (index > 0 && piece.size() == 4 && allLetters(piece))
            piece = piece.left(1).toUpper() + piece.mid(1).toLower();
        else if (index > 0 && piece.size() == 2 && allLetters(piece))
            piece = piece.toUpper();
        else if (!(index > 0 && piece.size() == 3 && allDigits(piece)))
            piece = piece.toLower();
    }
    return subtags.join(u'-');
}

std::optional<TranslationReply> parseTranslations(const QString& reply)
{
    const std::optional<Json> object = replyObject(reply);
    if (!object)
        return std::nullopt;
    const auto translations = object->find("translations");
    if (translations == object->end() || !translations->is_array())
        return std::nullopt;
    TranslationReply result;
    // Unusable elements are skipped one by one; the first of equal texts keeps its place in the
    // order.
    for (const Json& element : *translations) {
        if (!element.is_string())
            continue;
        const QString text = QString::fromStdString(element.get<std::string>()).trimmed();
        if (text.isEmpty()
            || std::find(result.translations.begin(), result.translations.end(), text) != result.translations.end())
            continue;
        result.translations.push_back(text);
    }
    if (result.translations.empty())
        return std::nullopt;
    result.source = replySource(*object);
    return result;
}

std::optional<ExplanationReply> parseTranslation(const QString& reply)
{
    const std::optional<Json> object = replyObject(reply);
    if (!object)
        return std::nullopt;
    ExplanationReply result;
    try {
        result.explanation = object->get<Explanation>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    Explanation& explanation = result.explanation;
    using Kind = Explanation::Kind;
    // Only an acronym keeps an expansion; the same rule applies to each term of a sentence below.
    if (explanation.kind != Kind::acronym)
        explanation.expansion.reset();
    // Duplicates go before the cut to three, so they take up no place: a, a, b, c still gives a,
    // b, c.
    std::vector<QString> examples;
    for (QString& example : explanation.examples)
        if (std::find(examples.begin(), examples.end(), example) == examples.end())
            examples.push_back(std::move(example));
    explanation.examples = std::move(examples);
    // A sentence keeps terms and no examples; the other kinds keep examples and no terms. The size
    // tests matter because resize() would pad a shorter list with empty entries.
    if (explanation.kind == Kind::sentence) {
        explanation.examples.clear();
        if (explanation.terms.size() > 4)
            explanation.terms.resize(4);
        for (Explanation::Term& term : explanation.terms)
            if (term.kind != Kind::acronym)
                term.expansion.reset();
    } else {
        if (explanation.examples.size() > 3)
            explanation.examples.resize(3);
        explanation.terms.clear();
    }
    const auto translation = object->find("translation");
    if (translation != object->end() && translation->is_string())
        result.translation = QString::fromStdString(translation->get<std::string>()).trimmed();
    result.source = replySource(*object);
    return result;
}

// The length is read from the member, as the parameter has been moved from by then; m_canary must
// therefore stay declared before m_canaryLength.
AskRelay::AskRelay(bool reading, QString canary)
    : m_reading(reading), m_canary(std::move(canary)), m_canaryLength(qsizetype(graphemeBoundaries(m_canary).size()) - 1)
{
}

QList<AskEvent> AskRelay::feed(const QString& delta)
{
    if (m_decided) {
        if (!m_kind || m_leaked)
            return {};
        m_answer += delta;
        return answerGrew();
    }
    m_head += delta;
    const QStringView head = withoutLeadingSpace(m_head);
    const qsizetype lineFeed = head.indexOf(u'\n');
    if (lineFeed < 0)
        return {};
    // Set even when the label names no kind: kind() then stays empty and later pieces are ignored.
    m_decided = true;
    const std::optional<AnswerKind> kind = answerKind(answerLabel(head.first(lineFeed)));
    if (!kind)
        return {};
    // While reading, any accepted label counts as a reply.
    m_kind = m_reading ? AnswerKind::reply : *kind;
    QList<AskEvent> events{AskEvent::ofKind(*m_kind)};
    // `head` points into m_head, so the answer is copied out before m_head is cleared.
    m_answer = head.sliced(lineFeed + 1).toString();
    m_head.clear();
    events += answerGrew();
    return events;
}

// Searches the whole answer, since a canary may arrive split over several pieces. Once found,
// m_leaked stays set and feed() shows nothing more.
QList<AskEvent> AskRelay::answerGrew()
{
    if (!m_canary.isEmpty() && m_answer.contains(m_canary)) {
        m_leaked = true;
        return {};
    }
    return releasable(false);
}

QList<AskEvent> AskRelay::releasable(bool final)
{
    const std::vector<qsizetype> boundaries = graphemeBoundaries(m_answer);
    const qsizetype total = qsizetype(boundaries.size()) - 1;
    // A canary of n characters that is still incomplete can have at most its first n - 1 here, so
    // that many are held back: with n = 4 and 9 characters, end is 6. For a short answer the
    // difference can fall below m_unsent, which then wins.
    qsizetype end = final ? total : std::max(m_unsent, total - m_canaryLength + 1);
    // An empty canary makes the sum above total + 1, one past the last boundary.
    end = std::min(end, total);
    const qsizetype from = std::min(m_unsent, total);
    // Positions count characters, while mid() needs UTF-16 offsets; the boundaries translate
    // between them.
    QString chunk = m_answer.mid(boundaries[size_t(from)], boundaries[size_t(end)] - boundaries[size_t(from)]);
    m_unsent = std::max(m_unsent, end);
    // Blanks are dropped until the first visible text has gone out, even when they come in pieces
    // of their own.
    if (!m_sent)
        chunk = withoutLeadingSpace(chunk).toString();
    if (chunk.isEmpty())
        return {};
    m_sent = true;
    return {AskEvent::ofDelta(chunk)};
}

}  // namespace OwnKeyPrompts
