#pragma once
// The proposals of one Translate card of editable text: the rows as they stream in or stand ready,
// the header's count and its reserved width, the footer's note on writing back, and the
// announcement of a ready result. Reads the card's state from its TranslateModel and acts through
// it; the card's views read it as the model's `proposals`. Main thread only.

#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

class ProfileStore;
class TranslateModel;

class TranslationProposals final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY changed)
    Q_PROPERTY(int placeholders READ placeholders NOTIFY changed)
    Q_PROPERTY(bool brokeOff READ brokeOff NOTIFY changed)
    Q_PROPERTY(bool isStreaming READ isStreaming NOTIFY changed)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY changed)
    Q_PROPERTY(bool isArriving READ isArriving NOTIFY changed)
    Q_PROPERTY(QString countLabel READ countLabel NOTIFY changed)
    Q_PROPERTY(QString countReserve READ countReserve NOTIFY changed)
    Q_PROPERTY(QString yourTextLabel READ yourTextLabel NOTIFY changed)
    Q_PROPERTY(QString writeBackNote READ writeBackNote CONSTANT)
public:
    // `writeBackNote`: why nothing is written back, for the footer; empty when the selection can be written.
    TranslationProposals(TranslateModel& model, const ProfileStore& store, QString writeBackNote);

    QVariantList rows() const;
    int shownCount() const;
    int placeholders() const;
    bool brokeOff() const;
    bool isStreaming() const;
    bool isRefreshing() const;
    // Variations are streaming in and none broke off.
    bool isArriving() const;
    // "3 proposals ·", "Translating ·", or empty while proposals arrive.
    QString countLabel() const;
    // The count of the expected proposals, which keeps the header's width before the result.
    QString countReserve() const;
    QString yourTextLabel() const;
    const QString& writeBackNote() const { return m_writeBackNote; }
    // "French → English, 3 proposals"; none unless ready.
    std::optional<QString> announcement() const;

    Q_INVOKABLE void announce();
    Q_INVOKABLE void replace(int index);

Q_SIGNALS:
    void changed();
    // A text for assistive technologies.
    void announced(const QString& text);

private:
    TranslateModel& m_model;
    const ProfileStore& m_store;
    QString m_writeBackNote;
};
