#pragma once
// The offer to check as you type, shown with check results while the switch is off and the user
// has not chosen: at most twice, the second time on the fifth ask after the first showing. The
// review and the inline cards first test that checking as you type could run where they offer it.

#include "cloud/check_sources.h"
#include "platform/workspace.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class Defaults;
class InlineSettings;
class LanguageRecognizer;

// Whether checking as you type could run for the app (none: unknown) with this AI source: the
// hosted service signed in with credits left, no pause, and an app that is neither this one
// (`ownBundleIdentifier`), switched off, nor of a kind never checked.
bool offersAutoCheck(const std::optional<CheckSources::Cloud>& cloud, const std::optional<RunningApplication>& app,
                     const InlineSettings& settings, const QDateTime& now, const QString& ownBundleIdentifier);
// Whether the service checks the text's language (any text, with no list).
bool isLanguageOffered(const QString& text, const QStringList& languages, const LanguageRecognizer& recognizer);

// Whether to show the offer now. Each ask while the offer can still come may count in `defaults`.
bool askAutoCheckOffer(Defaults& defaults, bool isOn);
// Records the user's choice: no offer is made afterwards.
void recordAutoCheckChoice(Defaults& defaults);
