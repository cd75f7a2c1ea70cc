#pragma once
// A draft of Write: its text (Markdown or plain, one U+FFFC per image), format, dates, writing
// profile and image entries, with its JSON file form and the text rules that show, search, copy
// and sync drafts. Pure values and functions, main thread.

#include "cloud/hosted/draft_sync_client.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

struct Draft {
    enum class Format { plain, markdown };

    QUuid id;
    QString text;
    Format format = Format::plain;
    QDateTime created;
    QDateTime modified;
    std::optional<QString> profileID;
    DraftImages images;  // one entry per U+FFFC of `text`, in text order (align before relying on it)

    friend bool operator==(const Draft&, const Draft&) = default;

    static constexpr char16_t imageCharacter = u'\uFFFC';

    // The lines a person sees: each line in plain text (Markdown marks removed), without blank
    // lines and lines that hold only an image. The first is the draft's title.
    static QStringList displayLines(const Draft& draft);
    // The display lines after the first, joined with spaces.
    static QString preview(const Draft& draft);
    // The title: the first display line, read without the rest of the text (a source line is
    // read up to its first 4,000 units); none without display lines.
    static std::optional<QString> firstDisplayLine(const Draft& draft);
    // What one line of a preview can show: its first `limit` UTF-16 units (cut at a character
    // boundary), read from the text only as far as they reach.
    static QString previewStart(const Draft& draft, qsizetype limit);
    // How much of the start of the text firstDisplayLine and previewStart (with `limit`) read:
    // the same answers come from that start alone.
    static qsizetype leadLength(const Draft& draft, qsizetype limit);
    struct Snippet {
        QString text;
        qsizetype location = 0;  // of the match within `text`
        qsizetype length = 0;
        friend bool operator==(const Snippet&, const Snippet&) = default;
    };
    // The display lines with the first match of `query` (case and accents ignored), from up to
    // 24 characters before it, starting after a space where there is one; "…" when cut.
    static std::optional<Snippet> searchSnippet(const Draft& draft, const QString& query);
    // The title sent to the account when the draft has none of its own: the first line of the
    // trimmed text, trimmed, at most 200 UTF-16 units.
    static QString textTitle(QStringView text);
    // Exactly one entry per U+FFFC of `text`: the given ones in order, padded with empty entries.
    static DraftImages alignImages(DraftImages images, QStringView text);
    // The image list the account gets: aligned, with entries that are empty, without a width or
    // still in `unsent` left empty; none when every entry is empty.
    static std::optional<DraftImages> syncImages(const Draft& draft, const QSet<QString>& unsent);
    // The text without the lines that hold only an image.
    static QString removingImageLines(const QString& text);
    // A linked image's result recorded in the draft: its placeholder entry (the id without a
    // size) takes `entry`, or, when the fetch failed, the placeholder goes with its own line;
    // none when the draft no longer holds that placeholder. The dates stay as they are.
    static std::optional<Draft> withLinkedImage(Draft draft, const QString& imageID, const std::optional<DraftImage>& entry);
};

// The draft file's JSON object (compact; "profileID" only when set).
Json encodeDraft(const Draft& draft);
// Lenient per key: only "id" (a UUID) and "text" are required; a missing or unreadable date is
// `now` ("modified" defaults to "created"), an unknown format is plain, an unreadable image list
// is empty. Unknown keys are dropped.
std::optional<Draft> decodeDraft(const Json& json, const QDateTime& now);

// A draft id as text: upper case in file names, lower case on the account.
QString upperID(const QUuid& id);
QString lowerID(const QUuid& id);
// A UUID in the 8-4-4-4-12 form, either case.
std::optional<QUuid> parseUUID(QStringView text);
