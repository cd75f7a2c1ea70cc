// The fake account service as a program, for tests that drive the built app: it serves the
// account service, the hosted "me" and the hosted API on a fixed port of 127.0.0.1 (the address
// that app was built with) and prints one line per request, naming the method, the path and, for
// the token endpoint, the grant, never a code, a token or a text. Runs until it is ended.
//   parlavent_fake_account_service PORT [--fix WRONG RIGHT]... [--predict WORDS] [--openai PORT KEY] [--drafts]
//                                  [--outdated WORD]
// --fix: the checks (hosted, and own-key ones) answer every sentence that holds WRONG with the
// sentence with RIGHT in its place, streamed in two pieces (whole when the check asks for no
// stream); no fix otherwise. Given more than once, the sentence checks take the last pair and the
// as-you-type check (the inline assistant's and Write's Auto-check) marks each pair's word wherever
// it stands as a whole word.
// --outdated: an as-you-type check of a text that holds WORD is refused as from an outdated client.
// --predict: every prediction continues the text with WORDS; none otherwise.
// Rewrites: each asked variation is the selection behind "[rewrite N] ", streamed as the model's
// reply in pieces.
// Translations: each asked variation is the text behind "[target N] " (target "de" when none
// was chosen), streamed one by one; a text that starts with "Guten" is already in German.
// Asks: a chat summary answers "Summary of N messages."; any other ask answers "Answer: " and the
// question (or the preset), as an edit of the text asked about when there is one, else as a reply;
// each answer streamed in two pieces.
// --openai: also an OpenAI-compatible chat-completions service (with its models listing) on plain
// HTTP at that port of 127.0.0.1 (as a local model server is), which takes only the bearer key KEY.
// --drafts: the account holds two drafts, the first with an image ("Trip plan" and "Shopping");
// a POST to /fake/drafts/<id>/trash (no token) moves one to the account's trash and a POST to
// /fake/drafts/<id>/edit makes the request's body its text, one revision up, as another client
// would. The drafts' ids are printed.
#include "model/check_targets.h"
#include "support/cloud/account/fake_account_service.h"
#include "support/cloud/hosted/fake_ask_reply.h"
#include "support/cloud/hosted/fake_check_replies.h"
#include "support/cloud/hosted/fake_draft_account.h"
#include "support/cloud/hosted/fake_inline_replies.h"
#include "support/cloud/providers/fake_openai_server.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace {

