#pragma once
// Whether an input method is composing, as IBus tells: its engines announce every change of the
// text they hold uncommitted (the preedit) on IBus's own bus, to anyone listening. The toolkits do
// not put a preedit in the text they give over AT-SPI (GTK's libpinyin composition is neither in
// the text nor in the caret), so this is the one place that knows. Main thread only.
//
// The bus is found as IBus's own clients find it: IBUS_ADDRESS, else the address file IBus keeps
// for the display. IBus started after us is found on a later ask; one that restarts, likewise.

#include "common/clock.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>

#include <optional>

class IBusComposition final : public QObject {
    Q_OBJECT
public:
    explicit IBusComposition(Clock& clock, QObject* parent = nullptr);
    ~IBusComposition() override;

    // The uncommitted text's length in UTF-16 units while a composition shows, or a moment after
    // it went (a key grab takes the focus from the field for a moment, and the input method gives
    // up its composition then: the key still belongs to it). None without a composition or IBus.
    std::optional<qsizetype> composing();

    // An engine's signal, as IBus sends it (public for tests of the state alone).
    void preeditUpdated(const QString& text, bool visible);
    void preeditShown(bool visible);

    // How long a composition that went still counts.
    static constexpr std::chrono::milliseconds lingers{500};

Q_SIGNALS:
    // A composition began or ended.
    void changed();

private Q_SLOTS:
    void onUpdatePreeditText(const QDBusVariant& text, uint cursor, bool visible);
    void onUpdatePreeditTextWithMode(const QDBusVariant& text, uint cursor, bool visible, uint mode);
    void onShowPreeditText();
    void onHidePreeditText();

private:
    void connectIfDue();
    bool holds() const { return m_visible && !m_text.isEmpty(); }
    void settle(bool held);

    Clock& m_clock;
    std::optional<QDBusConnection> m_bus;
    std::optional<std::chrono::milliseconds> m_triedAt;
    QString m_text;
    bool m_visible = false;
    std::optional<std::chrono::milliseconds> m_endedAt;
    qsizetype m_endedLength = 0;
};

// The text of an IBusText as IBus sends it: (s "IBusText", a{sv}, s text, v attributes).
std::optional<QString> ibusTextOf(const QDBusVariant& value);
// The address in the content of IBus's address file ("IBUS_ADDRESS=…" among other lines).
QString ibusAddressIn(const QString& fileContent);
