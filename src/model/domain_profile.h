#pragma once
// Writing contexts: what kind of writing a text is, so that tone fixes can be tuned to it. The
// slug is stored in writing profiles and sent to the hosted service; label and tone guidance are
// English texts written for the language model, not shown in the interface.

#include "common/json.h"

#include <QString>

enum class DomainProfile {
    legal,
    medicalHealthcare,
    technologyEngineering,
    businessFinance,
    marketingCreative,
    academicResearch,
    customerSupportService,
    casualPersonal,
    governmentPublicSector,
    educationInstructional,
    hrPeopleOperations,
    journalismEditorial,
    salesOutbound,
    consulting,
    nonprofitGrantWriting,
    realEstate,
    hospitalityTravel,
};

// The slugs, in the order the settings list the contexts. json::fromRawValue matches a slug
// exactly (case-sensitive, no trimming) and never falls back: the default is the caller's.
template <>
inline constexpr auto json::rawValues<DomainProfile> = json::RawValues<DomainProfile, 17>{{{
    {DomainProfile::legal, "legal"},
    {DomainProfile::medicalHealthcare, "medical-healthcare"},
    {DomainProfile::technologyEngineering, "technology-engineering"},
    {DomainProfile::businessFinance, "business-finance"},
    {DomainProfile::marketingCreative, "marketing-creative"},
    {DomainProfile::academicResearch, "academic-research"},
    {DomainProfile::customerSupportService, "customer-support-service"},
    {DomainProfile::casualPersonal, "casual-personal"},
    {DomainProfile::governmentPublicSector, "government-public-sector"},
    {DomainProfile::educationInstructional, "education-instructional"},
    {DomainProfile::hrPeopleOperations, "hr-people-operations"},
    {DomainProfile::journalismEditorial, "journalism-editorial"},
    {DomainProfile::salesOutbound, "sales-outbound"},
    {DomainProfile::consulting, "consulting"},
    {DomainProfile::nonprofitGrantWriting, "nonprofit-grant-writing"},
    {DomainProfile::realEstate, "real-estate"},
    {DomainProfile::hospitalityTravel, "hospitality-travel"},
}}};

// The context used wherever none is stored or a stored slug names none.
inline constexpr DomainProfile defaultDomainProfile = DomainProfile::businessFinance;

// Short English name, such as "Medical/healthcare".
QString label(DomainProfile profile);
// One line of guidance: the register, a semicolon, then what to flag or allow.
QString toneGuidance(DomainProfile profile);
// The sentence the own-key check prompt places after its other rules.
QString promptLine(DomainProfile profile);
