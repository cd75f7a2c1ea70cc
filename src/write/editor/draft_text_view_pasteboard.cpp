// The clipboard side of the draft text view: copy, cut and drag write the exact source text (and,
// with images, a fragment that carries their entries); a paste takes a fragment, image files or
// data, rich text or HTML as Markdown, or plain text, in that order.

#include "common/json.h"
#include "common/logging.h"
#include "drafts/draft.h"
#include "drafts/draft_files.h"
#include "write/draft_images.h"
#include "write/editor/draft_image_attachment.h"
#include "write/editor/draft_paste_sources.h"
#include "write/editor/draft_text_view.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

// Turns a selection into clipboard content, and clipboard content back into text and image
// entries. Text without images goes from pasteContent straight to changeText; images go through
// insertImages or insertWithImages, which hand over the entries in the order of the text's U+FFFC,
// so text and entries have to be built in step. A linked image first goes in as a placeholder of
// size 0 by 0, and fetchLinkedImage later finds it by its id to complete or remove it. That late
// step compares m_pasteSerial with m_editSerial to learn whether it can still join the paste's
// undo step.
PARLAVENT_LOGGER(lcDraftPaste, "DraftTextView")

namespace {

// A line that holds only an image.
QString loneImage()
{
    return QString(QChar(Draft::imageCharacter));
}

}  // namespace

QByteArray DraftTextView::encodeFragment(const Fragment& fragment)
{
    Json images = Json::array();
    // A missing entry is written as null rather than left out, so that the entries after it keep
    // their place beside their U+FFFC.
    for (const auto& entry : fragment.images)
        images.push_back(entry ? Json(*entry) : Json(nullptr));
    Json json = Json::object();
    json["draft"] = json::toStd(upperID(fragment.draft));
    json["text"] = json::toStd(fragment.text);
    json["images"] = std::move(images);
    return QByteArray::fromStdString(json.dump());
}

std::optional<DraftTextView::Fragment> DraftTextView::decodeFragment(const QByteArray& data)
{
    // The bytes come from the clipboard and may be anything: a missing key, a wrong type or an id
    // that doesn't parse ends in nullopt, and the paste then goes on to the next kind of content.
    try {
        const Json json = json::parseOrDiscarded(data);
        if (!json.is_object() || !json.contains("draft") || !json.contains("text") || !json.contains("images"))
            return std::nullopt;
        const std::optional<QUuid> draft = parseUUID(json::fromStd(json.at("draft").get<std::string>()));
        if (!draft)
            return std::nullopt;
        Fragment fragment{*draft, json::fromStd(json.at("text").get<std::string>()), {}};
        for (const Json& entry : json.at("images")) {
            if (entry.is_null())
                fragment.images.emplace_back();
            else
                fragment.images.emplace_back(entry.get<DraftImage>());
        }
        return fragment;
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    }
}

std::unique_ptr<QMimeData> DraftTextView::selectionContent() const
{
    auto content = std::make_unique<QMimeData>();
    const Markdown::Range selection = selectedRange();
    // An empty selection, or one that reaches past the text, gives a content object without any
    // format, never a null pointer.
    if (selection.length == 0 || selection.end() > textLength())
        return content;
    const QString selected = text().mid(selection.location, selection.length);
    // The exact source: a no-break space or a line separator stays what it is.
    content->setText(Draft::removingImageLines(selected));
    // Without a draft id or an image, the plain text says everything, so no fragment is added.
    if (!draftID || !selected.contains(QChar(Draft::imageCharacter)))
        return content;
    Fragment fragment{*draftID, selected, {}};
    for (qsizetype i = selected.indexOf(QChar(Draft::imageCharacter)); i >= 0;
         i = selected.indexOf(QChar(Draft::imageCharacter), i + 1)) {
        QTextCursor cursor(document());
        // A cursor's charFormat is that of the character before it, hence the + 1: for an image at
        // offset 0 of a selection at 10, the cursor stands at 11.
        cursor.setPosition(int(selection.location + i + 1));
        const auto attachment = DraftImageAttachment::from(cursor.charFormat());
        fragment.images.push_back(attachment ? attachment->entry : std::nullopt);
    }
    content->setData(fragmentType, encodeFragment(fragment));
    return content;
}

QMimeData* DraftTextView::createMimeDataFromSelection() const
{
    // Qt takes ownership of the returned object, so the unique_ptr lets go of it here.
    return selectionContent().release();
}

bool DraftTextView::canInsertFromMimeData(const QMimeData* source) const
{
    // Looks at the offered formats alone and decodes nothing, so true doesn't promise that a paste
    // will insert something.
    return source
        && (source->hasText() || source->hasHtml() || source->hasUrls() || source->hasFormat(fragmentType)
            || source->hasFormat(QStringLiteral("text/rtf")) || source->hasFormat(QStringLiteral("application/rtf"))
            || source->hasFormat(QStringLiteral("image/png")) || source->hasFormat(QStringLiteral("image/tiff")));
}

