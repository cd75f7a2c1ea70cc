/*
 * Sends Control shortcuts through the key poster and folds typographic characters one for one, so
 * offsets in the folded text still fit the original.
 */
#include "capture/marked_keystroke.h"

#include <QTextBoundaryFinder>

void postMarkedKeystroke(KeyPoster& poster, const QString& character, int fallbackKeyCode)
{
    poster.postCharacterKeystroke(character, fallbackKeyCode, Qt::ControlModifier);
}

static QChar foldedCharacter(QChar character)
{
    switch (character.unicode()) {
    case 0x00A0: return u' ';
    case 0x2018:
    case 0x2019: return u'\'';
    case 0x201C:
    case 0x201D: return u'"';
    default: return character;
    }
}

QString foldTypography(const QString& text)
{
    QString folded = text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = graphemes.toNextBoundary();
        // Taking the end of the text here guarantees that the loop finishes.
        if (end < 0)
            end = text.size();
        // A curly quote with a combining accent spans two units and stays.
        if (end - start == 1)
            folded[start] = foldedCharacter(text[start]);
        start = end;
    }
    return folded;
}
