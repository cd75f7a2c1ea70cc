#pragma once
// A clipboard in memory. Each declared type may give no data (as when the owner fails to convert
// it); copyFromApp stands for another app's copy, made from one of its windows. With tracksFetches,
// our writes count as fetched once their data is read, as on X11.

#include "platform/pasteboard.h"

class SimulatedPasteboard final : public Pasteboard {
    Q_OBJECT
public:
    using DeclaredItem = QList<std::pair<QString, std::optional<QByteArray>>>;

    QList<QStringList> itemTypes() override
    {
        QList<QStringList> types;
        for (const auto& item : m_items) {
            QStringList declared;
            for (const auto& [type, data] : item)
                declared.append(type);
            types.append(declared);
        }
        return types;
    }
    std::optional<QByteArray> data(qsizetype item, const QString& type) override
    {
        ++dataReads;
        m_fetched = true;
        if (item < 0 || item >= m_items.size())
            return std::nullopt;
        for (const auto& [declared, data] : m_items[item]) {
            if (declared == type)
                return data;
        }
        return std::nullopt;
    }
    qint64 changeCount() override { return m_changeCount; }
    bool write(const QList<PasteboardItem>& items, PasteboardWriteOptions options) override
    {
        ++m_changeCount;  // a refused write still clears, as preparing the clipboard does
        m_items.clear();
        m_owner.reset();  // ours
        m_fetched = !tracksFetches;
        lastWriteOptions = options;
        if (refuseWrites)
            return false;
        for (const auto& item : items) {
            DeclaredItem declared;
            for (const auto& entry : item)
                declared.append({entry.type, entry.data});
            m_items.append(declared);
        }
        return true;
    }

    bool isOwnedByClientOf(quint64 window) override { return m_owner == window; }
    bool contentFetched() override { return m_fetched; }

    // Another app copies, from the window `owner` (none: an app without windows here).
    void copyFromApp(QList<DeclaredItem> items, std::optional<quint64> owner = std::nullopt)
    {
        m_items = std::move(items);
        m_owner = owner;
        ++m_changeCount;
    }
    void copyTextFromApp(const QString& text, std::optional<quint64> owner = std::nullopt)
    {
        copyFromApp({{{PasteboardType::plainText, text.toUtf8()}}}, owner);
    }
    const QList<DeclaredItem>& items() const { return m_items; }

    bool refuseWrites = false;
    bool tracksFetches = false;
    PasteboardWriteOptions lastWriteOptions;
    int dataReads = 0;

private:
    QList<DeclaredItem> m_items;
    std::optional<quint64> m_owner;
    qint64 m_changeCount = 0;
    bool m_fetched = true;
};
