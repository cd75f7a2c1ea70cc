/*
 * Saves the clipboard's contents, lets other content take their place and writes them back. The
 * loan must be made before the clipboard is touched. The change count noted as lent decides the
 * return: if the clipboard has moved on since, the newer content wins.
 */
#include "capture/pasteboard_loan.h"

#include "common/logging.h"

PARLAVENT_LOGGER(lcPasteboardLoan, "PasteboardLoan")

std::optional<PasteboardLoan> PasteboardLoan::make(Pasteboard& pasteboard)
{
    QList<PasteboardItem> saved;
    qsizetype typesWithoutData = 0;
    const auto items = pasteboard.itemTypes();
    for (qsizetype index = 0; index < items.size(); ++index) {
        PasteboardItem item;
        for (const auto& type : items[index]) {
            if (auto data = pasteboard.data(index, type))
                item.append({type, std::move(*data)});
            else
                ++typesWithoutData;
        }
        // Such an item couldn't be restored, so the loan is refused before anything is
        // overwritten. A clipboard without items passes, with nothing saved.
        if (item.isEmpty()) {
            qCCritical(lcPasteboardLoan) << "The clipboard couldn’t be read, so nothing was put on it";
            return std::nullopt;
        }
        saved.append(std::move(item));
    }
    if (typesWithoutData > 0)
        qCInfo(lcPasteboardLoan).noquote()
            << QStringLiteral("%1 clipboard types gave no data and won’t come back").arg(typesWithoutData);
    return PasteboardLoan(pasteboard, std::move(saved));
}

bool PasteboardLoan::lendFix(const QString& text)
{
    const PasteboardItem fix{
        {PasteboardType::plainText, text.toUtf8()},
        {PasteboardType::transient, {}},
        {PasteboardType::concealed, {}},
    };
    const bool written = m_pasteboard->write({fix}, {.currentHostOnly = true});
    // Noted even after a failed write, which may already have changed the clipboard; without it
    // giveBack would refuse to restore.
    m_lent = m_pasteboard->changeCount();
    if (!written) {
        qCCritical(lcPasteboardLoan) << "The fix couldn’t be put on the clipboard";
        giveBack();
        return false;
    }
    return true;
}

bool PasteboardLoan::giveBack()
{
    if (!m_lent || m_isGivenBack)
        return false;
    // Set before the outcome is known, so there is one attempt: a second call returns false even
    // if the first write failed.
    m_isGivenBack = true;
    // Lent at 12 and now at 13 means someone else has written since.
    if (m_pasteboard->changeCount() != *m_lent) {
        qCInfo(lcPasteboardLoan) << "The clipboard changed while the fix was on it, so it was left as it is";
        return false;
    }
    bool concealed = false;
    QList<PasteboardItem> items;
    for (const auto& saved : m_saved) {
        PasteboardItem item = saved;
        const auto carries = [&](const QString& type) {
            return std::any_of(item.begin(), item.end(), [&](const PasteboardEntry& entry) { return entry.type == type; });
        };
        // One concealed item is enough to keep the whole restoring write on this host.
        concealed = concealed || carries(PasteboardType::concealed);
        if (!carries(PasteboardType::transient))
            item.append({PasteboardType::transient, {}});
        items.append(std::move(item));
    }
    // The restoring write is checked: a clipboard left holding the fix must not pass for restored.
    if (!m_pasteboard->write(items, {.currentHostOnly = concealed})) {
        qCCritical(lcPasteboardLoan) << "The clipboard couldn’t be put back as it was";
        return false;
    }
    return true;
}
