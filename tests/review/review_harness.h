/*
 * Lets a test drive a real view model while everything around it is a double the test can read or
 * steer. The constructor fills the model's services with pointers to the sibling members, so the
 * model and the test look at the same clock, announcer, pasteboard and sent reports. A test builds
 * the harness with a live text, calls begin, hands the model an answer or a failure, and then
 * reads the model, the doubles' records or the counters.
 */
#pragma once
// One review model over a fake writer, a recording announcer, a simulated clipboard and a manual
// clock, with its layout changes, emptyings and stops counted.

#include "review/suggestions_view_model.h"
#include "support/common/manual_clock.h"
#include "support/platform/simulated_pasteboard.h"
#include "support/review/recording_report_delivery.h"
#include "support/review/review_fakes.h"

#include <QSignalSpy>

inline Suggestion reviewFix(qint64 location, QString original, QString replacement)
{
    Suggestion fix;
    // The length is in UTF-16 units and must be read before the next line moves the string away:
    // "teh" at 4 gives {4, 3}.
    fix.range = {location, original.size()};
    fix.original = std::move(original);
    fix.replacement = std::move(replacement);
    return fix;
}

// Where each fix starts, in order.
inline std::vector<qint64> fixLocations(const std::vector<Suggestion>& fixes)
{
    std::vector<qint64> locations;
    for (const Suggestion& fix : fixes)
        locations.push_back(fix.range.location);
    return locations;
}

inline WritingProfile reviewProfile(const QString& name, qint64 variations = 1, std::optional<QString> slug = {})
{
    WritingProfile profile;
    profile.name = name;
    profile.variationCount = variations;
    profile.contextSlug = std::move(slug);
    return profile;
}

struct ReviewHarness {
    // Without a selection the range covers the writer's whole text, "aa bb" giving {0, 5}. It is
    // measured on writer.text because liveText has been moved from by then.
    explicit ReviewHarness(QString liveText = {}, std::optional<SuggestionRange> selection = std::nullopt,
                           std::vector<Suggestion> suggestions = {}, Speaker* speaker = nullptr)
        : writer(std::move(liveText)),
          model(
              SuggestionsViewModel::Services{
                  .clock = &clock,
                  .announcer = &announcer,
                  .pasteboard = &pasteboard,
                  .writeFix = writer.hook(),
                  .reports = {.delivery = &reports, .announcer = &announcer, .clock = &clock},
                  .preferredLanguages = [] { return QStringList{QStringLiteral("en-GB")}; },
                  .speaker = speaker,
              },
              std::move(suggestions), AXElement(QStringLiteral("field"), nullptr),
              selection ? selection : std::optional<SuggestionRange>(SuggestionRange{0, writer.text.size()}),
              ReplacementScope::sentence, QStringLiteral("Default"))
    {
        // Connected once the model exists, so signals sent during its construction are not
        // counted.
        QObject::connect(&model, &SuggestionsViewModel::layoutChanged, [this] { ++layouts; });
        QObject::connect(&model, &SuggestionsViewModel::emptied, [this] { ++empties; });
        QObject::connect(&model, &SuggestionsViewModel::arrivalStopped, [this] { ++stops; });
    }

    // Starts a check of the live text (or `text`) with `profile`.
    void begin(const WritingProfile& profile, SuggestionMode mode = SuggestionMode::check,
               std::optional<QString> text = std::nullopt, std::vector<ContentBlocks::Block> blocks = {})
    {
        model.begin(profile, text.value_or(writer.text), false, blocks, mode, false);
    }

    // The order matters: the model takes the addresses of the members above it and reads the
    // writer's text, so it is built after them and destroyed before them.
    ManualClock clock;
    RecordingAnnouncer announcer;
    SimulatedPasteboard pasteboard;
    FakeFixWriter writer;
    RecordingReportDelivery reports;
    SuggestionsViewModel model;
    int layouts = 0;
    int empties = 0;
    int stops = 0;
};
