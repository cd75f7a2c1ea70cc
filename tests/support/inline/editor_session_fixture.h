#pragma once
// An editor session over a text area of the simulated desktop, with a check service that records
// each request and answers what the test set (after the time the test set, on the manual clock),
// and a writer that writes into the simulated field when it still reads the expected text.

#include "capture/accessibility_writer.h"
#include "inline/editor_session.h"
#include "inline/shared_inline_checks.h"
#include "model/cloud_check_error.h"
#include "platform/language_recognizer.h"
#include "support/common/manual_clock.h"
#include "support/inline/inline_fakes.h"
#include "support/platform/simulated_desktop.h"
#include "support/platform/simulated_secure_event_input.h"
#include "support/review/review_fakes.h"

#include <deque>
#include <memory>

struct EditorSessionFixture : FieldWriter {
    using Answer = SettableInlineChecks::Answer;

    explicit EditorSessionFixture(const QString& text = QString())
        : app(desktop.addApp(501, u"Notes"_qs)), window(desktop.addWindow(app, u"Draft"_qs, {100, 100, 800, 600})),
          field(desktop.addTextArea(window, text, {110, 140, 700, 500}))
    {
    }

    // No issues, in the edits form.
    static InlineCheckReply clean() { return InlineEditsReply{}; }
    static InlineCheckReply edits(std::vector<InlineEdit> list, std::optional<QString> language = u"en"_qs)
    {
        return InlineEditsReply{std::move(list), u"r1"_qs, std::move(language)};
    }
    static InlineEdit edit(qint64 location, const QString& original, const QString& replacement)
    {
        InlineEdit made;
        made.range = {location, original.size()};
        made.original = original;
        made.replacement = replacement;
        return made;
    }
    // Each answer in turn; the last one again once the queue is down to it.
    void answerWith(std::vector<Answer> list) { answers.assign(list.begin(), list.end()); }
    static Answer failWith(CloudCheckError error)
    {
        return [error](const InlineCheckRequest&) -> InlineCheckReply { throw error; };
    }

    EditorSessionServices services()
    {
        return EditorSessionServices{
            .accessibility = desktop,
            .secureInput = secure,
            .clock = clock,
            .shared = shared,
            .updateRequired = &updateRequired,
            .checkService = checks,
            .recognizer = &recognizer,
            .context = context,
            .writer = *this,
        };
    }

    QCoro::Task<WriteResult> replace(qint64 location, qint64 length, QString oldText, QString replacement,
                                     AXElement) override
    {
        writes.push_back({location, length, oldText, replacement});
        if (writeError)
            co_return WriteResult::writeError(AXError::cannotComplete);
        const QString now = field.text();
        if (textAtRange(now, location, length) != oldText)
            co_return WriteResult::stale();
        QString written = QString(now).replace(location, length, replacement);
        if (curlyApostrophes)
            written.replace(u'\'', QChar(0x2019));
        field.setText(written);
        co_return WriteResult::success();
    }

    std::unique_ptr<EditorSession> makeSession()
    {
        auto made = std::make_unique<EditorSession>(field.element(), memory, services());
        QObject::connect(made.get(), &EditorSession::changed, made.get(), [this] { ++changes; });
        return made;
    }

    // The user types: the field changes and the app tells the session.
    void type(EditorSession& session, const QString& text)
    {
        field.setText(text);
        session.textChanged();
    }

    struct Write {
        qint64 location = 0;
        qint64 length = 0;
        QString oldText;
        QString replacement;
    };

    SimulatedDesktop desktop;
    SimulatedElement& app;
    SimulatedElement& window;
    SimulatedElement& field;
    SimulatedSecureEventInput secure;
    ManualClock clock;
    SharedInlineChecks shared;
    ParagraphMemory memory;
    FakeUpdateRequired updateRequired;
    FixedLanguageRecognizer recognizer{std::nullopt};
    SettableWritingContext context;
    DictionaryMatcher& dictionary = context.words;
    QStringList& offered = context.offered;
    SettableInlineChecks checks{&clock};
    // The providers the checks see (none selected: failures read as the generic one).
    CloudProviderCatalogSnapshot& catalog = checks.catalog;
    std::chrono::milliseconds& serviceTakes = checks.takes;
    std::deque<Answer>& answers = checks.answers;
    std::vector<InlineCheckRequest>& sent = checks.sent;
    std::vector<Write> writes;
    bool writeError = false;
    bool curlyApostrophes = false;
    int changes = 0;
};
