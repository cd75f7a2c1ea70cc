// The interface's translations: each language's .qm is in the app, loads and translates, and
// every text of its .ts is finished and keeps the source's placeholders, tags and accelerator.
#include "app/interface_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

struct TranslatedMessage {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    bool finished = true;
    // One entry for a plain text; for a counted one, an entry per plural form in the order of the
    // file.
    QStringList forms;
};

QString translationsFolder()
{
    // The .ts files are found relative to the test data folder, two levels up; with the variable
    // unset the path would start at the working directory.
    return QDir(qEnvironmentVariable("PARLAVENT_TEST_DATA")).absoluteFilePath(QStringLiteral("../../translations"));
}

// The messages of a .ts file that the code still has (vanished and obsolete ones left out).
std::vector<TranslatedMessage> readMessages(const QString& path, QString* error)
{
    std::vector<TranslatedMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TranslatedMessage message;
    // Reset for each message and settled by its translation element. The message is stored only at
    // its end tag, once its forms and type are known.
    bool kept = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"name") {
                // The name belongs to the whole context, so it is held outside the message and
                // copied into each one that follows.
                context = xml.readElementText();
            } else if (name == u"message") {
                // A fresh message keeps the forms and the comment of the one before from leaking
                // into this one, as many messages have no comment element.
                message = TranslatedMessage();
                message.context = context;
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
                kept = true;
            } else if (name == u"source") {
                message.source = xml.readElementText();
            } else if (name == u"comment") {
                message.comment = xml.readElementText();
            } else if (name == u"translation") {
                const auto type = xml.attributes().value(QLatin1String("type"));
                // A translation without a type attribute is a finished one, so a message is kept
                // and counts as finished unless the attribute says otherwise.
                kept = type != u"vanished" && type != u"obsolete";
                message.finished = type != u"unfinished";
                // The translation of a counted text holds numerusform elements instead of text.
                // readElementText() would raise an error on such a child, so they are left to the
                // next rounds of the loop.
                if (!message.numerus)
                    message.forms.append(xml.readElementText());
            } else if (name == u"numerusform") {
                message.forms.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == u"message" && kept) {
            messages.push_back(message);
        }
    }
    // After a parse error the messages read so far are still returned, so only the error tells a
    // short list from a whole one. Success leaves the error untouched: it has to be empty before
    // the call.
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

QStringList sortedMatches(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    for (const auto& match : pattern.globalMatch(text))
        found.append(match.captured(0));
    // A translation may put its words in another order, so matches are compared sorted; repeated
    // ones are kept here.
    std::sort(found.begin(), found.end());
    return found;
}

// "%1", "%L2", "%n", "%Ln": what .arg() and plurals fill in.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found = sortedMatches(text, pattern);
    // A translation may use a placeholder more or fewer times than the source does, as long as it
    // uses it: "%1 and %1" gives just "%1".
    found.removeDuplicates();
    return found;
}

QStringList htmlTags(const QString& text)
{
    // A letter has to follow the bracket or the slash, so "a < b" holds no tag. Repeated tags stay
    // in the list, so their number has to agree as well.
    static const QRegularExpression pattern(QStringLiteral("</?[a-zA-Z][a-zA-Z0-9]*[^<>]*>"));
    QStringList found = sortedMatches(text, pattern);
    static const QRegularExpression attributes(QStringLiteral("\\s.*>$"));
    for (QString& tag : found)
        tag.replace(attributes, QStringLiteral(">"));  // attribute values (links, styles) may differ
    // Dropping the attributes can change the order: "<a x>" sorts before "<a1>", but "<a>" sorts
    // after it. Without a second sort, equal sets of tags could compare as different.
    std::sort(found.begin(), found.end());
    return found;
}

