// Translate and Ask through the cloud operations: the hosted road under the account token, or the
// user's own provider through its prompt port, each failure reported in the feature's own error.

#include "cloud/cloud_error_log_text.h"
#include "cloud/cloud_operations.h"
#include "cloud/net/cloud_adapter_error.h"
#include "cloud/providers/own_key_prompts.h"
#include "cloud/providers/own_key_replies.h"
#include "cloud/providers/prompt_port.h"
#include "common/logging.h"
#include "model/language_tags.h"

#include <algorithm>

// Runs a translation or an ask along one of two roads and turns what goes wrong into
// TranslateError or AskError. Both entry points first check the client floor, then read the
// provider configuration; with no provider selected they send a hosted call under the account
// token, otherwise they open a prompt port on the user's own provider. The hosted road leaves
// error sorting to one shared template, while the own-key road builds a ModelPrompt, awaits the
// reply and judges the text locally. Failures are held as an exception_ptr and converted after the
// handler, where the provider's name can be added.
PARLAVENT_LOGGER(lcCloudTextServices, "CloudOperations")

namespace {

// A hosted failure of a translation or an ask in that feature's error: used-up credits are
// recorded first, a refused client closes the floor, the account's own ends keep their case, and
// anything else is logged under `logLine` and reported as failed.
template <typename Failure>
[[noreturn]] void throwHostedTextFailure(const CloudOperations& cloud, const std::exception_ptr& failure, const char* logLine)
{
    // Rethrowing the stored exception lets the handlers sort it by its type. A throw made inside
    // one handler is not caught by its siblings, so the errors raised below leave the function
    // directly.
    try {
        std::rethrow_exception(failure);
    } catch (const Failure& error) {
        // The amounts are read from the error and stored before it goes on unchanged, because the
        // caller of translate or ask sees only the error.
        if (error.kind() == Failure::Case::creditsExhausted)
            cloud.storeCreditsSpent(error.creditsSpent());
        throw;
    } catch (const CloudAdapterError& error) {
        // Any other adapter kind drops out of this handler to the log line at the end. An
        // invalidKey that gets this far, for example, is logged and reported as failed.
        if (error.kind() == CloudAdapterError::Kind::clientOutdated) {
            // The refusal is kept in the floor, which translate and ask consult first, so the
            // state has to be set before the error leaves.
            cloud.floor().refuse(error.message());
            throw Failure(Failure::Case::clientOutdated);
        }
    } catch (const CloudCheckError& error) {
        if (error.kind() == CloudCheckError::Case::signInEnded)
            throw Failure(Failure::Case::signInEnded);
        if (error.kind() == CloudCheckError::Case::signedOut)
            throw Failure(Failure::Case::signedOut);
    } catch (...) {
    }
    qCCritical(lcCloudTextServices).noquote() << logLine << cloudErrorLogText(failure);
    throw Failure(Failure::Case::failed);
}

// An absent tag stays absent, and a present one may still come back empty from the normalising, so
// callers have to handle nullopt in both cases.
std::optional<QString> normalizedTag(const std::optional<QString>& tag)
{
    return tag ? OwnKeyPrompts::normalizedLanguage(Json(json::toStd(*tag))) : std::nullopt;
}

}  // namespace

// Opens the selected provider for prompts and hands its ownership to the caller. The arguments are
// taken by value because a coroutine can be suspended while the caller's own objects change or go
// away.
QCoro::Task<std::unique_ptr<PromptPort>> CloudOperations::ownKeyPromptPort(ResolvedProvider provider, QString modelID,
                                                                           Persisted configuration) const
{
    // The account session is required even though the call will use the user's own key; without
    // one this throws before the key is read.
    co_await requireAccountSession(configuration);
    const QString credential = co_await ownKeySecret(provider, configuration);
    std::unique_ptr<ModelPort> adapter = makeAdapter(provider, credential, modelID);
    // A ModelPort need not support prompts, so the cast decides. The adapter keeps ownership until
    // the result is known, which frees the object when the cast fails.
    auto* port = dynamic_cast<PromptPort*>(adapter.get());
    if (!port)
        throw CloudCheckError(CloudCheckError::Case::adapterFailure);
    // Ownership moves from one smart pointer to the other; without the release both would delete
    // the same object. Deletion then goes through PromptPort, which therefore needs a virtual
    // destructor.
    adapter.release();
    co_return std::unique_ptr<PromptPort>(port);
}

