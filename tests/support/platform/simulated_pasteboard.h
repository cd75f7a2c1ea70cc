#pragma once
// A clipboard in memory. Each declared type may give no data (as when the owner fails to convert
// it); copyFromApp stands for another app's copy.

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

    // Another app copies.
    void copyFromApp(QList<DeclaredItem> items)
    {
        m_items = std::move(items);
        ++m_changeCount;
    }
    void copyTextFromApp(const QString& text) { copyFromApp({{{PasteboardType::plainText, text.toUtf8()}}}); }
    const QList<DeclaredItem>& items() const { return m_items; }

    bool refuseWrites = false;
    PasteboardWriteOptions lastWriteOptions;
    int dataReads = 0;

private:
    QList<DeclaredItem> m_items;
    qint64 m_changeCount = 0;
};
