#pragma once
// What an Ask shows while its answer arrives: first the kind of answer, then pieces of its text.

#include <QString>

enum class AnswerKind { add, edit, reply };

struct AskEvent {
    enum class Type { kind, delta };
    Type type = Type::delta;
    AnswerKind kind = AnswerKind::reply;  // for Type::kind
    QString delta;  // for Type::delta

    static AskEvent ofKind(AnswerKind kind) { return {Type::kind, kind, {}}; }
    static AskEvent ofDelta(QString text) { return {Type::delta, AnswerKind::reply, std::move(text)}; }
    friend bool operator==(const AskEvent&, const AskEvent&) = default;
};