void printLine(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

struct ScriptedFix {
    QString wrong;
    QString right;

    // The model's reply for these sentences: one element per sentence that holds the mistake.
    QString replyFor(const std::vector<QString>& sentences) const
    {
        Json fixes = Json::array();
        for (std::size_t i = 0; i < sentences.size(); ++i) {
            if (wrong.isEmpty() || !sentences[i].contains(wrong))
                continue;
            QString fixed = sentences[i];
            fixed.replace(wrong, right);
            fixes.push_back(Json{{"id", i}, {"replacement", fixed.toStdString()}, {"confidence", 0.9}});
        }
        return QString::fromStdString(fixes.dump());
    }
};

// The reply text cut in two, so the app reads it as a stream.
QStringList twoPieces(const QString& text)
{
    return {text.left(text.size() / 2), text.mid(text.size() / 2)};
}

// The hosted rewrite answer: the asked variations of the whole selection, one stream piece each.
FakeReply rewriteAnswer(const FakeHostedService& hosted, const Json& body)
{
    const QString text = QString::fromStdString(body.value("text", std::string()));
    const int variations = std::clamp(body.value("variations", 1), 1, 10);
    QStringList pieces;
    for (int n = 1; n <= variations; ++n) {
        const Json option{{"id", n - 1}, {"replacement", QStringLiteral("[rewrite %1] %2").arg(n).arg(text).toStdString()}};
        pieces << (n == 1 ? QStringLiteral("[") : QStringLiteral(",")) + QString::fromStdString(option.dump());
    }
    pieces << QStringLiteral("]");
    return fake_hosted::checkStream(hosted, pieces);
}

// The hosted translate answer: a refusal for text already in the target, else the variations
// streamed one event each, then the direction with a receipt.
FakeReply translateAnswer(const Json& body)
{
    const QString text = QString::fromStdString(body.value("text", std::string()));
    const std::string target = body.value("target", std::string("de"));
    if (text.startsWith(u"Guten") && target.rfind("de", 0) == 0)
        return FakeHostedService::json(422, {{"error", "already_in_target"}, {"target", target}});
    QList<QByteArray> events;
    const int variations = std::clamp(body.value("variations", 1), 1, 10);
    for (int n = 1; n <= variations; ++n) {
        const std::string translation = "[" + target + " " + std::to_string(n) + "] " + text.toStdString();
        events << FakeHostedService::event("translation", QByteArray::fromStdString(Json{{"text", translation}}.dump()));
    }
    events << FakeHostedService::event(
        "done", QByteArray::fromStdString(Json{{"source", "en"}, {"target", target}, {"receipt", "road"}}.dump()));
    return FakeHostedService::events(events);
}

// The sentences of an own-key prompt's user message: its "sentences", else its "text".
std::vector<QString> promptSentences(const Json& body)
{
    std::vector<QString> sentences;
    if (!body.is_object() || !body.contains("messages") || !body["messages"].is_array())
        return sentences;
    for (const Json& message : body["messages"]) {
        if (!message.is_object() || message.value("role", "") != "user" || !message.value("content", Json()).is_string())
            continue;
        const Json payload = Json::parse(message["content"].get<std::string>(), nullptr, false);
        if (payload.is_object() && payload.contains("sentences") && payload["sentences"].is_array()) {
            for (const Json& sentence : payload["sentences"])
                if (sentence.is_string())
                    sentences.push_back(QString::fromStdString(sentence.get<std::string>()));
        } else if (payload.is_object() && payload.contains("text") && payload["text"].is_string()) {
            sentences.push_back(QString::fromStdString(payload["text"].get<std::string>()));
        }
    }
    return sentences;
}

TestHttpServer::Script openAICompatibleAnswer(const QByteArray& raw, const ScriptedFix& fix, const QByteArray& key)
{
    const ReceivedRequest request = FakeProviderServer::parse(raw);
    const bool keyAccepted = request.headers.value("authorization") == "Bearer " + key;
    printLine(QStringLiteral("openai: %1 %2 key=%3")
                  .arg(QString::fromLatin1(request.method), QString::fromLatin1(request.path),
                       keyAccepted ? QStringLiteral("accepted") : QStringLiteral("refused")));
    if (!keyAccepted)
        return FakeProviderServer::script(fake_openai::error(401, "invalid_request_error", "\"invalid_api_key\""));
    if (request.method == "POST" && request.path == "/v1/chat/completions") {
        const Json body = Json::parse(request.body.begin(), request.body.end(), nullptr, false);
        return FakeProviderServer::script(fake_openai::stream(twoPieces(fix.replyFor(promptSentences(body)))));
    }
    if (request.method == "GET" && request.path == "/v1/models") {  // the listing a key check asks for
        FakeReply models;
        models.headers = {{"Content-Type", "application/json"}};
        models.pieces = {
            R"({"object":"list","data":[{"id":"gpt-4o-mini","object":"model","created":1700000000,"owned_by":"system"}]})"};
        return FakeProviderServer::script(models);
    }
    return FakeProviderServer::script(fake_openai::error(404, "invalid_request_error", "\"unknown_url\""));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    bool valid = !arguments.isEmpty();
    const quint16 port = valid ? arguments.takeFirst().toUShort(&valid) : 0;
    ScriptedFix fix;
    std::vector<fake_hosted::WordFix> wordFixes;
    QString predicted;
    quint16 openAIPort = 0;
    QByteArray openAIKey;
    bool drafts = false;
    QString outdatedWord;
    while (valid && !arguments.isEmpty()) {
        const QString option = arguments.takeFirst();
        if (option == u"--fix" && arguments.size() >= 2) {
            fix.wrong = arguments.takeFirst();
            fix.right = arguments.takeFirst();
            wordFixes.push_back({fix.wrong, fix.right});
        } else if (option == u"--predict" && !arguments.isEmpty()) {
            predicted = arguments.takeFirst();
        } else if (option == u"--openai" && arguments.size() >= 2) {
            openAIPort = arguments.takeFirst().toUShort(&valid);
            openAIKey = arguments.takeFirst().toUtf8();
            valid = valid && openAIPort != 0 && !openAIKey.isEmpty();
        } else if (option == u"--drafts") {
            drafts = true;
        } else if (option == u"--outdated" && !arguments.isEmpty()) {
            outdatedWord = arguments.takeFirst();
        } else {
            valid = false;
        }
    }
    if (!valid || port == 0) {
        std::fprintf(stderr,
                     "usage: parlavent_fake_account_service PORT [--fix WRONG RIGHT]... [--predict WORDS] [--openai PORT KEY] "
                     "[--drafts] [--outdated WORD]\n");
        return 2;
    }
    FakeAccountService service;
    if (!service.listenOn(port)) {
        std::fprintf(stderr, "port %u is taken\n", unsigned(port));
        return 1;
    }
    service.observer = [](const FakeAccountService::Request& request) {
        QString line = QStringLiteral("request: %1 %2").arg(request.method, request.path);
        if (request.form.contains(QStringLiteral("grant_type")))
            line += QStringLiteral(" grant_type=") + request.form.value(QStringLiteral("grant_type"));
        printLine(line);
    };

    // The hosted API shares the origin: it takes the account tokens this service issued.
    FakeHostedService hosted;
    hosted.route(QStringLiteral("check"), [&hosted, &fix, &wordFixes, &outdatedWord](const ReceivedRequest& request) {
        const Json body = FakeHostedService::jsonBody(request);
        if (body.is_object() && body.value("source", "") == "inline" && body.contains("text") && body["text"].is_string()) {
            const QString text = QString::fromStdString(body["text"].get<std::string>());
            if (!outdatedWord.isEmpty() && text.contains(outdatedWord))
                return FakeHostedService::json(400, {{"error", "client_outdated"}, {"message", "Please update Parlavent."}});
            return fake_hosted::inlineCheck(hosted, text, wordFixes);
        }
        // The service answers sentence by sentence, numbered as the app numbers its targets.
        std::vector<QString> sentences;
        if (body.is_object() && body.contains("text") && body["text"].is_string()) {
            const QString text = QString::fromStdString(body["text"].get<std::string>());
            for (const CheckTargets::Target& target : CheckTargets(text, body.value("scope", "") == "whole", false).targets)
                sentences.push_back(target.text);
        }
        // A check that asks for no stream (Write's) is answered whole, as the service does.
        if (!body.is_object() || !body.value("stream", false))
            return fake_hosted::checkWhole(hosted, fix.replyFor(sentences));
        return fake_hosted::checkStream(hosted, twoPieces(fix.replyFor(sentences)));
    });
    hosted.route(QStringLiteral("predict"),
                 [&hosted, &predicted](const ReceivedRequest&) { return fake_hosted::prediction(hosted, predicted); });
    hosted.route(QStringLiteral("rewrite"), [&hosted](const ReceivedRequest& request) {
        return rewriteAnswer(hosted, FakeHostedService::jsonBody(request));
    });
    hosted.route(QStringLiteral("translate"),
                 [](const ReceivedRequest& request) { return translateAnswer(FakeHostedService::jsonBody(request)); });
    hosted.route(QStringLiteral("ask"),
                 [](const ReceivedRequest& request) { return fake_hosted::askAnswer(FakeHostedService::jsonBody(request)); });
    FakeDraftAccount draftAccount;
    if (drafts) {
        const QString trip = QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c3301");
        const QString image = QStringLiteral("9a1c2e3d-0000-4000-8000-00000000a11e");
        draftAccount.add(trip, QStringLiteral("Trip plan"), QStringLiteral("Trip plan\n\uFFFC\nPack light."), 1,
                         QStringLiteral("portal"), Json::array({Json{{"id", image.toStdString()}, {"width", 2}, {"height", 2}}}));
        draftAccount.images.insert(trip + u'/' + image, QByteArray("\x89PNG-fake-image"));
        const QString shopping = QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7");
        draftAccount.add(shopping, QStringLiteral("Shopping"), QStringLiteral("Shopping\nMilk"), 1);
        draftAccount.install(hosted);
        printLine(QStringLiteral("drafts: ") + trip + u' ' + shopping + QStringLiteral(" image: ") + image);
    }
    service.otherPaths = [&service, &hosted, &draftAccount](const QByteArray& raw) {
        const ReceivedRequest request = FakeProviderServer::parse(raw);
        static const QRegularExpression control(QStringLiteral("^/fake/drafts/([0-9a-f-]{36})/(trash|edit)$"));
        if (const QRegularExpressionMatch match = control.match(QString::fromUtf8(request.path));
            match.hasMatch() && request.method == "POST") {
            const QString id = match.captured(1);
            if (!draftAccount.draft(id))
                return FakeProviderServer::script(FakeHostedService::refusal(404, "not_found"));
            if (match.captured(2) == u"trash") {
                draftAccount.trash(id);
                printLine(QStringLiteral("trashed: ") + id);
            } else {
                draftAccount.edit(id, QString::fromUtf8(request.body));
                printLine(QStringLiteral("edited: ") + id);
            }
            return FakeProviderServer::script(FakeReply{204, {}, {}});
        }
        for (const QString& token : std::as_const(service.validAccessTokens))
            hosted.acceptToken(token);
        return hosted.answer(raw);
    };

    std::unique_ptr<TestHttpServer> openAI;
    if (openAIPort != 0) {
        openAI = std::make_unique<TestHttpServer>();
        if (!openAI->listenOn(openAIPort)) {
            std::fprintf(stderr, "port %u is taken\n", unsigned(openAIPort));
            return 1;
        }
        openAI->reply([&fix, &openAIKey](const QByteArray& raw) { return openAICompatibleAnswer(raw, fix, openAIKey); });
        printLine(QStringLiteral("listening: http://127.0.0.1:%1/v1 (openai)").arg(openAIPort));
    }
    printLine(QStringLiteral("listening: %1").arg(service.origin()));
    return app.exec();
}