// Whether a menu text marks a letter for its accelerator ("&Quit"); "&&" is a literal ampersand,
// "&amp;" an entity of rich text.
bool hasAccelerator(const QString& text)
{
    // In "Tom && Jerry" the first ampersand is ruled out by the one after it and the second by the
    // one before it. The final \S rules out an ampersand followed by a space, as in "R & D".
    static const QRegularExpression pattern(QStringLiteral("(?<!&)&(?!&|[a-zA-Z]+;|#[0-9]+;)\\S"));
    return pattern.match(text).hasMatch();
}

// The product's and the plans' names stay as they are in every language: a text naming one names
// it too, and a text that is only a plan's name is that name.
QString renamed(const TranslatedMessage& message)
{
    for (const QString& name : {QStringLiteral("Parlavent"), QStringLiteral("Velto"), QStringLiteral("Free")}) {
        // "Free" is an everyday word too, so it counts only as the whole source: "Free up space"
        // may be translated at will, while "Quit Parlavent" has to keep the name in each of its
        // forms.
        const bool named = name == u"Free" ? message.source == name : message.source.contains(name);
        if (named && std::any_of(message.forms.begin(), message.forms.end(), [&](const QString& form) { return !form.contains(name); }))
            return QStringLiteral("\"%1\" translated").arg(name);
    }
    return {};
}

// What is wrong with one translation; empty when nothing is.
QString problemOf(const TranslatedMessage& message)
{
    // The first problem found is the one returned, so a message counts once however much is wrong
    // with it, and the later checks can rely on there being forms with text in them.
    if (!message.finished)
        return QStringLiteral("unfinished");
    if (message.forms.isEmpty() || std::any_of(message.forms.begin(), message.forms.end(), [](const QString& form) {
            return form.trimmed().isEmpty();
        }))
        return QStringLiteral("empty");
    for (const QString& form : message.forms) {
        // The English sources mark counted nouns for the English plural; a translation writes its
        // plural forms out.
        if (form.contains(u"](inflect:"))
            return QStringLiteral("English plural markup");
        // Made anew for each form, because the exception for the first form below takes "%n" out
        // of it.
        QStringList expected = placeholders(message.source);
        // A plural form for exactly one may say "one" in words rather than "%n".
        QStringList got = placeholders(form);
        // Comparing addresses finds the first form, which works because the loop goes by
        // reference. For "ein Entwurf" and "%n Entwürfe" the first form is excused from "%n", the
        // second is not. A language with a single form gets no exception, as that form serves
        // every number.
        if (message.numerus && message.forms.size() > 1 && &form == &message.forms.front() && !got.contains(u"%n"))
            expected.removeAll(QStringLiteral("%n"));
        if (got != expected)
            return QStringLiteral("placeholders %1, not %2").arg(got.join(u' '), expected.join(u' '));
        if (htmlTags(form) != htmlTags(message.source))
            return QStringLiteral("tags differ");
        // Only the presence of a mark is compared: the letter may differ, or stand in brackets
        // behind the word as in "終了(&Q)".
        if (hasAccelerator(form) != hasAccelerator(message.source))
            return QStringLiteral("accelerator differs");
    }
    return renamed(message);
}

// The parameter is the language code, which names both the .qm and the .ts file.
class TranslationFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFiles, EmbeddedLoadableAndCompleteWithTheSourcesMarks)
{
    const QString code = QString::fromLatin1(GetParam());
    const QString compiled = QStringLiteral(":/i18n/parlavent_%1.qm").arg(code);
    ASSERT_TRUE(QFile::exists(compiled)) << compiled.toStdString();
    QTranslator translator;
    ASSERT_TRUE(translator.load(compiled));
    // Only the language is compared, so a file that names a territory as well, such as pt_BR,
    // would still match the code pt.
    EXPECT_EQ(QLocale(translator.language()).language(), QLocale(code).language());

