#pragma once
// Posted keys, recorded instead of sent. The layout maps characters to key codes; onPost lets a
// test play the app that reacts to the keystroke; userPresses stands for the user at the keyboard.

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
        ++*m_presses;
        if (onPost)
            onPost(posted.back());
    }
    Qt::KeyboardModifiers heldModifiers() override { return held; }
    std::unique_ptr<PressCount> countPresses() override
    {
        if (!seesPresses)
            return nullptr;
        return std::make_unique<Count>(m_presses);
    }
    // The user presses a key or a button.
    void userPresses() { ++*m_presses; }

    // The US layout's letters by default.
    QMap<QString, int> layout{{QStringLiteral("c"), 54}, {QStringLiteral("v"), 55}, {QStringLiteral("z"), 52}};
    Qt::KeyboardModifiers held = Qt::NoModifier;
    QList<Keystroke> posted;
    std::function<void(const Keystroke&)> onPost;
    bool seesPresses = true;

private:
    class Count final : public PressCount {
    public:
        explicit Count(std::shared_ptr<qint64> presses) : m_presses(std::move(presses)), m_start(*m_presses) {}
        qint64 presses() override { return *m_presses - m_start; }

    private:
        std::shared_ptr<qint64> m_presses;
        qint64 m_start;
    };
    // Every press: the user's and the posted ones.
    std::shared_ptr<qint64> m_presses = std::make_shared<qint64>(0);
};
