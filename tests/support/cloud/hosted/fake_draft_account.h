#pragma once
// The account's drafts on the fake hosted service, as the drafts endpoints speak: GET "drafts"
// lists the live drafts (with "?trash=true" the deleted ones) as {"drafts": [items]}; GET
// "drafts/<id>" answers the whole draft (deleted ones too); PUT "drafts/<id>" creates under
// "If-None-Match: *" (412 with "current" when the id exists, even deleted) or replaces under
// "If-Match" with the current revision (404 when unknown, 412 with "current" otherwise), raises
// the revision, answers it in "ETag" and records the client that saved it; DELETE "drafts/<id>"
// moves the draft to the trash ("?forever=true": removes it) under "If-Match" (204, 412, 404);
// PUT and GET "drafts/<id>/images/<image>" keep and answer an image's bytes. Ids are compared in
// lower case. Tests read and change the drafts directly.

#include "support/cloud/hosted/fake_hosted_service.h"

#include <QDateTime>
#include <QHash>
#include <QUrlQuery>

#include <map>

struct FakeDraftAccount {
    struct Stored {
        Json draft;  // the RemoteDraft object
        bool deleted() const { return draft.contains("deletedAt") && !draft["deletedAt"].is_null(); }
        qint64 rev() const { return draft.value("rev", qint64(0)); }
    };

    std::map<QString, Stored> drafts;  // by lower-case id, in id order
    QHash<QString, QByteArray> images;  // "<draft>/<image>", lower case
    // The refusal every image upload gets instead ("image_too_large", "storage_full", …).
    QByteArray imageRefusal;
    QString now = QStringLiteral("2026-01-02T03:04:05.000Z");

    // A draft as the account holds it, at `rev`, saved by `savedWith`.
    void add(const QString& id, const QString& title, const QString& text, qint64 rev = 1,
             const QString& savedWith = QStringLiteral("portal"), Json images = nullptr)
    {
        Json draft{{"id", id.toLower().toStdString()},
                   {"title", title.toStdString()},
                   {"text", text.toStdString()},
                   {"profileId", nullptr},
                   {"format", "markdown"},
                   {"rev", rev},
                   {"updatedAt", now.toStdString()},
                   {"savedWith", savedWith.toStdString()}};
        if (!images.is_null())
            draft["images"] = std::move(images);
        drafts[id.toLower()] = Stored{std::move(draft)};
    }
    // Changes a draft as another client would: new text, one revision up.
    void edit(const QString& id, const QString& text, const QString& savedWith = QStringLiteral("portal"))
    {
        Json& draft = drafts.at(id.toLower()).draft;
        draft["text"] = text.toStdString();
        draft["rev"] = draft["rev"].get<qint64>() + 1;
        draft["savedWith"] = savedWith.toStdString();
    }
    void trash(const QString& id)
    {
        Json& draft = drafts.at(id.toLower()).draft;
        draft["deletedAt"] = now.toStdString();
        draft["rev"] = draft["rev"].get<qint64>() + 1;
    }
    std::optional<Json> draft(const QString& id) const
    {
        const auto found = drafts.find(id.toLower());
        return found == drafts.end() ? std::nullopt : std::optional(found->second.draft);
    }

    void install(FakeHostedService& service)
    {
        service.routeUnder(QStringLiteral("drafts"), [this](const ReceivedRequest& request) { return answer(request); });
    }

    FakeReply answer(const ReceivedRequest& request)
    {
        const QUrl url(QString::fromUtf8(request.path));
        const QStringList parts = url.path().split(u'/', Qt::SkipEmptyParts).mid(2);  // after "v1/drafts"
        const QUrlQuery query(url);
        if (parts.isEmpty() && request.method == "GET")
            return list(query.queryItemValue(QStringLiteral("trash")) == u"true");
        if (parts.size() == 1)
            return one(parts[0].toLower(), request, query.queryItemValue(QStringLiteral("forever")) == u"true");
        if (parts.size() == 3 && parts[1] == u"images")
            return image(parts[0].toLower() + u'/' + parts[2].toLower(), request);
        return FakeHostedService::refusal(404, "not_found");
    }

private:
    static QByteArray etag(qint64 rev) { return '"' + QByteArray::number(rev) + '"'; }
    static FakeReply current(const Stored& stored) { return FakeHostedService::json(412, {{"current", stored.draft}}); }

    FakeReply list(bool trashed) const
    {
        Json items = Json::array();
        for (const auto& [id, stored] : drafts) {
            if (stored.deleted() != trashed)
                continue;
            const std::string text = stored.draft.value("text", "");
            Json item{{"id", id.toStdString()},
                      {"rev", stored.rev()},
                      {"title", stored.draft.value("title", "")},
                      {"opening", text.substr(0, 200)}};
            if (trashed)
                item["deletedAt"] = stored.draft["deletedAt"];
            items.push_back(std::move(item));
        }
        return FakeHostedService::json(200, {{"drafts", items}});
    }

    FakeReply one(const QString& id, const ReceivedRequest& request, bool forever)
    {
        const auto found = drafts.find(id);
        const QByteArray ifMatch = request.headers.value("if-match");
        if (request.method == "GET")
            return found == drafts.end() ? FakeHostedService::refusal(404, "not_found")
                                         : FakeHostedService::json(200, found->second.draft);
        if (request.method == "PUT") {
            const Json upload = FakeHostedService::jsonBody(request);
            if (!upload.is_object() || !upload.contains("text") || !upload.contains("title"))
                return FakeHostedService::refusal(400, "bad_request");
            qint64 rev = 1;
            if (request.headers.value("if-none-match") == "*") {
                if (found != drafts.end())
                    return current(found->second);
            } else {
                if (found == drafts.end())
                    return FakeHostedService::refusal(404, "not_found");
                if (ifMatch != etag(found->second.rev()))
                    return current(found->second);
                rev = found->second.rev() + 1;
            }
            const QByteArray client = request.headers.value("parlavent-client");
            Json draft{{"id", id.toStdString()},
                       {"title", upload["title"]},
                       {"text", upload["text"]},
                       {"profileId", upload.value("profileId", Json())},
                       {"format", upload.value("format", Json("plain"))},
                       {"rev", rev},
                       {"updatedAt", upload.value("updatedAt", Json(now.toStdString()))},
                       {"savedWith", client.left(client.indexOf(';')).toStdString()}};
            if (upload.contains("images"))
                draft["images"] = upload["images"];
            drafts[id] = Stored{std::move(draft)};
            return FakeReply{rev == 1 ? 201 : 200, {{"ETag", etag(rev)}}, {}};
        }
        if (request.method == "DELETE") {
            if (found == drafts.end())
                return FakeHostedService::refusal(404, "not_found");
            if (ifMatch != etag(found->second.rev()))
                return current(found->second);
            if (forever) {
                drafts.erase(found);
            } else {
                found->second.draft["deletedAt"] = now.toStdString();
                found->second.draft["rev"] = found->second.rev() + 1;
            }
            return FakeReply{204, {}, {}};
        }
        return FakeHostedService::refusal(405, "method_not_allowed");
    }

    FakeReply image(const QString& key, const ReceivedRequest& request)
    {
        if (request.method == "PUT") {
            if (!imageRefusal.isEmpty())
                return FakeHostedService::refusal(413, imageRefusal);
            images.insert(key, request.body);
            return FakeReply{201, {}, {}};
        }
        if (request.method == "GET" && images.contains(key))
            return FakeReply{200, {{"Content-Type", "application/octet-stream"}}, {images.value(key)}};
        return FakeHostedService::refusal(404, "not_found");
    }
};
