#pragma once
// Posted keys, recorded instead of sent. The layout maps characters to key codes; onPost lets a
// test play the app that reacts to the keystroke.

#include "platform/key_poster.h"

#include <QMap>

class SimulatedKeyPoster final : public KeyPoster {
    Q_OBJECT
public:
    struct Keystroke {
        int keyCode;
        Qt::KeyboardModifiers modifiers;
        friend bool operator==(const Keystroke&, const Keystroke&) = default;
    };

    explicit SimulatedKeyPoster(const Clock& clock = Clock::system()) : KeyPoster(clock) {}

    std::optional<int> keyCodeForCharacter(const QString& character) override
    {
        const auto found = layout.constFind(character);
        return found == layout.constEnd() ? std::nullopt : std::optional(*found);
    }
    bool typeCharacter(const QString& character) override
    {
        const auto keyCode = keyCodeForCharacter(character.toLower());
        if (!keyCode)
            return false;
        postKeystroke(*keyCode, character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        return true;
    }
    void postKeystroke(int keyCode, Qt::KeyboardModifiers modifiers) override
    {
        held = modifiers;  // what the user held is released first
        postedKeys().notePosted(keyCode, true);
        postedKeys().notePosted(keyCode, false);
        posted.append({keyCode, modifiers});
        held = Qt::NoModifier;
        if (onPost)
            onPost(posted.back());
    }
    Qt::KeyboardModifiers heldModifiers() override { return held; }

    // The US layout's letters by default.
    QMap<QString, int> layout{{QStringLiteral("c"), 54}, {QStringLiteral("v"), 55}, {QStringLiteral("z"), 52}};
    Qt::KeyboardModifiers held = Qt::NoModifier;
    QList<Keystroke> posted;
    std::function<void(const Keystroke&)> onPost;
};
