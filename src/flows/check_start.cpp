/*
 * Takes a selection from the loading popup to a finished review. checkSelection wires the review's
 * requests and enters startCheck, as rewriteTone does; startCheck refuses unsuitable texts, then
 * starts runDetection on the router's task, which awaits requestSuggestions and feeds the model.
 * The press counter is the state these steps share: startCheck raises it and hands its value on,
 * and suggestions and tone readings are dropped once it has moved.
 */
#include "flows/check_start.h"

#include "capture/check_failure_messages.h"
#include "cloud/check_sources.h"
#include "cloud/cloud_error_log_text.h"
#include "common/clock.h"
#include "common/logging.h"
#include "inline/inline_settings.h"
#include "inline/auto_check_offer.h"
#include "model/check_size_limits.h"
#include "model/check_targets.h"
#include "model/content_blocks.h"
#include "model/language_names.h"
#include "review/suggestions_view_model.h"

#include <QMap>

#include <cmath>

// The check start writes in the router's own category.
PARLAVENT_LOGGER(lcCheckStart, "HotkeyPressRouter")

namespace {
// Above about this many estimated reply tokens startCheck tells the model that the check takes
// longer. It sets that flag alone and refuses no text.
constexpr double replyTokenLimit = 2048;

// "code 1, prose 2": the blocks by kind, each kind with its count, in text order of the words.
QString blockSummary(const std::vector<ContentBlocks::Block>& blocks)
{
    QMap<QString, qsizetype> counts;
    for (const auto& block : blocks)
        ++counts[json::rawValue(block.kind)];
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    parts.sort();
    return parts.join(QStringLiteral(", "));
}

SuggestionSteeringContext checkSteering(const WritingProfile& profile, SuggestionMode mode)
{
    const SuggestionSteeringContext base = profile.steeringContext();
    const ReplacementScope scope =
        mode == SuggestionMode::rewrite ? ReplacementScope::wholeSelection : ReplacementScope::sentence;
    return SuggestionSteeringContext(base.domainProfile(), base.customInstructions(), scope, base.variationCount(), mode,
                                     base.isMarkdown(), base.language());
}
}  // namespace

CheckStart::CheckStart(ShortcutPressRouter& router, CheckStartInputs inputs, QObject* parent)
    : QObject(parent), m_router(router), m_inputs(std::move(inputs)), m_sources(lcCheckStart)
{
}

void CheckStart::checkSelection(const SelectionContext& context, const std::optional<QString>& profileId)
{
    SuggestionsViewModel* model = m_inputs.showLoading(context);
    if (!model)
        return;
    if (!context.canWriteBack)
        model->setClipboardText(context.text);
    // One selection per review: what an earlier check of it connected goes.
    disconnect(model, nullptr, this, nullptr);
    // The disconnect above has to precede the connects below. Without it, a second check on the
    // same model would leave two connections, and one request would start two checks, the older
    // with its old context.
    model->setOffersRechecks(true);
    // The lambdas copy the context because the caller's reference may be gone when the user asks.
    // The model is also the sender, so the connection ends with it.
    connect(model, &SuggestionsViewModel::profileCheckRequested, this,
            [this, model, context](const WritingProfile& profile) { startCheck(context, profile, model, SuggestionMode::check); });
    connect(model, &SuggestionsViewModel::wayOutRequested, this,
            [this, model, context](ToneLabel label) { rewriteTone(label, model, context); });
    std::optional<WritingProfile> profile;
    if (profileId)
        profile = m_inputs.services.profile(QUuid::fromString(*profileId));
    startCheck(context, profile ? *profile : m_inputs.services.defaultProfile(), model, SuggestionMode::check);
}

QString CheckStart::checkLanguage() const
{
    const QStringList languages = m_inputs.services.preferredLanguages();
    return firstLanguage(QString(), languages).value_or(QStringLiteral("en"));
}

