/*
 * Builds the instructions and user messages for translating, explaining, asking and predicting
 * with the user's own key. Fixed wording comes from JSON catalogs in the app's resources, each
 * decoded on first use and then shared. The builders fill its placeholders and add what the
 * request holds, and the ask and predict prompts wrap the user's words in tags carrying a marker,
 * after stripping look-alike tags from them. Separate helpers detect the source language and
 * choose the target.
 */
#include "cloud/providers/own_key_prompts.h"

#include "common/bounded_file.h"
#include "model/domain_profile.h"
#include "model/language_tags.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>

// Q_INIT_RESOURCE declares a function, so it must be used outside any namespace; that is why this
// stands apart from the code below.
static void initPromptResources()
{
    Q_INIT_RESOURCE(own_key_prompts);
}

namespace OwnKeyPrompts {

namespace {

// Returns a reference into the given object, so that object must outlive its use. A non-object and
// an absent key throw different JsonDecodeErrors, which load turns into a fatal exit.
const Json& member(const Json& object, const char* key)
{
    if (!object.is_object())
        throw JsonDecodeError::typeMismatch(key, "catalog value");
    const auto found = object.find(key);
    if (found == object.end())
        throw JsonDecodeError::keyNotFound(key);
    return *found;
}

QString string(const Json& object, const char* key)
{
    const Json& value = member(object, key);
    if (!value.is_string())
        throw JsonDecodeError::typeMismatch(key, "catalog value");
    return QString::fromStdString(value.get<std::string>());
}

// One item of another type rejects the whole list; an empty array is accepted.
QStringList strings(const Json& object, const char* key)
{
    const Json& value = member(object, key);
    if (!value.is_array())
        throw JsonDecodeError::typeMismatch(key, "catalog value");
    QStringList list;
    for (const Json& item : value) {
        if (!item.is_string())
            throw JsonDecodeError::typeMismatch(key, "catalog value");
        list.append(QString::fromStdString(item.get<std::string>()));
    }
    return list;
}

QMap<QString, QString> stringMap(const Json& object, const char* key)
{
    const Json& value = member(object, key);
    if (!value.is_object())
        throw JsonDecodeError::typeMismatch(key, "catalog value");
    QMap<QString, QString> map;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!it->is_string())
            throw JsonDecodeError::typeMismatch(key, "catalog value");
        map.insert(QString::fromStdString(it.key()), QString::fromStdString(it->get<std::string>()));
    }
    return map;
}

// The catalogs ship with the app, so a failure can't be recovered from: an absent resource or a
// wrong shape ends the process through qFatal. This is also why the function needs no return after
// the catch.
template <typename Record> Record load(const char* name, Record (*decode)(const Json&))
{
    initPromptResources();
    try {
        // The read is bounded at 1024 * 1024 = 1,048,576 bytes; a catalog that outgrows this needs
        // a higher bound.
        const auto bytes = bounded_file::readOrNone(QStringLiteral(":/prompts/%1.json").arg(QLatin1String(name)), 1024 * 1024);
        if (!bytes)
            throw JsonDecodeError::dataCorrupted(name);
        return decode(json::parse(*bytes));
    } catch (const JsonDecodeError&) {
        qFatal("%s.json is missing from the app", name);
    }
}

}  // namespace

// The values are matched to the Catalog fields by position, not by name. Reordering either side
// without the other puts texts in the wrong place with no compile error, since neighbouring fields
// are strings.
Catalog decodeCatalog(const Json& json)
{
    const Json& translate = member(json, "translate");
    const Json& explain = member(json, "explain");
    return Catalog{
        {string(translate, "role"), string(translate, "reply"), string(translate, "one"), string(translate, "many"),
         string(translate, "count"), string(translate, "untrusted"), string(translate, "register")},
        {string(explain, "role"), string(explain, "translated"), strings(explain, "rules"), string(explain, "register")}};
}

AskCatalog decodeAskCatalog(const Json& json)
{
    const Json& read = member(json, "read");
    return AskCatalog{.canary = string(json, "canary"),
                      .instructions = strings(json, "instructions"),
                      .presets = stringMap(json, "presets"),
                      .read = {.instructions = strings(read, "instructions"),
                               .presets = stringMap(read, "presets"),
                               .summaryStyles = stringMap(read, "summary_styles")}};
}

PredictCatalog decodePredictCatalog(const Json& json)
{
    return PredictCatalog{strings(json, "instructions")};
}

// A local static is initialized once, even when threads race to the first call. Translate and
// explain share this catalog.
const Catalog& translateCatalog()
{
    static const Catalog catalog = load("own-key-translate", &decodeCatalog);
    return catalog;
}