// ---- Translate ----------------------------------------------------------------------------------------

QCoro::Task<TranslationResult> CloudOperations::translate(TranslationRequest request, QUuid key,
                                                          TranslateClient::OnArrival onArrived, std::stop_token token) const
{
    using Case = TranslateError::Case;
    // A floor that was closed by an earlier refusal stops the call here, before any configuration
    // is read or request is sent.
    if (floor().state())
        throw TranslateError(Case::clientOutdated);
    // One copy of the configuration serves the whole call, so the provider choice and the later
    // key lookup rest on the same settings.
    const std::optional<Persisted> configuration = providerConfigurationStore().current();
    if (!configuration)
        throw TranslateError(Case::failed);
    const auto selected = selectedProvider(*configuration);
    std::exception_ptr failure;

    if (!selected) {
        // The operation holds its own copies of this object, the request and the key. It can be
        // run again with another token and still send the same key, and it does not depend on the
        // caller's references.
        const CloudOperations self = *this;
        const Operation<TranslationResult> send = [self, request, key, onArrived, token](QString current,
                                                                                          CreditsReport::Sink credits) {
            return TranslateClient::translate(request, key, onArrived, self.hostedCall(current, std::move(credits)), token);
        };
        try {
            const QString accessToken = co_await accountToken();
            co_return co_await authorized<TranslationResult>(accessToken, true, send);
        } catch (...) {
            failure = std::current_exception();
        }
        // This call does not return. The code below relies on that, since it dereferences
        // `selected`, which is empty on the hosted road.
        throwHostedTextFailure<TranslateError>(*this, failure, "Translate credential failed:");
    }

    try {
        // The port is owned by this frame and lent by reference to the prompt coroutine. It must
        // stay alive until the await on the next line has finished.
        const std::unique_ptr<PromptPort> port = co_await ownKeyPromptPort(selected->first, selected->second, *configuration);
        co_return co_await ownKeyTranslatePrompt(std::move(request), *port, token);
    } catch (const TranslateError&) {
        // Errors that ownKeyTranslatePrompt raised itself, such as nothingToTranslate or tooLong,
        // already say what happened and pass unchanged. Whatever else the session, the key lookup
        // or the port throws is wrapped below with the provider's name.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    throw TranslateError::ownKey(ownKeyFailure(failure, token), selected->first.descriptor.name);
}

QCoro::Task<TranslationResult> CloudOperations::ownKeyTranslatePrompt(TranslationRequest request, PromptPort& port,
                                                                      std::stop_token token) const
{
    using Case = TranslateError::Case;
    using Fields = QList<std::pair<QString, std::optional<QString>>>;
    // The word list serves twice: an empty one means there is nothing to translate, and later it
    // is compared with the words of each reply to spot a translation that merely repeats the text.
    const QStringList textWords = OwnKeyPrompts::words(request.text);
    if (textWords.isEmpty())
        throw TranslateError(Case::nothingToTranslate);
    const std::optional<QString> instructions = OwnKeyPrompts::trimmedOrNil(request.instructions);

    if (request.explain) {
        // QString::size counts UTF-16 units, so a character outside the basic plane counts as two.
        // A text of exactly the limit is still accepted.
        if (request.text.size() > ownKeyExplanationLimit)
            throw TranslateError::tooLong(ownKeyExplanationLimit);
        // An explanation can fall back to English when the target is missing or does not
        // normalise. The plain translation further down has no such fallback and throws instead.
        const QString language = normalizedTag(request.target).value_or(QStringLiteral("en"));
        // Whether a translation was supplied also changes the instructions, so a blank one has to
        // become nullopt before both the fields and the prompt are built.
        const std::optional<QString> shown = OwnKeyPrompts::trimmedOrNil(request.translation);
        const Fields fields{{QStringLiteral("text"), request.text},
                            {QStringLiteral("around"), OwnKeyPrompts::trimmedOrNil(request.around)},
                            {QStringLiteral("translation"), shown},
                            {QStringLiteral("customInstructions"), instructions}};
        const ModelPrompt prompt{OwnKeyPrompts::explainInstructions(language, request.context, shown.has_value()),
                                 OwnKeyPrompts::translateUserMessage(fields), explanationTokenBudget};
        const QString reply = co_await port.complete(prompt, token);
        const auto parsed = OwnKeyPrompts::parseTranslation(reply);
        if (!parsed)
            throw TranslateError(Case::failed);
        TranslationResult result;
        result.source = parsed->source;
        result.target = language;
        // A "translation" that only repeats the text is no translation.
        if (!parsed->translation.isEmpty() && OwnKeyPrompts::words(parsed->translation) != textWords)
            result.translations.push_back(parsed->translation);
        // An explanation without a translation is a complete result here, whereas the plain road
        // treats an empty translation list as an error.
        result.explanation = parsed->explanation;
        co_return result;
    }

    // The hint is a base language code: the caller's source if given, otherwise the recogniser's
    // finding, which may be empty. It helps to choose the target and later to check the source the
    // model names.
    const std::optional<QString> hint = request.source ? std::optional(baseLanguageCode(*request.source))
                                                       : detectDominantLanguage(request.text, languageRecognizer());
    const std::optional<QString> target = normalizedTag(OwnKeyPrompts::targetLanguage(request, hint));
    if (!target)
        throw TranslateError(Case::yourLanguageNeeded);
    const Fields fields{{QStringLiteral("text"), request.text}, {QStringLiteral("customInstructions"), instructions}};
    const ModelPrompt prompt{OwnKeyPrompts::translateInstructions(*target, int(request.variations), request.context),
                             OwnKeyPrompts::translateUserMessage(fields), translationTokenBudget};
    const QString reply = co_await port.complete(prompt, token);
    const auto parsed = OwnKeyPrompts::parseTranslations(reply);
    if (!parsed)
        throw TranslateError(Case::failed);
    TranslationResult result;
    // A negative count is raised to 0 before the cast, because as an unsigned number it would
    // become huge and let through as many translations as the model sent.
    const std::size_t wanted = std::size_t(std::max<qint64>(request.variations, 0));
    // The limit counts replies looked at, not replies kept. With 3 wanted and 5 returned, the
    // first 3 are examined; if one of them repeats the text, 2 remain and the fourth is not used
    // to fill the gap.
    for (std::size_t i = 0; i < std::min(wanted, parsed->translations.size()); ++i) {
        if (OwnKeyPrompts::words(parsed->translations[i]) != textWords)
            result.translations.push_back(parsed->translations[i]);
    }
    // Nothing left after the filter is reported as a text that is already in the target language.
    if (result.translations.empty())
        throw TranslateError::alreadyInTarget(*target);
    // The model's word on the source counts unless the recogniser (or the caller) knew better.
    if (const auto given = normalizedTag(request.source))
        result.source = *given;
    else if (!request.writingLanguage || !hint || baseLanguageCode(parsed->source) == *hint)
        result.source = parsed->source;
    else
        result.source = *hint;
    result.target = *target;
    co_return result;
}

// ---- Ask ------------------------------------------------------------------------------------------------

QCoro::Task<AskAnswer> CloudOperations::ask(AskRequest request, AskClient::OnEvent onEvent, std::stop_token token) const
{
    using Case = AskError::Case;
    if (floor().state())
        throw AskError(Case::clientOutdated);
    const std::optional<Persisted> configuration = providerConfigurationStore().current();
    if (!configuration)
        throw AskError(Case::failed);
    const auto selected = selectedProvider(*configuration);
    std::exception_ptr failure;

    if (!selected) {
        const CloudOperations self = *this;
        const QUuid key = QUuid::createUuid();  // every ask its own
        // The key is made outside the operation and captured by value, so a repeated run of the
        // same ask carries the same key.
        const Operation<AskAnswer> send = [self, request, key, onEvent, token](QString current, CreditsReport::Sink credits) {
            return AskClient::ask(request, key, onEvent, self.hostedCall(current, std::move(credits)), token);
        };
        try {
            const QString accessToken = co_await accountToken();
            AskAnswer answer = co_await authorized<AskAnswer>(accessToken, true, send);
            // Only an answer that brought a request identifier is recorded, and this happens after
            // the whole exchange has succeeded.
            if (answer.requestID)
                recentChecks().record(*answer.requestID);
            co_return answer;
        } catch (...) {
            failure = std::current_exception();
        }
        throwHostedTextFailure<AskError>(*this, failure, "Ask credential failed:");
    }

    // The hosted road validates inside AskClient::ask, so this check covers the own-key road. It
    // stands outside the try below so that its error is not wrapped as a provider failure.
    if (const std::optional<AskError> invalid = request.validate())
        throw *invalid;
    // The same string goes to the relay and to the final check of the reply, so both judge by one
    // value.
    const QString& canary = OwnKeyPrompts::askCatalog().canary;
    const ModelPrompt prompt{OwnKeyPrompts::askInstructions(request.reading),
                             OwnKeyPrompts::askPrompt(request, OwnKeyPrompts::randomMarker()), askTokenBudget};
    QString reply;
    try {
        const std::unique_ptr<PromptPort> port = co_await ownKeyPromptPort(selected->first, selected->second, *configuration);
        // Without a handler there is nobody to show pieces to, so the reply is fetched whole. Both
        // branches leave the full text in `reply` for the check at the end.
        if (!onEvent) {
            reply = co_await port->complete(prompt, token);
        } else {
            // The relay sees every piece in order; the handler gets only what it lets through.
            auto relay = std::make_shared<OwnKeyPrompts::AskRelay>(request.reading, canary);
            // The relay is shared because copying a function object copies its captures. Every
            // copy of onDelta must feed the same state, which is read again here once the stream
            // has ended.
            const OnDelta onDelta = [relay, onEvent](QString delta) -> QCoro::Task<> {
                const QList<AskEvent> events = relay->feed(delta);
                for (const AskEvent& event : events)
                    onEvent(event);
                co_return;
            };
            reply = co_await port->stream(prompt, onDelta, token);
            // Text the relay still holds back is released at the end only if a kind was recognised
            // and no leak was seen; otherwise the handler gets nothing more.
            if (relay->kind() && !relay->leaked()) {
                const QList<AskEvent> closing = relay->releasable(true);
                for (const AskEvent& event : closing)
                    onEvent(event);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The checks that raise a specific AskError stand before and after the try, so a failure
    // caught in it is reported as an own-key failure under the provider's name.
    if (failure)
        throw AskError::ownKey(ownKeyFailure(failure, token), selected->first.descriptor.name);

    // The verdict comes from the full reply, not from what the relay passed on. A refusal can
    // therefore still be thrown after the handler has received events.
    const OwnKeyPrompts::AskOutcome outcome = OwnKeyPrompts::cleanAskReply(reply, canary);
    if (const auto* refusal = std::get_if<OwnKeyPrompts::AskRefusal>(&outcome)) {
        switch (*refusal) {
        case OwnKeyPrompts::AskRefusal::offTopic: throw AskError(Case::offTopic);
        case OwnKeyPrompts::AskRefusal::declined: throw AskError(Case::declined);
        case OwnKeyPrompts::AskRefusal::failed: break;
        }
        throw AskError(Case::failed);
    }
    const auto& judged = std::get<OwnKeyPrompts::AskAnswer>(outcome);
    // A reading request is reported as a reply whatever kind was judged. The own-key road has no
    // service identifiers to give, so both stay empty.
    co_return AskAnswer{.kind = request.reading ? AnswerKind::reply : judged.kind,
                        .answer = judged.text,
                        .requestID = std::nullopt,
                        .id = std::nullopt};
}