void CheckStart::startCheck(const SelectionContext& context, const WritingProfile& profile, SuggestionsViewModel* model,
                            SuggestionMode mode)
{
    // The counter moves before anything reaches the model, so an earlier check is stale from here
    // on, even if this text is refused below. If the old check held 7 and this one gets 8, a late
    // reply for 7 no longer matches.
    const qint64 generation = m_router.incrementPressCounter();
    m_router.runningTask().cancelAll();

    const SuggestionRequest request{context.text, checkSteering(profile, mode)};
    const bool whole = request.steering.replacementScope() == ReplacementScope::wholeSelection;
    const bool plain = mode == SuggestionMode::rewrite;
    const CheckTargets targets(request.text, whole, plain);
    const QString language = checkLanguage();
    const qint64 variations = request.steering.variationCount();
    const double estimate = estimatedReplyTokens(request.text, targets, mode, variations, charsPerToken(language));
    // The added 1 puts the threshold just past 2047: an estimate of 2047 gives 2048, which is not
    // over the limit, while 2047.5 gives 2048.5 and is.
    const bool takesLonger = estimate + 1 > replyTokenLimit;
    // The same rule as the tone reading the request asks for.
    const bool awaitsTone = request.wantsToneReading(true);

    // begin comes before the refusals below, so that they land in a review already set up for this
    // text. Each refusal must call finish itself, because no detection task will follow to do it.
    model->begin(profile, request.text, takesLonger, targets.blocks, mode, awaitsTone);

    if (targets.items) {
        qCInfo(lcCheckStart).noquote()
            << QStringLiteral("Hotkey pressed: mixed selection, blocks %1").arg(blockSummary(targets.blocks));
        if (targets.items->empty()) {
            model->showNoSuggestions(request.text.size(), 0, std::nullopt);
            model->setEmptyDetail(QObject::tr("Nothing here to check: only numbers, images or code."));
            model->finish();
            return;
        }
    }

    if (const auto limit = CheckTargets::sizeLimit(request.text, whole, variations, plain, language)) {
        qCInfo(lcCheckStart).noquote()
            << QStringLiteral("Hotkey pressed: %1 UTF-16 units is past the %2 check limit").arg(request.text.size()).arg(*limit);
        if (CheckTargets::isOverTokenBudget(request.text, whole, plain))
            model->fail(CheckSources::tooLongAtOnceTitle(), CheckSources::checkTakesUpToDetail(*limit));
        else
            model->fail(CheckSources::tooLongTitle(), CheckSources::selectUpToDetail(*limit));
        model->finish();
        return;
    }

    Q_EMIT offeredLanguagesWanted();
    const QPointer<SuggestionsViewModel> weak(model);
    // The refresh runs in its own scope, out of reach of a later cancelAll on the running task.
    // The generation keeps it from writing into a newer check's review.
    m_sources.start([this, weak, generation](std::stop_token) { return refreshSources(weak, generation); });
    disconnect(m_stopArriving);
    // Stopping raises the counter besides cancelling, so a reply already under way fails the
    // `current` test too. The comparison keeps a stop left over from an older check from
    // cancelling a newer one.
    m_stopArriving = connect(model, &SuggestionsViewModel::arrivalStopped, this, [this, generation] {
        if (m_router.pressCounter() != generation)
            return;
        m_router.incrementPressCounter();
        m_router.runningTask().cancelAll();
    });
    Detection detection{generation, weak, request, mode, context};
    m_router.runningTask().start([this, detection](std::stop_token token) { return runDetection(detection, token); });
}

// With a generation, a refresh that was overtaken is dropped; with none, only the model has to be
// alive. The model is tested after the await because the review can close while the catalogue is
// fetched.
QCoro::Task<> CheckStart::refreshSources(QPointer<SuggestionsViewModel> model, std::optional<qint64> generation)
{
    const CloudProviderCatalogSnapshot snapshot = co_await m_inputs.services.catalogSnapshot();
    if (model && (!generation || m_router.pressCounter() == *generation))
        model->setSources(CheckSources::make(snapshot));
}

