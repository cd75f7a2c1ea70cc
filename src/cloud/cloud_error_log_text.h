#pragma once
// The short text under which log lines name a failure: a case name or a status number, never
// the user's text, a key or a token.

#include <QString>

#include <exception>

QString cloudErrorLogText(const std::exception_ptr& error);
