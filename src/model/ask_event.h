#pragma once
// What an Ask shows while its answer arrives (first the kind of answer, then pieces of its text),
// and the whole answer.

#include "common/json.h"

#include <QString>

#include <optional>

enum class AnswerKind { add, edit, reply };

template <>
inline constexpr auto json::rawValues<AnswerKind> =
    json::RawValues<AnswerKind, 3>{{{{AnswerKind::add, "add"}, {AnswerKind::edit, "edit"}, {AnswerKind::reply, "reply"}}}};

struct AskEvent {
    enum class Type { kind, delta };
    Type type = Type::delta;
    AnswerKind kind = AnswerKind::reply;  // for Type::kind
    QString delta;  // for Type::delta

    static AskEvent ofKind(AnswerKind kind) { return {Type::kind, kind, {}}; }
    static AskEvent ofDelta(QString text) { return {Type::delta, AnswerKind::reply, std::move(text)}; }
    friend bool operator==(const AskEvent&, const AskEvent&) = default;
};

struct AskAnswer {
    AnswerKind kind = AnswerKind::reply;
    QString answer;  // trimmed, never empty on the hosted path
    std::optional<QString> requestID;  // the reply's request identifier
    std::optional<QString> id;  // the service's identifier of the answer, a UUID text

    friend bool operator==(const AskAnswer&, const AskAnswer&) = default;
};
