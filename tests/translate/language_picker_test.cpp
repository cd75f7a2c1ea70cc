#include "translate/language_picker.h"

#include <gtest/gtest.h>

namespace {

QStringList pickerCodes(std::initializer_list<const char*> codes)
{
    QStringList list;
    for (const char* code : codes)
        list << QString::fromUtf8(code);
    return list;
}

// A picker over English, German, French and Portuguese, with what it handed back.
struct PickerDesk {
    explicit PickerDesk(std::optional<QString> current = QStringLiteral("fr"), QStringList languages = pickerCodes({"en", "de", "fr", "pt"}),
                        QSet<QString> disabled = {})
        : picker({.title = QStringLiteral("Translate into"),
                  .confirmTitle = QStringLiteral("Use"),
                  .languages = std::move(languages),
                  .current = std::move(current),
                  .disabled = std::move(disabled)})
    {
        QObject::connect(&picker, &LanguagePicker::picked, [this](const QString& code) { picked << code; });
        QObject::connect(&picker, &LanguagePicker::cancelled, [this] { ++cancels; });
        picker.appear();
    }
    QStringList picked;
    int cancels = 0;
    LanguagePicker picker;
};

}  // namespace

TEST(LanguagePicker, FiltersByEitherNameIgnoringCaseAndAccents)
{
    PickerDesk desk;
    const struct {
        const char* query;
        QStringList expected;
    } cases[] = {
        {"deut", pickerCodes({"de"})},  // its own name, Deutsch
        {"fran", pickerCodes({"fr"})},
        {"FRÁN", pickerCodes({"fr"})},
        {"  \t", pickerCodes({"en", "de", "fr", "pt"})},
        {" ger ", pickerCodes({"de"})},
        {"e", pickerCodes({"en", "de", "fr", "pt"})},  // the host's order, unranked
        {"xq", {}},
        {"ger\n", {}},  // line breaks are not trimmed
    };
    for (const auto& c : cases)
        EXPECT_EQ(desk.picker.filtered(QString::fromUtf8(c.query)), c.expected) << c.query;
    EXPECT_EQ(LanguagePicker::interfaceName(QStringLiteral("de")), u"German");
    EXPECT_EQ(LanguagePicker::ownName(QStringLiteral("de")), u"Deutsch");
}

TEST(LanguagePicker, CurrentEntryIsExactElseTheFirstOfItsBase)
{
    const struct {
        std::optional<const char*> current;
        QStringList languages;
        std::optional<const char*> expected;
    } cases[] = {
        {"pt-BR", pickerCodes({"en", "pt"}), "pt"},
        {"pt-BR", pickerCodes({"pt", "pt-BR"}), "pt-BR"},
        {"pt-BR", pickerCodes({"pt-BR", "pt"}), "pt-BR"},
        {"EN", pickerCodes({"fr", "en-GB", "en"}), "en-GB"},  // bases ignore case, exact matches do not
        {"de", pickerCodes({"fr"}), std::nullopt},
        {std::nullopt, pickerCodes({"fr"}), std::nullopt},
    };
    for (const auto& c : cases) {
        PickerDesk desk(c.current ? std::optional(QString::fromUtf8(*c.current)) : std::nullopt, c.languages);
        const auto expected = c.expected ? std::optional(QString::fromUtf8(*c.expected)) : std::nullopt;
        EXPECT_EQ(desk.picker.currentEntry(), expected) << c.current.value_or("none");
        EXPECT_EQ(desk.picker.highlighted(), expected);  // coming on screen highlights it
    }
}

TEST(LanguagePicker, TypingAndArrowsMoveTheHighlight)
{
    PickerDesk desk;
    // Spaces list everything but highlight the first language, not the current one.
    desk.picker.setQuery(QStringLiteral("   "));
    EXPECT_EQ(desk.picker.highlighted(), u"en");
    desk.picker.setQuery(QStringLiteral("deu"));
    EXPECT_EQ(desk.picker.highlighted(), u"de");
    desk.picker.setQuery(QStringLiteral("xq"));
    EXPECT_FALSE(desk.picker.highlighted());
    EXPECT_TRUE(desk.picker.moveHighlight(1));  // handled, nothing to move to
    EXPECT_FALSE(desk.picker.highlighted());
    EXPECT_EQ(desk.picker.noMatchText(), u"No language matches “xq”.");
    desk.picker.setQuery(QStringLiteral(" xq "));
    EXPECT_EQ(desk.picker.noMatchText(), u"No language matches “ xq ”.");
    // Clearing highlights the current entry again.
    desk.picker.setQuery(QString());
    EXPECT_EQ(desk.picker.highlighted(), u"fr");

    // No wrap-around at either end.
    desk.picker.moveHighlight(1);
    EXPECT_EQ(desk.picker.highlighted(), u"pt");
    desk.picker.moveHighlight(1);
    EXPECT_EQ(desk.picker.highlighted(), u"pt");
    for (int i = 0; i < 5; ++i)
        desk.picker.moveHighlight(-1);
    EXPECT_EQ(desk.picker.highlighted(), u"en");

    // Without a current language: nothing highlighted until an arrow, a click or typing.
    PickerDesk none(std::nullopt);
    EXPECT_FALSE(none.picker.highlighted());
    EXPECT_FALSE(none.picker.pickable());
    none.picker.moveHighlight(-1);
    EXPECT_EQ(none.picker.highlighted(), u"en");
    none.picker.setQuery(QStringLiteral("x"));
    none.picker.setQuery(QString());
    EXPECT_EQ(none.picker.highlighted(), u"en");
}

TEST(LanguagePicker, ConfirmPicksOnlyAShownEnabledHighlight)
{
    PickerDesk desk(QStringLiteral("fr"), pickerCodes({"en", "de", "fr", "pt"}), {QStringLiteral("de")});
    // A disabled entry takes no click, yet the arrows reach it; it cannot be confirmed.
    desk.picker.highlight(QStringLiteral("de"));
    EXPECT_EQ(desk.picker.highlighted(), u"fr");
    desk.picker.moveHighlight(-1);
    EXPECT_EQ(desk.picker.highlighted(), u"de");
    EXPECT_FALSE(desk.picker.pickable());
    desk.picker.confirm();
    EXPECT_TRUE(desk.picked.isEmpty());

    desk.picker.highlight(QStringLiteral("pt"));
    EXPECT_TRUE(desk.picked.isEmpty());  // a click never picks
    desk.picker.confirm();
    EXPECT_EQ(desk.picked, QStringList{QStringLiteral("pt")});
    desk.picker.cancel();
    EXPECT_EQ(desk.cancels, 1);

    // An empty list: nothing to highlight, Confirm stays off.
    PickerDesk empty(QStringLiteral("fr"), {});
    EXPECT_FALSE(empty.picker.highlighted());
    EXPECT_FALSE(empty.picker.canConfirm());
    EXPECT_EQ(empty.picker.noMatchText(), u"No language matches “”.");
}