    QString error;
    const auto messages = readMessages(translationsFolder() + QStringLiteral("/parlavent_%1.ts").arg(code), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // An empty or nearly empty list would pass the loop below without a problem, so a reader that
    // finds too little has to fail here.
    ASSERT_GT(messages.size(), 100u);

    int problems = 0;
    QStringList shown;
    for (const TranslatedMessage& message : messages) {
        QString problem = problemOf(message);
        // The compiled file carries what the source file says.
        if (problem.isEmpty()) {
            const QByteArray context = message.context.toUtf8(), source = message.source.toUtf8();
            const QByteArray comment = message.comment.toUtf8();
            // The lookup needs the same context, source and comment the message was compiled with,
            // and a null pointer stands for no comment. A counted text is asked for with the
            // number 1, any other with -1, which means no number.
            if (translator.translate(context, source, comment.isEmpty() ? nullptr : comment.constData(),
                                     message.numerus ? 1 : -1)
                    .isEmpty())
                problem = QStringLiteral("missing from the compiled file");
        }
        if (problem.isEmpty())
            continue;
        // Every problem is counted, but only the first ten are printed, each with at most 60
        // characters of its source.
        if (++problems <= 10)
            shown.append(QStringLiteral("%1 \"%2\": %3").arg(message.context, message.source.left(60), problem));
    }
    EXPECT_EQ(problems, 0) << "of " << messages.size() << " texts, for example:\n"
                           << shown.join(u'\n').toStdString();
}

// Each instance is named after its code, so a failure ends in "/de" or the like. GoogleTest takes
// only letters, digits and underscores in such names, so a code with a hyphen would need changing
// first. English is left out here and has its own test below.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationFiles,
                         ::testing::Values("de", "es", "fr", "it", "ja", "ko", "nl", "pt", "th", "vi"),
                         [](const auto& info) { return std::string(info.param); });