QCoro::Task<> CheckStart::runDetection(Detection detection, std::stop_token token)
{
    const qint64 generation = detection.generation;
    const QPointer<SuggestionsViewModel> model = detection.model;
    // Evaluated anew at each call, so an answer from before a co_await says nothing about the time
    // after it.
    const auto current = [this, generation, model] { return model && m_router.pressCounter() == generation; };
    CheckObservers observers;
    observers.tone = [current, model](const ToneReading& reading) {
        if (current())
            model->receiveTone(reading.labels, reading.fits, reading.because);
    };
    observers.suggestions = [this, current, model](const std::vector<Suggestion>& group) {
        if (!current())
            return;
        Q_EMIT suggestionSeen();
        model->receive(group);
    };
    const CheckOutcome outcome = co_await requestSuggestions(detection.request, observers, token);

    // The token covers a cancelled task, `current` a closed review or a raised counter. In each
    // case the model gets nothing more, not even finish.
    if (token.stop_requested() || !current()) {
        qCInfo(lcCheckStart) << "Ignoring stale detection response";
        co_return;
    }
    // requestSuggestions fills in one of these two, so where `found` is null `failed` is set, and
    // the else branches use it untested.
    const auto* found = std::get_if<CheckOutcome::Suggestions>(&outcome.value);
    const auto* failed = std::get_if<CheckOutcome::Failed>(&outcome.value);
    if (model->isArriving()) {
        if (found) {
            qCInfo(lcCheckStart).noquote() << QStringLiteral(
                                                  "Detection complete: %1 suggestion(s) streamed, %2 left out for the layout")
                                                  .arg(found->list.size())
                                                  .arg(found->leftOut);
            model->streamEnded(found->leftOut, found->answer);
        } else {
            model->streamBrokeOff(failed->title, failed->detail);
        }
    } else if (found) {
        Q_EMIT suggestionSeen();
        qCInfo(lcCheckStart).noquote() << QStringLiteral("Detection complete: %1 suggestion(s), %2 left out for the layout")
                                              .arg(found->list.size())
                                              .arg(found->leftOut);
        if (!found->list.empty())
            model->showAnswer(found->list, found->leftOut, found->answer);
        else
            model->showNoSuggestions(detection.request.text.size(), found->leftOut, found->answer);
    } else {
        model->fail(failed->title, failed->detail);
    }
    // After an answer the source line shows what answered, whatever check is current now.
    if (found) {
        co_await refreshSources(model, std::nullopt);
        // The review may have closed during the wait above, so `current` must pass before `*model`
        // is dereferenced. A rewrite makes no offer.
        if (detection.mode == SuggestionMode::check && !token.stop_requested() && current())
            offerAutoCheck(*model, detection.context);
    }
    // A stale check must not finish the review: on the same model a newer check may already have
    // called begin.
    if (!token.stop_requested() && current())
        model->finish();
}

void CheckStart::offerAutoCheck(SuggestionsViewModel& model, const SelectionContext& context)
{
    if (model.autoCheckAsked() || !m_inputs.inlineSettings || !m_inputs.clock || !m_inputs.recognizer)
        return;
    InlineSettings& settings = *m_inputs.inlineSettings;
    const std::optional<RunningApplication> app = m_inputs.services.applicationOf(context.element);
    const QStringList languages = m_inputs.services.offeredLanguages();
    if (!offersAutoCheck(model.sources().cloud, app, settings, m_inputs.clock->now(), m_inputs.ownBundleIdentifier)
        || !isLanguageOffered(context.text, languages, *m_inputs.recognizer))
        return;
    // Set before the settings are asked, so a review they decline is not tried again after its
    // next answer. An answer that failed the tests above leaves it unset, and a later one can
    // still lead to an offer.
    model.setAutoCheckAsked(true);
    if (!settings.shouldOfferAutoCheck())
        return;
    // The settings are the receiver, so the connection ends with them and the captured reference
    // is not used afterwards. It is made before the offer shows, so no choice is missed.
    connect(&model, &SuggestionsViewModel::autoCheckTurnedOn, &settings,
            [&settings] { settings.chooseAutoCheck(true, AutoCheckSource::strip); });
    model.setAutoCheckOffer(SuggestionsViewModel::AutoCheckOffer::asking);
}

