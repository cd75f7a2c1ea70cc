// The problem reports of the cloud operations: one POST to the hosted "feedback" endpoint, whatever
// source gave the reported answer.

#include "cloud/cloud_error_log_text.h"
#include "cloud/cloud_operations.h"
#include "cloud/hosted/languages_client.h"
#include "cloud/net/cloud_adapter_error.h"
#include "common/logging.h"

PARLAVENT_LOGGER(lcCloudReports, "CloudOperations")

using CloudReportFailure = SuggestionReport::Failure;

// Only builds the request and sends nothing. postReport calls it afresh for each token it is
// given, so the token in the request is the one in use at that moment.
HttpRequest CloudOperations::reportRequest(const SuggestionReport& report, const QString& token) const
{
    return hosted_request::make(ReportClient::endpointURL(hostedCall(token)), QStringLiteral("POST"), token, std::nullopt,
                                json::serialize(Json(report)), 30);
}

HttpRequest CloudOperations::problemReportRequest(const AppProblemReport& report, const QString& token) const
{
    return hosted_request::make(ReportClient::endpointURL(hostedCall(token)), QStringLiteral("POST"), token, std::nullopt,
                                json::serialize(Json(report)), 30);
}

QCoro::Task<> CloudOperations::sendReport(SuggestionReport report) const
{
    // The builder owns copies of the operations and the report, so it stays usable however often
    // postReport calls it.
    const CloudOperations self = *this;
    const std::function<HttpRequest(const QString&)> request = [self, report](const QString& token) {
        return self.reportRequest(report, token);
    };
    co_await postReport(request, "Report failed:");
}

QCoro::Task<> CloudOperations::sendProblemReport(AppProblemReport report) const
{
    const CloudOperations self = *this;
    const std::function<HttpRequest(const QString&)> request = [self, report](const QString& token) {
        return self.problemReportRequest(report, token);
    };
    co_await postReport(request, "Problem report failed:");
}

// Shared path of both report kinds: the caller supplies the request builder and the head of the
// log line. Errors leave as CloudReportFailure, whatever was thrown inside. The failedLine pointer
// is read after suspensions, so it must outlive the task, as the string literals passed here do.
QCoro::Task<> CloudOperations::postReport(std::function<HttpRequest(const QString& token)> request, const char* failedLine) const
{
    const CloudOperations self = *this;
    // Runs once per token. The credits sink is unnamed because a report's answer is not read for
    // credits.
    const Operation<void> send = [self, request](QString token, CreditsReport::Sink) -> QCoro::Task<> {
        const HttpRequest built = request(token);
        bool refusedDestination = false;
        const ProviderDestinationValidator destinations = self.hostedCall(token).destinations;
        try {
            co_await validateDestinationSystem(built.url, destinations);
        } catch (...) {
            refusedDestination = true;
        }
        // The destination is vetted before the post, so a refused address receives neither the
        // token nor the report.
        if (refusedDestination)
            throw CloudReportFailure(CloudReportFailure::Kind::failed);
        std::pair<QByteArray, HttpResponse> reply;
        std::exception_ptr transportFailure;
        try {
            // A default stop token can never be stopped, so a report once begun is not cancelled
            // from here.
            const std::stop_token never;
            reply = co_await self.hostedTransport()(built, never);
        } catch (...) {
            transportFailure = std::current_exception();
        }
        if (transportFailure) {
            qCCritical(ReportClient::logger).noquote() << "Report transport error:" << cloudErrorLogText(transportFailure);
            throw CloudReportFailure(CloudReportFailure::Kind::failed);
        }
        const auto& [body, response] = reply;
        if (response.status >= 200 && response.status < 300)
            co_return;
        const auto refusal = ReportClient::decodeRefusal(body);
        // The dash stands for an unreadable body or a missing code. A 503 with such a body
        // therefore counts as failed; only the code "feedback_disabled" makes it paused.
        const QString code = refusal && refusal->error ? *refusal->error : QStringLiteral("-");
        qCInfo(ReportClient::logger).noquote() << "Report refused:" << response.status << code;
        if (response.status == 503)
            throw CloudReportFailure(code == u"feedback_disabled" ? CloudReportFailure::Kind::paused : CloudReportFailure::Kind::failed);
        if (response.status == 429)
            throw CloudReportFailure(CloudReportFailure::Kind::limited);
        // Thrown as an adapter error and not as a report failure, so that authorized sees a
        // rejected token. If it comes out again, the sorting below turns it into failed.
        if (response.status == 401)
            throw CloudAdapterError(CloudAdapterError::Kind::invalidKey);
        throw CloudReportFailure(CloudReportFailure::Kind::failed);
    };

    std::exception_ptr failure;
    try {
        const QString token = co_await accountToken();
        co_await authorized<void>(token, true, send);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        // Sorts the failure by type. Report failures pass unchanged, as their cause is already
        // logged, and the two signed-out cases become signedOut without a log line. Everything
        // else falls through to the log and ends as failed.
        std::rethrow_exception(failure);
    } catch (const CloudReportFailure&) {
        throw;
    } catch (const CloudCheckError& error) {
        if (error.kind() == CloudCheckError::Case::signedOut || error.kind() == CloudCheckError::Case::signInEnded)
            throw CloudReportFailure(CloudReportFailure::Kind::signedOut);
    } catch (...) {
    }
    qCCritical(lcCloudReports).noquote() << failedLine << cloudErrorLogText(failure);
    throw CloudReportFailure(CloudReportFailure::Kind::failed);
}
