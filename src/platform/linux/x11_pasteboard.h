#pragma once
// The X11 clipboard (the CLIPBOARD selection) through Qt's clipboard. X11 has one item and no
// change count: changes of the selection's owner are counted instead. Content marked concealed
// also gets KDE's password-manager hint, which Klipper and its kin honour.

#include "platform/pasteboard.h"

#include <memory>

class QClipboard;
class QMimeData;

class X11Pasteboard final : public Pasteboard {
    Q_OBJECT
public:
    explicit X11Pasteboard(QObject* parent = nullptr);

    QList<QStringList> itemTypes() override;
    std::optional<QByteArray> data(qsizetype item, const QString& type) override;
    qint64 changeCount() override { return m_changeCount; }
    bool write(const QList<PasteboardItem>& items, PasteboardWriteOptions options = {}) override;
    bool contentFetched() override { return *m_fetched; }
    bool isOwnedByClientOf(quint64 window) override;

private:
    // Our content for the selection: one item, merged from the items given.
    QMimeData* mimeData(const QList<PasteboardItem>& items) const;

    QClipboard* m_clipboard;
    qint64 m_changeCount = 0;
    // Raised when another client fetches data of the content we wrote last (one flag per write).
    std::shared_ptr<bool> m_fetched = std::make_shared<bool>(true);
};