const AskCatalog& askCatalog()
{
    static const AskCatalog catalog = load("own-key-ask", &decodeAskCatalog);
    return catalog;
}

const PredictCatalog& predictCatalog()
{
    static const PredictCatalog catalog = load("own-key-predict", &decodePredictCatalog);
    return catalog;
}

// Replaces {name} with its value and leaves unknown names as they stand: "{count} in {into}" with
// only count = "one" gives "one in {into}". Inserted values are not scanned again, so braces
// inside them stay literal.
QString fillPlaceholders(const QString& text, const QMap<QString, QString>& values)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{([^{}]*)\\}"));
    QString filled;
    // The end of the last match, where the next untouched stretch begins. For "a {x} b" the match
    // spans 2 to 5, so "a " is copied first and " b" after the loop.
    qsizetype copied = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        filled += QStringView(text).sliced(copied, match.capturedStart() - copied);
        const auto value = values.constFind(match.captured(1));
        filled += value != values.cend() ? *value : match.captured();
        copied = match.capturedEnd();
    }
    filled += QStringView(text).sliced(copied);
    return filled;
}

// Gives "French (fr)" for "fr". The code stays in brackets because the name covers the language
// only, so a region would otherwise be lost. Codes QLocale doesn't know come back unchanged.
QString languageName(const QString& code)
{
    const QLocale locale(code);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return code;
    const QString name = QLocale::languageToString(locale.language());
    if (name.isEmpty() || name == code)
        return code;
    return name + QStringLiteral(" (") + code + u')';
}

// Returns one line or none, so callers can append the result without a check. A context that isn't
// a known DomainProfile value adds nothing.
QStringList registerLines(const std::optional<QString>& context, const QString& line)
{
    if (!context)
        return {};
    const std::optional<DomainProfile> profile = json::fromRawValue<DomainProfile>(*context);
    if (!profile)
        return {};
    const QString guidance = toneGuidance(*profile);
    // Only the guidance up to the first semicolon is used: "formal; no slang" would give "formal".
    const qsizetype semicolon = guidance.indexOf(u';');
    return {fillPlaceholders(line,
                             {{QStringLiteral("label"), label(*profile)},
                              {QStringLiteral("register"), semicolon < 0 ? guidance : guidance.left(semicolon)}})};
}

// Blank text counts as absent: "  hi " gives "hi", and spaces alone give nullopt.
std::optional<QString> trimmedOrNil(const std::optional<QString>& value)
{
    if (!value)
        return std::nullopt;
    const QString trimmed = value->trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

// Eight random bytes as two hex digits each make 16 characters. Zero padding keeps the length
// fixed: 10 becomes "0a".
QString randomMarker()
{
    QString marker;
    for (int i = 0; i < 8; ++i)
        marker += QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(256), 2, 16, QLatin1Char('0'));
    return marker;
}

