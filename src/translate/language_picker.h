#pragma once
// The searchable list in which the user chooses one language: typing narrows it, the arrow keys
// or a click move the highlight, and confirming hands the highlighted code to the host. The host
// decides the heading, the button title, the languages and their order, the one in effect and
// the ones that cannot be chosen; it removes the picker after `picked` or `cancelled`.

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class LanguagePicker final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString confirmTitle READ confirmTitle CONSTANT)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QString highlighted READ highlightedCode NOTIFY highlightChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY queryChanged)
    Q_PROPERTY(QString noMatchText READ noMatchText NOTIFY queryChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY highlightChanged)
    Q_PROPERTY(QString currentEntry READ currentEntryCode CONSTANT)

public:
    struct Host {
        QString title;
        QString confirmTitle;
        QStringList languages;
        std::optional<QString> current;
        QSet<QString> disabled;
    };

    explicit LanguagePicker(Host host, QObject* parent = nullptr);

    const QString& title() const { return m_host.title; }
    const QString& confirmTitle() const { return m_host.confirmTitle; }
    const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    const std::optional<QString>& highlighted() const { return m_highlighted; }

    // The codes shown for a query: all when it is blank, else those whose interface name or
    // own name contains it, in the host's order.
    QStringList filtered(const QString& query) const;
    // The entry that stands for the language in effect: exact, else the first of the same base.
    std::optional<QString> currentEntry() const;
    // What confirming would pick: the highlighted code when it is shown and not disabled.
    std::optional<QString> pickable() const;

    // Coming on screen: the current entry is highlighted.
    Q_INVOKABLE void appear();
    // One step up (−1) or down (+1) the shown list, without wrapping. Always handles the key.
    Q_INVOKABLE bool moveHighlight(int step);
    // A click on a row (disabled rows take none).
    Q_INVOKABLE void highlight(const QString& code);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();

    // The names a code is shown and searched by.
    static QString interfaceName(const QString& code);
    static QString ownName(const QString& code);

    QString highlightedCode() const { return m_highlighted.value_or(QString()); }
    QString currentEntryCode() const { return currentEntry().value_or(QString()); }
    QVariantList rows() const;
    QString noMatchText() const;
    bool canConfirm() const { return pickable().has_value(); }

Q_SIGNALS:
    void queryChanged();
    void highlightChanged();
    // The user confirmed a language, or backed out.
    void picked(const QString& code);
    void cancelled();

private:
    void setHighlighted(std::optional<QString> code);

    Host m_host;
    QString m_query;
    std::optional<QString> m_highlighted;
};
