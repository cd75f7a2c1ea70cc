#pragma once
// The kinds of apps that inline checking never follows, known from the app's desktop entry: its
// id (the bundle identifier) and its categories. Copy to Read and the Services refuse some of them.

#include "platform/workspace.h"

#include <QString>

#include <optional>

enum class InlineBlock { passwordManager, codeEditor, terminal, banking, browser };

// False without an id; otherwise true for the known password managers (by id or a fragment of it).
bool isPasswordManager(const std::optional<QString>& bundleIdentifier);
// The kind of an app; none for an app of no listed kind.
std::optional<InlineBlock> classifyApp(const RunningApplication& app);

// Apps that are followed but whose main text is never checked: their composer's text sits in a
// section with a Text interface but neither the editable state nor EditableText (Evolution's).
bool hasUneditableComposer(const QString& bundleIdentifier);

// Messaging apps whose web content shows its accessibility tree only on request, although no web
// engine is found beside their program (as in a Flatpak sandbox): Slack and Microsoft Teams.
bool isKnownWebContentApp(const QString& bundleIdentifier);
