#pragma once
// The kind of the typed error a call throws, or none when it returns:
//   EXPECT_EQ(kindThrown<AccountAPI::Failure>([&] { runTask(api.meRequest("a")); }), Kind::refused);

#include <optional>

template <class Error, class Call> std::optional<typename Error::Kind> kindThrown(Call&& call)
{
    try {
        call();
    } catch (const Error& error) {
        return error.kind();
    }
    return std::nullopt;
}
