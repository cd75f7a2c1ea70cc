#pragma once
// The outcome of writing text into another app: written and read back as written; stale (the
// text at the range is no longer the text the write was made for, so nothing was written); or a
// write error with the accessibility error code that says why (the app's own code, or the
// writer's failure, illegalArgument and cannotComplete).

#include "platform/accessibility.h"

class WriteResult {
public:
    enum class Kind { success, stale, writeError };

    static WriteResult success() { return WriteResult(Kind::success, AXError::success); }
    static WriteResult stale() { return WriteResult(Kind::stale, AXError::success); }
    static WriteResult writeError(AXError code) { return WriteResult(Kind::writeError, code); }

    Kind kind() const { return m_kind; }
    // The code of a write error; success for the other kinds.
    AXError error() const { return m_error; }

    // Same kind and, for write errors, the same code.
    friend bool operator==(const WriteResult&, const WriteResult&) = default;

private:
    WriteResult(Kind kind, AXError error) : m_kind(kind), m_error(error) {}

    Kind m_kind;
    AXError m_error;
};