void DraftTextView::insertFromMimeData(const QMimeData* source)
{
    // pasteContent doesn't check for read-only itself; this is where a paste that comes through Qt
    // is stopped.
    if (source && !isReadOnly())
        pasteContent(*source);
}

void DraftTextView::pasteContent(const QMimeData& content)
{
    // A fragment goes first because it alone carries the entries of images already stored. It also
    // skips keepImageLine below, as insertWithImages adds the line breaks it needs.
    if (const std::optional<Fragment> fragment = pasteFragment(content)) {
        insertWithImages(fragment->text, fragment->images);
        return;
    }
    {
        // Done before any text goes in, because it can change the document. The branches below
        // therefore read selectedRange again instead of reusing this one.
        const Markdown::Range selection = selectedRange();
        keepImageLine(selection.location, selection.length, QString());
    }
    if (const QList<QByteArray> files = DraftPaste::imagesFromPasteboard(content); !files.isEmpty()) {
        QStringList lines;
        QList<DraftPaste::Image> pasted;
        for (const QByteArray& bytes : files) {
            // One image line per file, in the same order as `pasted`: insertImages matches the two
            // by counting.
            lines << loneImage();
            pasted << DraftPaste::Image::fromData(bytes);
        }
        insertImages(lines.join(u'\n'), pasted, 0);
        return;
    }
    const std::optional<DraftPaste::Result> converted = DraftPaste::markdownFromPasteboard(content);
    if (converted && !converted->images.isEmpty()) {
        QString plain;
        if (content.hasText()) {
            plain = content.text();
        } else {
            // With no plain text on offer, it is derived from the Markdown: image lines drop out
            // and the others lose their marks. A plain text draft needs it as the text that
            // placeImages puts the images into.
            QStringList lines;
            for (const QString& line : converted->markdown.split(u'\n')) {
                if (line != loneImage())
                    lines << Markdown::plainText(line);
            }
            plain = lines.join(u'\n');
        }
        insertImages(m_isMarkdown ? converted->markdown : DraftPaste::placeImages(converted->markdown, documentForm(plain)),
                     converted->images, converted->left);
        return;
    }
    if (converted && m_isMarkdown) {
        // Normalised before the insertion so that size() counts what the document will hold:
        // "a\r\nb" has 4 units but becomes 3, and the caret would otherwise land one too far.
        const QString markdown = documentForm(converted->markdown);
        if (!markdown.isEmpty()) {
            const Markdown::Range target = selectedRange();
            if (changeText(target, markdown))
                setSelectedRange({target.location + markdown.size(), 0});
            ensureCursorVisible();
        }
        reportLeftOut(converted->left, false, false);
        return;
    }
    if (content.hasText()) {
        const QString pasted = documentForm(content.text());
        const Markdown::Range target = selectedRange();
        if (changeText(target, pasted))
            setSelectedRange({target.location + pasted.size(), 0});
        ensureCursorVisible();
    }
    // Reached in a plain text draft, or when nothing could be converted. The converted Markdown
    // isn't used here, but its count of left out images is still reported.
    reportLeftOut(converted ? converted->left : 0, false, false);
}

std::optional<DraftTextView::Fragment> DraftTextView::pasteFragment(const QMimeData& content)
{
    if (!draftID || !content.hasFormat(fragmentType))
        return std::nullopt;
    // The comparison below applies the same removingImageLines that selectionContent used for the
    // plain text, so the two must stay in step or fragments would stop matching.
    std::optional<Fragment> fragment = decodeFragment(content.data(fragmentType));
    // Another program replaced the plain text since: the fragment is stale.
    if (!fragment || !content.hasText() || content.text() != Draft::removingImageLines(fragment->text))
        return std::nullopt;
    // Within the same draft the entries already point to its own files, so nothing is copied.
    if (fragment->draft == *draftID || !images)
        return fragment;
    // From another draft: its images' files come along, each to be sent from this draft.
    const DraftStore& store = images->store();
    for (const auto& entry : fragment->images) {
        // An entry without a valid id has no file to look for; it stays in the fragment all the
        // same, which keeps the entries aligned with the text.
        if (!entry || !parseUUID(entry->id))
            continue;
        const std::optional<QString> from = store.imageFile(entry->id, fragment->draft);
        const std::optional<QString> to = store.imageFile(entry->id, *draftID);
        // A file that is missing or can't be read is passed over, and the fragment is still pasted
        // with its entry.
        if (const std::optional<QByteArray> bytes = from ? draft_files::read(*from, draft_files::imageLimit) : std::nullopt;
            bytes && to) {
            try {
                draft_files::makeFolder(store.imagesFolder(*draftID));
                draft_files::write(*to, *bytes);
            } catch (const DraftFileError&) {
                qCInfo(lcDraftPaste) << "pasteFragment: an image file could not be copied";
            }
        }
        try {
            store.markUnsent(entry->id, *draftID, fragment->draft);
        } catch (const DraftFileError&) {
        }
    }
    images->forgetUnsent(*draftID);
    Q_EMIT images->imagesChanged(*draftID);
    return fragment;
}

