#pragma once
// What the review popup shows: loading, the fixes, none found, or a failure.

#include <QString>

#include <variant>

// What the popup shows.
struct SuggestionsDisplayState {
    struct Empty {
        qint64 inputUnitCount = 0;  // the checked text's UTF-16 length when known, else 0
        friend bool operator==(const Empty&, const Empty&) = default;
    };
    struct Failure {
        QString message;  // the title line
        friend bool operator==(const Failure&, const Failure&) = default;
    };
    struct Loading {
        friend bool operator==(const Loading&, const Loading&) = default;
    };
    struct Ready {
        friend bool operator==(const Ready&, const Ready&) = default;
    };
    std::variant<Empty, Failure, Loading, Ready> state = Loading{};

    static SuggestionsDisplayState empty(qint64 count) { return {Empty{count}}; }
    static SuggestionsDisplayState failure(const QString& message) { return {Failure{message}}; }
    static SuggestionsDisplayState loading() { return {Loading{}}; }
    static SuggestionsDisplayState ready() { return {Ready{}}; }
    bool isEmpty() const { return std::holds_alternative<Empty>(state); }
    bool isFailure() const { return std::holds_alternative<Failure>(state); }
    bool isLoading() const { return std::holds_alternative<Loading>(state); }
    bool isReady() const { return std::holds_alternative<Ready>(state); }
    friend bool operator==(const SuggestionsDisplayState&, const SuggestionsDisplayState&) = default;
};
