#pragma once
// The account's dictionary on the fake hosted service: GET answers the list with its revision
// (304 when "If-None-Match" names the current one); POST applies {"add", "remove"}, raises the
// revision and answers the whole list.

#include "support/cloud/hosted/fake_hosted_service.h"

#include <algorithm>

struct FakeDictionaryDocument {
    Json words = Json::array();
    qint64 rev = 1;

    FakeHostedService::Route route()
    {
        return [this](const ReceivedRequest& request) {
            if (request.method == "GET" && request.headers.value("if-none-match") == '"' + QByteArray::number(rev) + '"')
                return FakeReply{304, {}, {}};
            if (request.method == "POST") {
                const Json changes = FakeHostedService::jsonBody(request);
                for (const auto& word : changes.value("add", Json::array()))
                    words.push_back(word);
                for (const auto& word : changes.value("remove", Json::array()))
                    words.erase(std::remove(words.begin(), words.end(), word), words.end());
                ++rev;
            }
            return FakeHostedService::json(200, {{"words", words}, {"rev", rev}});
        };
    }
};