void DraftTextView::insertWithImages(QString text, const std::vector<std::optional<DraftImage>>& entries)
{
    text = documentForm(std::move(text));
    const auto [c, l] = selectedRange();
    // An image needs a line of its own. Pasting a lone U+FFFC at 2 in "abcd" adds a break on both
    // sides, so 3 units go in and the caret ends at 2 + 3 = 5, before "c".
    if (text.startsWith(QChar(Draft::imageCharacter)) && c > 0 && characterAt(c - 1) != u'\n')
        text.prepend(u'\n');
    if (text.endsWith(QChar(Draft::imageCharacter)) && c + l < textLength() && characterAt(c + l) != u'\n')
        text.append(u'\n');
    // A refused change leaves text and selection as they were, so the caret must not be moved.
    if (!changeText({c, l}, text, draftID ? &entries : nullptr))
        return;
    setSelectedRange({c + text.size(), 0});
    ensureCursorVisible();
}

void DraftTextView::insertImages(const QString& text, const QList<DraftPaste::Image>& pasted, int left)
{
    if (!draftID)
        return;
    qsizetype count = std::ssize(imageEntries(*document()));
    qsizetype leftOut = left;
    bool tooLarge = false;
    bool full = false;
    qsizetype next = 0;
    QStringList output;
    std::vector<std::optional<DraftImage>> entries;
    std::vector<std::pair<QString, QString>> links;
    for (const QString& line : text.split(u'\n')) {
        if (line != loneImage()) {
            QString kept = line;
            // An image character inside other text has no image in `pasted`; left in, it would
            // take the entry meant for a later image line.
            kept.remove(QChar(Draft::imageCharacter));
            output << kept;
            continue;
        }
        if (next >= pasted.size())
            continue;
        // `next` moves on even when the image is then rejected, so the following line still gets
        // its own image. A rejected image adds neither a line nor an entry.
        const DraftPaste::Image& image = pasted[next++];
        // With 49 images in the draft and three pasted, the first brings the count to 50 and the
        // other two only set `full`. Images that fail below don't use up a place.
        if (count >= maxImages) {
            full = true;
            continue;
        }
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
        if (image.kind == DraftPaste::Image::Kind::link) {
            if (!images) {
                ++leftOut;
                continue;
            }
            entries.push_back(DraftImage{id, 0, 0});
            links.emplace_back(id, image.address);
        } else {
            const std::optional<DraftImagesModel::Prepared> prepared =
                images ? DraftImagesModel::prepare(image.bytes) : std::nullopt;
            if (!prepared) {
                ++leftOut;
                continue;
            }
            // Measures the prepared data, not the pasted bytes; exactly maxImageBytes still
            // passes.
            if (prepared->data.size() > maxImageBytes) {
                tooLarge = true;
                continue;
            }
            try {
                // Stored before the text changes, so an image that can't be saved never gets a
                // line.
                images->saveImage(prepared->data, id, *draftID);
            } catch (const DraftFileError&) {
                ++leftOut;
                continue;
            }
            entries.push_back(DraftImage{id, prepared->width, prepared->height});
        }
        output << loneImage();
        ++count;
    }
    insertWithImages(output.join(u'\n'), entries);
    reportLeftOut(leftOut, tooLarge, full);
    if (links.empty())
        return;
    // Taken after the insertion, so that the paste itself doesn't count as a later edit.
    m_pasteSerial = m_editSerial;
    for (const auto& [id, link] : links) {
        images->setPreparing(id, *draftID, true);
        // A QCoro task starts at once and runs on after its Task object is destroyed, so the
        // result needn't be kept.
        [[maybe_unused]] QCoro::Task<> fetch = fetchLinkedImage(this, id, link, *draftID);
    }
}

void DraftTextView::reportLeftOut(qsizetype leftOut, bool tooLarge, bool full, bool off)
{
    QStringList messages;
    // Only this message carries a number; the other reasons are named once, however many images
    // they concern.
    if (leftOut >= 1)
        messages << tr("%n images couldn’t be pasted. Copy them on their own, then paste them here.", nullptr, int(leftOut));
    if (tooLarge)
        messages << tr("This image is over 10 MB.");
    if (full)
        messages << tr("A draft holds up to 50 images.");
    if (off)
        messages << tr("Images can’t be added right now. Try again later.");
    if (!messages.isEmpty())
        Q_EMIT imagesLeftOut(messages.join(u' '));
}

