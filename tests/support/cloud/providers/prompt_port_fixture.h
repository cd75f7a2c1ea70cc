#pragma once
// The fixture of the own-key adapter tests: a fake provider server, the token-field memory, and
// the adapter's answer to one prompt as its text or the error case it failed with.

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/providers/prompt_port.h"
#include "cloud/providers/token_fields.h"
#include "common/json.h"
#include "support/cloud/providers/fake_provider_server.h"
#include "support/common/run_task.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <variant>

class PromptPortFixture : public ::testing::Test {
protected:
    using Kind = CloudAdapterError::Kind;
    using Outcome = std::variant<QString, Kind>;

    Outcome complete(PromptPort& port)
    {
        try {
            return runTask(port.complete(prompt));
        } catch (const CloudAdapterError& error) {
            return error.kind();
        }
    }

    Outcome stream(PromptPort& port, QStringList* deltas)
    {
        OnDelta onDelta = [deltas](QString piece) -> QCoro::Task<> {
            deltas->append(piece);
            co_return;
        };
        try {
            return runTask(port.stream(prompt, onDelta));
        } catch (const CloudAdapterError& error) {
            return error.kind();
        }
    }

    // The JSON body of the server's request at `request`.
    Json body(qsizetype request) const { return json::parse(server.requests().at(request).body); }

    FakeProviderServer server;
    TokenFields fields;
    ModelPrompt prompt{"", "Hello", 8192};
};
