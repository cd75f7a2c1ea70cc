#pragma once
// Rich text (RTF) as pasted from other apps, read into styled paragraphs, and those paragraphs
// turned into draft Markdown. Qt reads no RTF, so the reader is ours; it keeps what the paste
// needs: point sizes, bold, italic, monospaced fonts, links, lists, table cells and pictures.

#include "model/html_paste.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct RichTextRun {
    QString text;
    std::optional<double> pointSize;  // none: the run has no font
    bool bold = false;
    bool italic = false;
    bool monospace = false;
    std::optional<QString> link;
    // A picture in the text (one U+FFFC in `text`); empty bytes: one the reader could not keep.
    std::optional<QByteArray> picture;
};

struct RichTextList {
    bool decimal = false;  // numbered; otherwise bullets
    int start = 1;
};

struct RichTextCell {
    int table = 0;  // which table of the text, counted from 0
    int row = 0;
    int column = 0;
    int columns = 1;  // the table's column count
};

struct RichTextParagraph {
    QList<RichTextRun> runs;
    QList<RichTextList> lists;  // the open lists, innermost last
    int itemNumber = 1;  // the item's place in its innermost list, from 1
    std::optional<RichTextCell> cell;

    QString text() const;
};

struct RichText {
    QList<RichTextParagraph> paragraphs;
};

namespace RtfReader {
// Never fails: text that is no RTF, or breaks off, gives what could be read.
RichText read(const QByteArray& rtf);
}  // namespace RtfReader

namespace DraftPaste {
Result markdownFromRichText(const RichText& text);
}  // namespace DraftPaste
