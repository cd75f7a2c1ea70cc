#pragma once
// One account-data document of the fake hosted service with an integer revision: GET answers it
// with its revision in "ETag" (304 when "If-None-Match" names the current one); PUT replaces it
// when "If-Match" names the current revision (the revision then goes up by one) and otherwise
// answers 412 with the account's copy under "current".

#include "support/cloud/hosted/fake_hosted_service.h"

struct FakeVersionedDocument {
    Json content = Json::object();
    qint64 rev = 1;

    QByteArray etag() const { return '"' + QByteArray::number(rev) + '"'; }

    FakeHostedService::Route route()
    {
        return [this](const ReceivedRequest& request) {
            if (request.method == "GET") {
                if (request.headers.value("if-none-match") == etag())
                    return FakeReply{304, {{"ETag", etag()}}, {}};
                return FakeHostedService::json(200, content, {{"ETag", etag()}});
            }
            if (request.method != "PUT")
                return FakeHostedService::refusal(405, "method_not_allowed");
            if (request.headers.value("if-match") != etag())
                return FakeHostedService::json(412, {{"current", content}}, {{"ETag", etag()}});
            const Json replacement = FakeHostedService::jsonBody(request);
            if (!replacement.is_object())
                return FakeHostedService::refusal(400, "bad_request");
            content = replacement;
            ++rev;
            return FakeReply{200, {{"ETag", etag()}}, {}};
        };
    }
};
