#pragma once
// The writing contexts as the settings show them: a title and a line of guidance on how
// suggestions sound. These are the interface's texts; the check prompt has its own.

#include "model/domain_profile.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace settings {

QString contextTitle(DomainProfile context);
QString contextGuidance(DomainProfile context);
// The guidance between typographic double quotes, as the profile editor quotes it.
QString contextQuote(DomainProfile context);
// What the profile editor shows for a stored slug: none without one; a slug that names no context
// stands for business and finance.
std::optional<DomainProfile> shownContext(const std::optional<QString>& slug);
// The seventeen titles, in the order of the contexts.
QStringList contextTitles();

}  // namespace settings