// Removes opening and closing text and ask tags in any case, with or without a marker suffix, so
// that quoted words can't close or open a block of askPrompt. "<textual>" stays, since only a
// hyphen, white space or ">" may follow the name.
QString stripAskTags(const QString& text)
{
    static const QRegularExpression tags(QStringLiteral("</?\\s*(?:text|ask)(?:-[^>]*)?\\s*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    return QString(text).remove(tags);
}

// The counterpart for predictPrompt, whose blocks are text and before; ask tags are left in place
// here.
QString stripPredictTags(const QString& text)
{
    static const QRegularExpression tags(QStringLiteral("</?\\s*(?:text|before)(?:-[^>]*)?>"),
                                         QRegularExpression::CaseInsensitiveOption);
    return QString(text).remove(tags);
}

// The reading flag picks the instruction list as request.reading picks the presets in askPrompt,
// so both should come from the same request.
QString askInstructions(bool reading)
{
    const AskCatalog& catalog = askCatalog();
    return QStringLiteral("Marker: ") + catalog.canary + QStringLiteral("\n\n")
        + (reading ? catalog.read.instructions : catalog.instructions).join(QStringLiteral("\n\n"));
}

// The same marker closes each block that it opens. Everything after the ask block is context about
// the request, one item a line.
QString askPrompt(const AskRequest& request, const QString& marker)
{
    QStringList lines{QStringLiteral("<text-%1>").arg(marker)};
    // A conversation takes the place of request.text, which is then ignored.
    if (request.conversation) {
        QStringList chat;
        for (const ChatMessage& message : request.conversation->messages)
            chat << chatLine(message);
        lines << chat.join(u'\n');
    } else {
        lines << stripAskTags(request.text);
    }
    lines << QStringLiteral("</text-%1>").arg(marker) << QStringLiteral("<ask-%1>").arg(marker);
    const AskCatalog& catalog = askCatalog();
    if (!request.preset) {
        // Without a preset the ask is the user's own words, so it is stripped like the text; a
        // missing ask leaves an empty line in the block.
        lines << stripAskTags(request.ask.value_or(QString()));
    } else if (*request.preset == AskPreset::summarizeChat) {
        // Chat summaries take their wording from the read catalog whatever request.reading says,
        // with topics as the default style.
        const QString style = json::rawValue(request.style.value_or(SummaryStyle::topics));
        lines << QStringLiteral("Quick ask, summarize_chat: ") + catalog.read.summaryStyles.value(style);
    } else {
        const QString key = json::rawValue(*request.preset);
        const auto& presets = request.reading ? catalog.read.presets : catalog.presets;
        lines << QStringLiteral("Quick ask, ") + key + QStringLiteral(": ") + presets.value(key);
    }
    lines << QStringLiteral("</ask-%1>").arg(marker);
    if (request.conversation) {
        // Any scope other than "unread" is described as the messages on the page.
        const QString scope = request.conversation->scope == QLatin1String("unread")
            ? QStringLiteral("the messages since the unread line")
            : QStringLiteral("the messages the page shows");
        lines << QStringLiteral("Chat: ") + scope
                + QStringLiteral(", one message a line as name (time): words; \"You\" is the user.");
    }
    // When reading, the language is stated for any ask. Otherwise only a preset gets the line; a
    // free ask with a language gets none.
    if (request.language) {
        if (request.reading)
            lines << QStringLiteral("Reading language: ") + *request.language;
        else if (request.preset)
            lines << QStringLiteral("Language for a REPLY: ") + *request.language;
    }
    QStringList profile;
    if (request.context)
        profile << QStringLiteral("context: ") + stripAskTags(*request.context);
    if (request.instructions)
        profile << QStringLiteral("instructions: ") + stripAskTags(*request.instructions);
    if (!profile.isEmpty())
        lines << QStringLiteral("Writing profile: ") + profile.join(QStringLiteral("; "));
    return lines.join(u'\n');
}

// Produces "Ann (10:05): Hi" for a message. A line break inside the words is followed by two
// spaces, so "Hi", a blank line and "there" become "Hi" and an indented "there", and a
// continuation can't pass for a new message.
QString chatLine(const ChatMessage& message)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression lineBreak(QStringLiteral("\\s*\n\\s*"), QRegularExpression::UseUnicodePropertiesOption);
    const auto oneLine = [](const QString& text) {
        return stripAskTags(text).replace(whiteSpace, QStringLiteral(" ")).trimmed();
    };
    // Tags are stripped before trimming, so a name made only of such tags also ends up as
    // "Someone".
    QString name = oneLine(message.from);
    if (name.isEmpty())
        name = QStringLiteral("Someone");
    const QString time = message.at ? QStringLiteral(" (") + oneLine(*message.at) + u')' : QString();
    const QString words = stripAskTags(message.text).trimmed().replace(lineBreak, QStringLiteral("\n  "));
    return name + time + QStringLiteral(": ") + words;
}

QString predictInstructions()
{
    return predictCatalog().instructions.join(u'\n');
}

QString predictPrompt(const Json& body, const QString& marker)
{
    // Absent, non-string and empty values all read as nullopt, so the optional blocks below need
    // one test each.
    const auto text = [&](const char* key) -> std::optional<QString> {
        const auto found = body.find(key);
        if (found == body.end() || !found->is_string() || found->get_ref<const std::string&>().empty())
            return std::nullopt;
        return QString::fromStdString(found->get<std::string>());
    };
    QStringList lines;
    if (const auto before = text("before"))
        lines << QStringLiteral("<before-%1>").arg(marker) << stripPredictTags(*before)
              << QStringLiteral("</before-%1>").arg(marker);
    // Unlike the before block, the text block is written even when empty, so the prompt keeps its
    // shape.
    lines << QStringLiteral("<text-%1>").arg(marker) << stripPredictTags(text("text").value_or(QString()))
          << QStringLiteral("</text-%1>").arg(marker);
    QStringList profile;
    if (const auto context = text("context"))
        profile << QStringLiteral("context: ") + stripPredictTags(*context);
    if (const auto instructions = text("instructions"))
        profile << QStringLiteral("instructions: ") + stripPredictTags(*instructions);
    if (!profile.isEmpty())
        lines << QStringLiteral("Writing profile: ") + profile.join(QStringLiteral("; "));
    const auto languages = body.find("languages");
    // One item that isn't a string drops the whole line: ["en", 3] adds nothing rather than a
    // partial list.
    if (languages != body.end() && languages->is_array() && !languages->empty()
        && std::all_of(languages->begin(), languages->end(), [](const Json& item) { return item.is_string(); })) {
        QStringList names;
        for (const Json& item : *languages)
            names << QString::fromStdString(item.get<std::string>());
        lines << QStringLiteral("Languages they write: ") + names.join(QStringLiteral(", "));
    }
    return lines.join(u'\n');
}

QString translateInstructions(const QString& target, int variations, const std::optional<QString>& context)
{
    const Catalog::Translate& texts = translateCatalog().translate;
    const QString into = languageName(target);
    // Filled before it goes into texts.count, because fillPlaceholders doesn't look inside
    // inserted values. With 3 variations, {variations} in texts.many becomes "3" and that phrase
    // then replaces {count}.
    const QString count =
        variations == 1 ? texts.one : fillPlaceholders(texts.many, {{QStringLiteral("variations"), QString::number(variations)}});
    QStringList parts{fillPlaceholders(texts.role, {{QStringLiteral("into"), into}}), texts.reply,
                      fillPlaceholders(texts.count, {{QStringLiteral("count"), count}, {QStringLiteral("into"), into}}),
                      texts.untrusted};
    parts += registerLines(context, texts.registerLine);
    return parts.join(QStringLiteral("\n\n"));
}

QString explainInstructions(const QString& language, const std::optional<QString>& context, bool hasTranslation)
{
    const Catalog::Explain& texts = translateCatalog().explain;
    const QMap<QString, QString> into{{QStringLiteral("into"), languageName(language)}};
    QStringList parts{fillPlaceholders(texts.role, into)};
    // The line about an existing translation goes between the role and the rules, and only when
    // there is one to refer to.
    if (hasTranslation)
        parts << texts.translated;
    for (const QString& rule : texts.rules)
        parts << fillPlaceholders(rule, into);
    parts += registerLines(context, texts.registerLine);
    return parts.join(QStringLiteral("\n\n"));
}

// An explicit target wins. The source must be a base code, as detectDominantLanguage returns it,
// because it is compared directly with baseLanguageCode results. Nullopt means there is no
// language to translate into.
std::optional<QString> targetLanguage(const TranslationRequest& request, const std::optional<QString>& source)
{
    if (request.target)
        return request.target;
    const std::optional<QString>& writing = request.writingLanguage;
    const std::optional<QString>& own = request.yourLanguage;
    if (!writing) {
        // With no writing language, English goes to the user's own language, which may be unset,
        // and anything else, including an unknown source, goes to English.
        if (source == QLatin1String("en"))
            return own;
        return QStringLiteral("en");
    }
    const bool ownCounts = own && baseLanguageCode(*own) != baseLanguageCode(*writing);
    if (ownCounts) {
        if (!source)
            return writing;
        // With own "fr" and writing "en", a French source gives "en", while English or German
        // gives "fr".
        return baseLanguageCode(*own) == *source ? writing : own;
    }
    // Here only the writing language counts, because the own one is unset or has the same base.
    // Text already in that language has no target.
    if (!source || *source != baseLanguageCode(*writing))
        return writing;
    return std::nullopt;
}

// Writes the object by hand so that the fields keep the list's order and absent ones are left out:
// text "Hi", an unset note and to "fr" give {"text":"Hi","to":"fr"}. With nothing set the result
// is {}.
QString translateUserMessage(const QList<std::pair<QString, std::optional<QString>>>& fields)
{
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : fields) {
        if (!value)
            continue;
        // The comma depends on what has been written, not on the position, since leading fields
        // may be skipped.
        if (!first)
            text += ',';
        // dump quotes and escapes both key and value; the replace handler keeps it from throwing
        // on invalid UTF-8.
        text += Json(key.toStdString()).dump(-1, ' ', false, Json::error_handler_t::replace) + ':'
            + Json(value->toStdString()).dump(-1, ' ', false, Json::error_handler_t::replace);
        first = false;
    }
    return QString::fromStdString(text + '}');
}

}  // namespace OwnKeyPrompts

std::optional<QString> detectDominantLanguage(const QString& text, const LanguageRecognizer& recognizer)
{
    const std::optional<LanguageHypothesis> hypothesis = recognizer.dominantLanguage(text);
    // A guess below even odds is treated as no answer: 0.49 gives nullopt, 0.5 is accepted.
    // targetLanguage then falls back to its rules for an unknown source.
    if (!hypothesis || hypothesis->probability < 0.5)
        return std::nullopt;
    return baseLanguageCode(hypothesis->language);
}
