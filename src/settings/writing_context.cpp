/*
 * Keeps a title and a guidance sentence for each DomainProfile case in a constant table and finds
 * them by the case's numeric value. The table holds the untranslated source strings; contextTitle
 * and contextGuidance translate them on each call, so a translator installed later takes effect
 * the next time they are asked. contextQuote and contextTitles build on those two, and
 * shownContext turns a stored slug into a case they accept.
 */
#include "settings/writing_context.h"

#include <QCoreApplication>

namespace settings {
namespace {

// Both members are source text for the translation context "context". QT_TRANSLATE_NOOP only marks
// the strings for extraction; translate() must be given the same context name, or it finds no
// translation and returns the source text.
struct Texts {
    const char* title;
    const char* guidance;
};

// In the order of the DomainProfile cases.
constexpr Texts texts[] = {
    {QT_TRANSLATE_NOOP("context", "Legal"),
     QT_TRANSLATE_NOOP("context",
                       "Precise, formal and careful about liability. Flags hedging that could read as non-committal.")},
    {QT_TRANSLATE_NOOP("context", "Medical & healthcare"),
     QT_TRANSLATE_NOOP("context", "Precise and compliance-aware. Flags wording that could be misread in a clinical setting.")},
    {QT_TRANSLATE_NOOP("context", "Technology & engineering"),
     QT_TRANSLATE_NOOP("context", "Direct and concise. Technical terms are left alone.")},
    {QT_TRANSLATE_NOOP("context", "Business & finance"),
     QT_TRANSLATE_NOOP("context", "Professional and outcome-oriented, at a moderate level of formality.")},
    {QT_TRANSLATE_NOOP("context", "Marketing & creative"),
     QT_TRANSLATE_NOOP("context", "Persuasive and engaging, with a flexible brand voice and relaxed formality.")},
    {QT_TRANSLATE_NOOP("context", "Academic & research"),
     QT_TRANSLATE_NOOP(
         "context", "Formal and careful with hedging. Keeps distinctions like \u201Csuggests\u201D versus \u201Cproves\u201D.")},
    {QT_TRANSLATE_NOOP("context", "Customer support & service"),
     QT_TRANSLATE_NOOP("context", "Warm and empathetic. Prefers plain language to jargon.")},
    {QT_TRANSLATE_NOOP("context", "Casual & personal"),
     QT_TRANSLATE_NOOP("context", "Relaxed. Contractions and everyday phrases are left alone.")},
    {QT_TRANSLATE_NOOP("context", "Government & public sector"),
     QT_TRANSLATE_NOOP(
         "context", "Formal and policy-careful. Flags partisan framing, and anything that could read as an official position.")},
    {QT_TRANSLATE_NOOP("context", "Education & instructional"),
     QT_TRANSLATE_NOOP("context", "Clear, encouraging and age-appropriate. Prefers plain, supportive phrasing.")},
    {QT_TRANSLATE_NOOP("context", "HR & people operations"),
     QT_TRANSLATE_NOOP("context",
                       "Empathetic but precise about policy. Flags risky or insensitive phrasing around performance, "
                       "leave and conflict.")},
    {QT_TRANSLATE_NOOP("context", "Journalism & editorial"),
     QT_TRANSLATE_NOOP("context", "AP style: active voice, concise. Flags passive constructions and buried leads.")},
    {QT_TRANSLATE_NOOP("context", "Sales & outbound"),
     QT_TRANSLATE_NOOP("context", "Assertive and persuasive. Flags hedging that weakens a call to action.")},
    {QT_TRANSLATE_NOOP("context", "Consulting"),
     QT_TRANSLATE_NOOP("context", "Structured and executive-brief, with the so-what first. Flags rambling reasoning.")},
    {QT_TRANSLATE_NOOP("context", "Nonprofit & grant writing"),
     QT_TRANSLATE_NOOP("context", "Mission-driven and outcomes-focused for funders. Flags vague impact claims.")},
    {QT_TRANSLATE_NOOP("context", "Real estate"),
     QT_TRANSLATE_NOOP("context", "Persuasive but factual and disclosure-aware. Flags claims that read as guarantees.")},
    {QT_TRANSLATE_NOOP("context", "Hospitality & travel"),
     QT_TRANSLATE_NOOP("context", "Warm, sensory and service-minded. Flags flat or transactional phrasing.")},
};
// A missing row stops the build here, where textsOf would otherwise read past the end. Only the
// number of rows is compared, so a new row has to be put at its case's position by hand.
static_assert(std::size(texts) == json::rawValues<DomainProfile>.table.size());

const Texts& textsOf(DomainProfile context)
{
    // The case's number is the row index, so the cases must count up from 0 without gaps; value 2,
    // for instance, picks the "Technology & engineering" row.
    return texts[static_cast<std::size_t>(context)];
}

}  // namespace

QString contextTitle(DomainProfile context)
{
    return QCoreApplication::translate("context", textsOf(context).title);
}

QString contextGuidance(DomainProfile context)
{
    return QCoreApplication::translate("context", textsOf(context).guidance);
}

QString contextQuote(DomainProfile context)
{
    // The quotation marks are a translatable string of their own, so a language can use its own
    // pair; the guidance, already translated, then takes the place of %1.
    return QCoreApplication::translate("context", "\u201C%1\u201D").arg(contextGuidance(context));
}

std::optional<DomainProfile> shownContext(const std::optional<QString>& slug)
{
    // No slug stays no context. That differs from a slug that is present but unknown, which falls
    // back to the default below.
    if (!slug)
        return std::nullopt;
    return json::fromRawValue<DomainProfile>(*slug).value_or(defaultDomainProfile);
}

QStringList contextTitles()
{
    QStringList titles;
    // Follows allCases, not the table, so a title's position in the list is its case's position
    // there.
    for (DomainProfile context : json::allCases<DomainProfile>())
        titles << contextTitle(context);
    return titles;
}

}  // namespace settings
