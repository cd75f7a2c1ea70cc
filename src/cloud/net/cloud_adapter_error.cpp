/*
 * Builds the errors shared by the cloud clients and draws their details out of replies and
 * exceptions. Two body readers expect different shapes: one takes an "error" object with text
 * fields, the other an "error" string naming an outdated client. Both return nothing when the body
 * does not fit, leaving the caller to decide by status. The factory functions set the kind first
 * and then the one detail that belongs to it, so a delay, credits or message is present only where
 * its factory put it.
 */
#include "cloud/net/cloud_adapter_error.h"

#include "common/async.h"
#include "common/json.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

std::optional<ProviderErrorDetail> CloudAdapterError::providerDetail(QByteArrayView body)
{
    Json document;
    try {
        document = json::parse(body);
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    }
    if (!document.is_object())
        return std::nullopt;
    const auto error = document.find("error");
    if (error == document.end() || !error->is_object())
        return std::nullopt;
    // Each field is read on its own: a "code" that is a number is left out without losing
    // "message".
    const auto text = [&](const char* key) -> std::optional<QString> {
        const auto found = error->find(key);
        if (found == error->end() || !found->is_string())
            return std::nullopt;
        return QString::fromStdString(found->get<std::string>());
    };
    return ProviderErrorDetail{.type = text("type"), .code = text("code"), .param = text("param"), .message = text("message")};
}

bool CloudAdapterError::isCancellation(const std::exception_ptr& error, const std::stop_token& token)
{
    // The token is asked first, so after a stop any failure counts as cancellation, whatever its
    // type. Without a stop, error must hold an exception, because rethrowing a null pointer is
    // undefined.
    if (token.stop_requested())
        return true;
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::optional<CloudAdapterError> CloudAdapterError::fromHTTPStatus(int status, QByteArrayView body)
{
    // Other statuses return nothing without the body being parsed, so callers can pass any refusal
    // through here.
    if (status != 400)
        return std::nullopt;
    const Json object = json::parseOrDiscarded(body);
    if (object.is_discarded() || !object.is_object())
        return std::nullopt;
    const auto error = object.find("error");
    if (error == object.end() || !error->is_string() || error->get<std::string>() != "client_outdated")
        return std::nullopt;
    std::optional<QString> message;
    const auto text = object.find("message");
    if (text != object.end() && text->is_string()) {
        static const QRegularExpression lineBreaks(QStringLiteral("\\r\\n|[\\n\\v\\f\\r\\x{85}\\x{2028}\\x{2029}]"));
        // The break at the end makes this loop run at most once, for the first line that is not
        // empty. "\n  Update now \nMore" gives "Update now". A first line of only spaces trims to
        // nothing and leaves no message; later lines are not tried.
        for (QString line : QString::fromStdString(text->get<std::string>()).split(lineBreaks, Qt::SkipEmptyParts)) {
            while (!line.isEmpty() && (line.front() == u' ' || line.front() == u'\t'))
                line.remove(0, 1);
            while (!line.isEmpty() && (line.back() == u' ' || line.back() == u'\t'))
                line.chop(1);
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
            int count = 0;
            qsizetype end = 0;
            // Counts up to 140 visible characters, not UTF-16 units, so the cut cannot split an
            // emoji or a letter from its accent. For 150 plain letters end stops at 140; for a
            // shorter line it reaches the line's end and nothing is cut.
            while (count < 140 && graphemes.toNextBoundary() >= 0) {
                end = graphemes.position();
                ++count;
            }
            line.truncate(end);
            if (!line.isEmpty())
                message = line;
            break;
        }
    }
    // The error is returned even without a usable message, since the code alone identifies it.
    return CloudAdapterError::clientOutdated(message);
}

CloudAdapterError CloudAdapterError::rateLimited(std::optional<std::chrono::milliseconds> retryAfter)
{
    CloudAdapterError error(Kind::rateLimited);
    error.m_retryAfter = retryAfter;
    return error;
}

CloudAdapterError CloudAdapterError::creditsExhausted(CreditsSpent spent)
{
    CloudAdapterError error(Kind::creditsExhausted);
    error.m_creditsSpent = std::move(spent);
    return error;
}

CloudAdapterError CloudAdapterError::busy(std::optional<std::chrono::milliseconds> retryAfter)
{
    CloudAdapterError error(Kind::busy);
    error.m_retryAfter = retryAfter;
    return error;
}

CloudAdapterError CloudAdapterError::clientOutdated(std::optional<QString> message)
{
    CloudAdapterError error(Kind::clientOutdated);
    error.m_message = std::move(message);
    return error;
}

const char* CloudAdapterError::what() const noexcept
{
    // Returns string literals, so nothing is allocated and the pointer outlives the error. The
    // text names only the kind; delay, credits and message are not in it.
    switch (m_kind) {
    case Kind::rateLimited: return "rateLimited";
    case Kind::busy: return "busy";
    case Kind::creditsExhausted: return "creditsExhausted";
    case Kind::clientOutdated: return "clientOutdated";
    case Kind::invalidKey: return "invalidKey";
    case Kind::network: return "network";
    case Kind::billing: return "billing";
    case Kind::modelNotFound: return "modelNotFound";
    case Kind::requestTooLong: return "requestTooLong";
    case Kind::alreadyAnswered: return "alreadyAnswered";
    case Kind::declined: return "declined";
    case Kind::unexpectedStatus: return "unexpectedStatus";
    case Kind::malformedResponse: return "malformedResponse";
    }
    return "unknown";
}
