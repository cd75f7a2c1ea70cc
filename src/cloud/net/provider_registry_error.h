#pragma once
// Failures of provider lookup and of destination safety. No text of its own: cloud operations
// turns each case into what the user sees.

#include <exception>

class ProviderRegistryError : public std::exception {
public:
    // providerExists: a service to be added names an id already in use.
    enum class Kind {
        unknownProvider,
        unknownModel,
        unsupportedMethod,
        invalidCustomProvider,
        unsafeDestination,
        providerExists,
    };

    explicit ProviderRegistryError(Kind kind) : m_kind(kind) {}
    static ProviderRegistryError unsafeDestination() { return ProviderRegistryError(Kind::unsafeDestination); }

    Kind kind() const { return m_kind; }
    const char* what() const noexcept override
    {
        switch (m_kind) {
        case Kind::unknownProvider: return "unknownProvider";
        case Kind::unknownModel: return "unknownModel";
        case Kind::unsupportedMethod: return "unsupportedMethod";
        case Kind::invalidCustomProvider: return "invalidCustomProvider";
        case Kind::unsafeDestination: return "unsafeDestination";
        case Kind::providerExists: return "providerExists";
        }
        return "unknown";
    }
    friend bool operator==(const ProviderRegistryError& a, const ProviderRegistryError& b) { return a.m_kind == b.m_kind; }

private:
    Kind m_kind;
};
