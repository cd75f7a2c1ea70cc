/*
 * Answers text and type queries through the pasteboard's own virtual methods, itemTypes and data.
 */
#include "platform/pasteboard.h"

std::optional<QString> Pasteboard::string()
{
    const auto items = itemTypes();
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (!items[index].contains(PasteboardType::plainText))
            continue;
        // An item may declare the type yet give no data; the search then goes on.
        if (const auto bytes = data(index, PasteboardType::plainText))
            return QString::fromUtf8(*bytes);
    }
    return std::nullopt;
}

bool Pasteboard::offers(const QString& type)
{
    const auto items = itemTypes();
    return std::any_of(items.begin(), items.end(), [&](const QStringList& types) { return types.contains(type); });
}