// English, the source, carries the plural forms of every counted text, and speaks them whenever
// the interface is English.
TEST(TranslationFiles, EnglishHasThePluralFormsOfEveryCountedText)
{
    QString error;
    const auto english = readMessages(translationsFolder() + QStringLiteral("/parlavent_en.ts"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The German file serves as the list of counted texts. Comparing the two sets at the end finds
    // a counted text that English lacks as well as an English entry that is no longer counted.
    std::set<std::pair<QString, QString>> counted;
    for (const TranslatedMessage& message : readMessages(translationsFolder() + QStringLiteral("/parlavent_de.ts"), &error))
        if (message.numerus)
            counted.emplace(message.context, message.source);
    std::set<std::pair<QString, QString>> covered;
    for (const TranslatedMessage& message : english) {
        EXPECT_EQ(problemOf(message), QString()) << message.source.toStdString();
        // English has two plural forms, one for exactly one and one for all other numbers.
        EXPECT_EQ(message.forms.size(), 2) << message.source.toStdString();
        covered.emplace(message.context, message.source);
    }
    EXPECT_EQ(covered, counted);

    // A default-constructed QLocale is a copy of the current default. It is kept to be put back at
    // the end, because installing a language can change the default for the tests that run later
    // in this process.
    const QLocale before;
    {
        InterfaceTranslations translations;
        ASSERT_TRUE(translations.install(QStringLiteral("en")));
        // The source is the lookup key and has to match the English file to the letter. The
        // singular form rewords the whole sentence, not just the noun, which is why English needs
        // forms of its own.
        const char* pasted = "%n images couldn\u2019t be pasted. Copy them on their own, then paste them here.";
        EXPECT_EQ(QCoreApplication::translate("DraftTextView", pasted, nullptr, 1),
                  "1 image couldn\u2019t be pasted. Copy it on its own, then paste it here.");
        EXPECT_EQ(QCoreApplication::translate("DraftTextView", pasted, nullptr, 2),
                  "2 images couldn\u2019t be pasted. Copy them on their own, then paste them here.");
        // The number only picks the form here. translate() fills in "%n" itself but leaves "%L1"
        // to the caller's arg(), and the form carries no inflect markup.
        EXPECT_EQ(QCoreApplication::translate("WriteModel", "^[%L1 draft](inflect: true)", nullptr, 1), "%L1 draft");
    }
    QLocale::setDefault(before);
}

// Builds a message for problemOf(), which does not look at the context or the comment, so both
// stay empty. Several forms or inflect markup in the source make it a counted one.
TranslatedMessage translated(const QString& source, const QStringList& forms, bool finished = true)
{
    TranslatedMessage message;
    message.source = source;
    message.numerus = forms.size() > 1 || source.contains(u"inflect");
    message.finished = finished;
    message.forms = forms;
    return message;
}

TEST(TranslationMarks, PlaceholdersTagsAndAccelerators)
{
    // The order is that of the character codes: digits, then "L", then "n".
    EXPECT_EQ(placeholders("%2 of %1, %L3 and %n"), (QStringList{"%1", "%2", "%L3", "%n"}));
    EXPECT_EQ(placeholders("100% sure"), QStringList());
    // The slash sorts before letters, so closing tags come first; the link's address is gone.
    EXPECT_EQ(htmlTags("<b>a</b> <a href=\"x\">b</a>"), (QStringList{"</a>", "</b>", "<a>", "<b>"}));
    EXPECT_TRUE(hasAccelerator("&Quit"));
    EXPECT_TRUE(hasAccelerator("終了(&Q)"));
    EXPECT_FALSE(hasAccelerator("Tom && Jerry"));
    EXPECT_FALSE(hasAccelerator("a&nbsp;b"));
    EXPECT_EQ(problemOf(translated("%n drafts", {"ein Entwurf", "%n Entwürfe"})), QString());
    // The lost "%2" is reported with what was found first and what was expected second.
    EXPECT_EQ(problemOf(translated("%1 of %2", {"%1 von"})), "placeholders %1, not %1 %2");
    EXPECT_EQ(problemOf(translated("Hi", {"Hallo"}, false)), "unfinished");
    EXPECT_EQ(problemOf(translated("^[%L1 word](inflect: true)", {"%L1 Wort", "%L1 Wörter"})),
              QString());
    // The markup is checked before the placeholders, so it is reported even though "%L1" is in
    // place.
    EXPECT_EQ(problemOf(translated("^[%L1 word](inflect: true)", {"^[%L1 Wort](inflect: true)"})),
              "English plural markup");
    EXPECT_EQ(problemOf(translated("Free", {"Free"})), QString());
    EXPECT_EQ(problemOf(translated("Free", {"Gratuit"})), "\"Free\" translated");
    EXPECT_EQ(problemOf(translated("Free up space", {"Platz schaffen"})), QString());
    EXPECT_EQ(problemOf(translated("Quit Parlavent", {"Beenden"})), "\"Parlavent\" translated");
    // Spacing and punctuation belong to the translation, so the space before the colon is no
    // problem.
    EXPECT_EQ(problemOf(translated("Velto: %1", {"Velto : %1"})), QString());
}

// A language the app has no translation of leaves the interface English and says so; an English
// interface needs none.
TEST(InterfaceTranslations, MissingTranslationInstallsNothing)
{
    const QLocale before;
    InterfaceTranslations translations;
    EXPECT_FALSE(translations.install(QStringLiteral("xx")));
    EXPECT_EQ(translations.installed(), QString());
    // A failed install has to leave the default locale alone too, or numbers and dates would
    // follow a language the texts do not.
    EXPECT_EQ(QLocale(), before);
    EXPECT_TRUE(translations.install(QStringLiteral("en")));
    // For English, installed() stays empty just as after a failure; only the result of install()
    // tells the two apart.
    EXPECT_EQ(translations.installed(), QString());
    QLocale::setDefault(before);
}

TEST(InterfaceTranslations, InstallsTheLanguageAndItsLocale)
{
    const QLocale before;
    {
        InterfaceTranslations translations;
        ASSERT_TRUE(translations.install(QStringLiteral("de")));
        EXPECT_EQ(translations.installed(), "de");
        EXPECT_EQ(QLocale().language(), QLocale::German);
        // QLocale() picks up the new default, so numbers follow the language: a dot groups the
        // thousands and a comma starts the decimals.
        EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), "1.234,5");
        // Qt's own texts come along.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    }
    QLocale::setDefault(before);
}

}  // namespace