std::optional<qsizetype> DraftTextView::imagePosition(const QString& imageID) const
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains(QChar(Draft::imageCharacter)))
            continue;
        // A fragment is a run of one format, so the id is read from the format and the exact place
        // from the run's text.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment piece = it.fragment();
            const auto attachment = DraftImageAttachment::from(piece.charFormat());
            if (attachment && attachment->entry && attachment->entry->id == imageID) {
                const qsizetype offset = piece.text().indexOf(QChar(Draft::imageCharacter));
                if (offset >= 0)
                    return piece.position() + offset;
            }
        }
    }
    return std::nullopt;
}

QCoro::Task<> DraftTextView::fetchLinkedImage(QPointer<DraftTextView> view, QString imageID, QString link, QUuid draft)
{
    DraftImagesModel* model = view ? view->images : nullptr;
    if (!model)
        co_return;
    // The model, like the view, can be destroyed during the wait, so both are held weakly and
    // checked again afterwards.
    const QPointer<DraftImagesModel> images(model);
    // Where the result goes when the view has gone or shows another draft by then.
    const auto away = view->onLinkedImageAway;
    std::optional<QByteArray> bytes;
    std::optional<DraftImageRefusal::Case> refused;
    try {
        // Any other exception leaves `bytes` and `refused` empty, which ends as Outcome::failed.
        bytes = co_await model->fetchLink(link);
    } catch (const DraftImageRefusal& refusal) {
        refused = refusal.kind();
    } catch (...) {
    }
    if (!images)
        co_return;
    enum class Outcome { stored, failed, tooLarge, off, full };
    Outcome outcome = Outcome::failed;
    std::optional<DraftImagesModel::Prepared> prepared = bytes ? DraftImagesModel::prepare(*bytes) : std::nullopt;
    if (refused) {
        switch (*refused) {
        case DraftImageRefusal::Case::tooLarge: outcome = Outcome::tooLarge; break;
        case DraftImageRefusal::Case::off: outcome = Outcome::off; break;
        case DraftImageRefusal::Case::full: outcome = Outcome::full; break;
        case DraftImageRefusal::Case::notAnImage: outcome = Outcome::failed; break;
        }
    } else if (prepared && prepared->data.size() > maxImageBytes) {
        outcome = Outcome::tooLarge;
    } else if (prepared) {
        try {
            images->saveImage(prepared->data, imageID, draft);
            outcome = Outcome::stored;
        } catch (const DraftFileError&) {
        }
    }
    // Cleared whatever the outcome, and before the returns below, or the image would stay marked
    // as being prepared.
    images->setPreparing(imageID, draft, false);
    const std::optional<DraftImage> entry =
        outcome == Outcome::stored ? std::optional(DraftImage{imageID, prepared->width, prepared->height}) : std::nullopt;
    if (!view || view->draftID != draft) {
        if (away)
            away(draft, imageID, entry);
        co_return;
    }
    // Looked up now because edits during the wait may have moved the placeholder, or removed it,
    // in which case nothing is left to update.
    const std::optional<qsizetype> position = view->imagePosition(imageID);
    if (!position)
        co_return;
    // The result goes into the paste's own undo step while nothing came after it; otherwise the
    // steps before it would undo onto shifted text, and go.
    const bool joinPaste = view->m_editSerial == view->m_pasteSerial && view->document()->isUndoAvailable();
    QTextCursor step(view->document());
    step.setPosition(int(*position));
    if (joinPaste)
        step.joinPreviousEditBlock();
    // Keeps this change out of m_editSerial. When two links were pasted together, the second
    // result then still finds both serials equal and joins the same step.
    view->m_quietEdit = joinPaste;
    // A stored image only takes its entry: the text stays as it is.
    view->m_formatOnly = outcome == Outcome::stored;
    if (outcome == Outcome::stored) {
        QTextCursor image(view->document());
        image.setPosition(int(*position));
        image.setPosition(int(*position + 1), QTextCursor::KeepAnchor);
        image.setCharFormat(DraftImageAttachment{entry, draft}.format());
    } else {
        // A selection that ends at or before the image isn't shifted by the removal, so it is put
        // back as it was; one further on stays where the deletion leaves it.
        const Markdown::Range selection = view->selectedRange();
        view->deleteImageLine(*position, 1);
        if (selection.end() <= *position)
            view->setSelectedRange(selection);
    }
    if (joinPaste)
        step.endEditBlock();
    else
        view->document()->clearUndoRedoStacks();
    view->m_quietEdit = false;
    view->m_formatOnly = false;
    if (outcome == Outcome::stored) {
        Q_EMIT view->imagesChanged();
        co_return;
    }
    view->reportLeftOut(outcome == Outcome::failed ? 1 : 0, outcome == Outcome::tooLarge, false, outcome == Outcome::off);
}
