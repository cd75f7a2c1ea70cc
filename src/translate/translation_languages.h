#pragma once
// The languages of one translation card: the source and the target the user chose (none: the
// service detects the source, the profile store gives the target), the source the last result
// detected, and the side whose language picker is open. Choosing a language, in a picker or a
// chip's menu, emits `chosen`; the card translates again. Main thread only.

#include "translate/translate_language_menus.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class TranslationLanguages final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::optional<QString>& source() const { return m_source; }
    void setSource(const std::optional<QString>& source) { m_source = source; }
    const std::optional<QString>& target() const { return m_target; }
    void setTarget(const std::optional<QString>& target) { m_target = target; }
    // Whether a target chosen here becomes the reading language once a translation into it ends.
    bool keepsTarget() const { return m_keepsTarget; }
    void setKeepsTarget(bool keeps) { m_keepsTarget = keeps; }
    // The user chose a source or a target.
    bool anyChosen() const { return m_source || m_target; }
    const std::optional<QString>& detected() const { return m_detected; }
    void setDetected(const std::optional<QString>& detected) { m_detected = detected; }

    // The language of a side: the chosen or detected source; the target of the result on show,
    // else the chosen one.
    std::optional<QString> language(TranslateSide side, const std::optional<QString>& resultTarget) const;
    // The language chosen for `side`: the source, or the target (kept).
    void choose(TranslateSide side, const QString& code);

    const std::optional<TranslateSide>& picking() const { return m_picking; }
    void setPicking(std::optional<TranslateSide> picking);
    // The picker for the open side, starting on `current`, among `languages`; the caller owns it.
    // None while no picker is open.
    QObject* makePicker(const QStringList& languages, const std::optional<QString>& current);

Q_SIGNALS:
    void pickingChanged();
    // A language was chosen, for the side given.
    void chosen(TranslateSide side);
    // The open picker was cancelled.
    void pickerCancelled();

private:
    std::optional<QString> m_source;
    std::optional<QString> m_target;
    std::optional<QString> m_detected;
    std::optional<TranslateSide> m_picking;
    bool m_keepsTarget = false;
};
