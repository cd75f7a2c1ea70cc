#pragma once
// The one check routine of the own-key adapters, written against PromptPort: with an observer of
// streamed suggestions it streams the reply and hands each group on as its answers complete;
// otherwise it reads the whole reply. Either way the reply becomes a SuggestionResponse.

#include "cloud/net/suggestion_feed.h"
#include "cloud/providers/prompt_port.h"
#include "model/check_observers.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <stop_token>

// The token budget of a check reply.
inline constexpr int checkTokenBudget = 8192;

// The prompt of a check, or none when the text holds nothing to check (blank, or a structured
// text without any checked piece). Asks for a tone reading only when one is wanted and observed.
// Throws the check-prompt builder's error.
std::optional<ModelPrompt> checkPrompt(const SuggestionRequest& request, const CheckObservers& observers);

// Sends the prompt through the port and reads the reply into suggestions labelled `sourceLabel`
// ("provider:model"). The tone reading goes to the tone observer after the reply ended. Errors of
// the port and of the whole-reply parse pass through; groups already delivered stay delivered.
QCoro::Task<SuggestionResponse> promptCheck(PromptPort& port, SuggestionRequest request, ModelPrompt prompt, QString sourceLabel,
                                            CheckObservers observers, std::stop_token token = {});
