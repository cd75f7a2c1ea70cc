/*
 * Supplies the English wording that describes a writing context to the language model. One switch
 * holds a label and a tone guidance for each context; label() and toneGuidance() each pick one
 * half of that pair, and promptLine() joins both into a finished sentence. Nothing here keeps
 * state, so calls may come in any order.
 */
#include "model/domain_profile.h"

namespace {

// Both pointers refer to string literals, which live as long as the program, so the struct can be
// copied and returned freely and nothing has to be released.
struct ContextTexts {
    const char* label;
    const char* toneGuidance;
};

// There is no default case, so a compiler can warn about an enumerator left out. A new context
// needs a case here as well as its slug row and the array size in the header.
ContextTexts textsOf(DomainProfile profile)
{
    switch (profile) {
    case DomainProfile::legal:
        return {"Legal",
                "precise, formal, liability-conscious; flag hedging that could read as non-committal in a "
                "binding context"};
    case DomainProfile::medicalHealthcare:
        return {"Medical/healthcare", "precise, compliance-aware; flag ambiguity that could be misread in a clinical context"};
    case DomainProfile::technologyEngineering:
        return {"Technology/engineering", "direct and concise; do not flag technical jargon as an error"};
    case DomainProfile::businessFinance: return {"Business/finance", "professional, outcome-oriented; use moderate formality"};
    case DomainProfile::marketingCreative:
        return {"Marketing/creative", "persuasive and engaging; keep brand voice flexible and formality rules relaxed"};
    case DomainProfile::academicResearch:
        // The quotation marks are part of the guidance and reach the model as written.
        return {"Academic/research",
                "formal and hedge-language-aware; preserve distinctions such as \"suggests\" versus \"proves\""};
    case DomainProfile::customerSupportService:
        return {"Customer support/service", "warm and empathetic; prefer plain language over jargon"};
    case DomainProfile::casualPersonal: return {"Casual/personal", "relaxed; do not flag contractions or colloquialisms"};
    case DomainProfile::governmentPublicSector:
        return {"Government/Public sector",
                "formal and policy-careful; avoid partisan framing and flag language that could read as an official "
                "position without authorization"};
    case DomainProfile::educationInstructional:
        return {"Education/Instructional",
                "clear, encouraging, and age-appropriate; prefer plain supportive phrasing over academic hedge "
                "language"};
    case DomainProfile::hrPeopleOperations:
        return {"HR/People operations",
                "empathetic but policy-precise; flag legally risky or insensitive phrasing around performance, "
                "leave, and conflict"};
    case DomainProfile::journalismEditorial:
        return {"Journalism/Editorial",
                "AP-style, active voice, and inverted-pyramid concise; flag passive constructions and buried leads"};
    // This text compares itself with the marketing guidance, but a prompt line carries the
    // guidance of a single context.
    case DomainProfile::salesOutbound:
        return {"Sales/Outbound",
                "high-persuasion and objection-handling; be more assertive than marketing and flag hedging that "
                "weakens a call to action"};
    case DomainProfile::consulting:
        return {"Consulting", "structured, executive-brief, so-what-first, and MECE; flag rambling or unstructured reasoning"};
    case DomainProfile::nonprofitGrantWriting:
        return {"Nonprofit/Grant writing", "mission-driven, funder-persuasive, and outcomes-focused; flag vague impact claims"};
    case DomainProfile::realEstate:
        return {"Real estate", "persuasive but factual and disclosure/compliance-aware; flag claims that read as guarantees"};
    case DomainProfile::hospitalityTravel:
        return {"Hospitality/Travel", "warm, sensory, and service-oriented; flag flat or transactional phrasing"};
    }
    // The cases above cover all 17 enumerators. A number cast to the enum from outside that set
    // would be undefined behaviour here, so stored slugs have to be matched before they become a
    // DomainProfile.
    Q_UNREACHABLE();
    return {"", ""};
}

}  // namespace

QString label(DomainProfile profile)
{
    return QString::fromUtf8(textsOf(profile).label);
}

QString toneGuidance(DomainProfile profile)
{
    return QString::fromUtf8(textsOf(profile).toneGuidance);
}

// The guidance is set between a colon and a full stop, which is why the texts above end without
// punctuation. For legal the sentence runs "for the Legal writing domain: precise, formal, ...
// binding context. Do not change grammar".
QString promptLine(DomainProfile profile)
{
    return QStringLiteral("For suggestions categorized as \"tone\" only, calibrate the rewrite for the ") + label(profile)
        + QStringLiteral(" writing domain: ") + toneGuidance(profile)
        + QStringLiteral(". Do not change grammar, spelling, or punctuation standards based on this domain.");
}