QCoro::Task<CheckOutcome> CheckStart::requestSuggestions(SuggestionRequest request, CheckObservers observers,
                                                         std::stop_token token)
{
    const CloudProviderCatalogSnapshot snapshot = co_await m_inputs.services.catalogSnapshot();
    std::optional<QString> providerName;
    for (const auto& view : snapshot.providers) {
        if (view.selected) {
            providerName = view.provider.name;
            break;
        }
    }
    // Carries the exception out of the handler, for the log and both texts below. A cancelled
    // check also ends as Failed, so a caller must test its token before showing the outcome.
    std::exception_ptr error;
    try {
        SuggestionResponse response = co_await m_inputs.services.suggestions(std::move(request), std::move(observers), token);
        co_return CheckOutcome{
            CheckOutcome::Suggestions{std::move(response.suggestions), response.leftOutCount, response.answer}};
    } catch (...) {
        error = std::current_exception();
    }
    // A cancelled check is no failure: its caller drops it.
    if (!token.stop_requested())
        qCInfo(lcCheckStart).noquote() << QStringLiteral("Cloud suggestion leg failed: %1").arg(cloudErrorLogText(error));
    co_return CheckOutcome{
        CheckOutcome::Failed{cloudCheckFailureMessage(error, providerName), cloudCheckFailureDetail(error, providerName)}};
}

// Each instruction steers away from the tone that was read, as formal to casual and casual to
// formal. The switch has no default: a label outside it yields an empty string, which leaves
// rewriteTone with only the profile's own instructions.
QString CheckStart::toneInstruction(ToneLabel label)
{
    switch (label) {
    case ToneLabel::friendly:
    case ToneLabel::appreciative: return QStringLiteral("Make it more formal, keeping its warmth brief.");
    case ToneLabel::confident:
    case ToneLabel::direct: return QStringLiteral("Make it softer and more tactful, keeping the meaning.");
    case ToneLabel::formal: return QStringLiteral("Make it more casual and natural, keeping the meaning.");
    case ToneLabel::casual: return QStringLiteral("Make it more formal and professional, keeping the meaning.");
    case ToneLabel::unsure: return QStringLiteral("Make it surer: drop hedges and state it plainly.");
    case ToneLabel::apologetic: return QStringLiteral("Use fewer apologies, keeping it polite.");
    case ToneLabel::impatient:
    case ToneLabel::cold:
    case ToneLabel::accusatory: return QStringLiteral("Make it warmer and kinder, keeping the meaning.");
    case ToneLabel::disappointed: return QStringLiteral("Make it more positive and constructive, keeping the meaning.");
    }
    return {};
}

void CheckStart::rewriteTone(ToneLabel label, SuggestionsViewModel* model, const SelectionContext& context)
{
    if (!model || !model->offersToneRewrite())
        return;
    std::optional<WritingProfile> found;
    if (model->profileID())
        found = m_inputs.services.profile(model->profileID());
    WritingProfile profile = found ? *found : m_inputs.services.defaultProfile();
    // Changes the local copy only. If, say, three variations are over the limit, one is tried
    // instead of refusing at once; startCheck tests again and refuses if the text is still too
    // long.
    if (CheckTargets::sizeLimit(context.text, true, profile.variationCount, true, checkLanguage()))
        profile.variationCount = 1;
    QString instructions = toneInstruction(label);
    if (!profile.customInstructions.isEmpty())
        instructions += u' ' + profile.customInstructions;
    profile.customInstructions = clipInstructions(instructions);
    startCheck(context, profile, model, SuggestionMode::rewrite);
}
