#pragma once
// The info control beside an explanation that says whether the sentence around the selection
// is sent with it: an icon that opens a small card while the pointer is over it or the card
// (or, pinned by a click, until something closes it), with a link to the setting. It never
// changes the setting itself.

#include "common/debouncer.h"

#include <QObject>
#include <QString>


class AroundInfo final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ isOn CONSTANT)
    Q_PROPERTY(bool overButton READ overButton WRITE setOverButton NOTIFY stateChanged)
    Q_PROPERTY(bool overCard READ overCard WRITE setOverCard NOTIFY stateChanged)
    Q_PROPERTY(bool isOpen READ isOpen WRITE setOpen NOTIFY stateChanged)
    Q_PROPERTY(bool pinned READ pinned NOTIFY stateChanged)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel CONSTANT)
    Q_PROPERTY(QString explainerText READ explainerText CONSTANT)
    Q_PROPERTY(QString explainerStyled READ explainerStyled CONSTANT)

public:
    static constexpr std::chrono::milliseconds closeDelay{150};

    // The close waits on `clock` (the views' clock by default).
    explicit AroundInfo(bool isOn, QObject* parent = nullptr);
    AroundInfo(bool isOn, Clock& clock, QObject* parent = nullptr);

    // The explanation of a state, its bold run marked "**…**".
    static QString explainer(bool isOn);
    // The settings' one-line description of the switch.
    static QString summary();

    bool isOn() const { return m_isOn; }
    bool overButton() const { return m_overButton; }
    bool overCard() const { return m_overCard; }
    bool isOpen() const { return m_isOpen; }
    bool pinned() const { return m_pinned; }

    void setOverButton(bool over);
    void setOverCard(bool over);
    // Opening or closing from outside (the system closing the popover); closing unpins.
    void setOpen(bool open);
    // Decides whether the card is open: at once while hovered, else after a short delay.
    Q_INVOKABLE void reconsider();
    // A click on the icon pins the card open.
    Q_INVOKABLE void click();
    // The card's link: closes, then asks for the setting (settingsRequested).
    Q_INVOKABLE void changeInSettings();

    QString accessibleLabel() const;
    QString explainerText() const;
    // The explanation for rich text, the bold run marked up.
    QString explainerStyled() const;

Q_SIGNALS:
    void stateChanged();
    // The card's link: the host shows the setting.
    void settingsRequested();

private:
    void closeIfLeft();

    bool m_isOn;
    bool m_overButton = false;
    bool m_overCard = false;
    bool m_isOpen = false;
    bool m_pinned = false;
    Debouncer m_closing;  // last: its action uses the fields above
};
