#pragma once
// A loan of the user's clipboard: saves everything on it, lends it for a fix (or for another app's
// copy), and puts the saved content back unless somebody else changed the clipboard meanwhile.
// Dropping a loan puts nothing back; only giveBack() does. Main thread only.

#include "platform/pasteboard.h"

class PasteboardLoan {
public:
    // Saves every item with all its types and their data, read at once (the owner may exit
    // before the loan ends). None when an item gives no data for any of its types: the caller must
    // then leave the clipboard alone.
    static std::optional<PasteboardLoan> make(Pasteboard& pasteboard);

    // Puts the fix on the clipboard as its only item, marked transient and concealed, and records
    // the change count as lent. False when the clipboard refused it (the saved content has then
    // been put back already).
    bool lendFix(const QString& text);
    // Restores the saved content when the clipboard is still as the loan left it. True when it
    // was restored; false when nothing was lent, the loan was settled already, somebody changed
    // the clipboard meanwhile, or the clipboard refused the restoring write.
    bool giveBack();

    // For a loan whose lent content is another app's copy: the change count that copy left.
    void setLent(qint64 changeCount) { m_lent = changeCount; }
    std::optional<qint64> lent() const { return m_lent; }
    bool isGivenBack() const { return m_isGivenBack; }
    const QList<PasteboardItem>& saved() const { return m_saved; }

private:
    PasteboardLoan(Pasteboard& pasteboard, QList<PasteboardItem> saved) : m_pasteboard(&pasteboard), m_saved(std::move(saved)) {}

    Pasteboard* m_pasteboard;
    QList<PasteboardItem> m_saved;
    std::optional<qint64> m_lent;
    bool m_isGivenBack = false;
};
