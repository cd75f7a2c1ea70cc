#pragma once
// The family's other apps (the browser extension, the web app, the page of every app) and which
// of them the signed-in account already uses. Ownership is asked of the account's devices once
// per process; a failed request is asked again at the next refresh. Nothing is stored.

#include "common/task_scope.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <optional>

class LinkOpener;

class OtherApps : public QObject {
    Q_OBJECT
    // One entry per app in catalogue order: kind, title, subtitle, action, label, owned.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY ownedChanged)
public:
    // Also the display order.
    enum class App { extension, web, all };
    static constexpr App allApps[] = {App::extension, App::web, App::all};

    // The client names of the account's devices; none when signed out or on any failure.
    using DevicesReader = std::function<QCoro::Task<std::optional<QStringList>>()>;

    OtherApps(DevicesReader devices, LinkOpener& links, QObject* parent = nullptr);

    static QString title(App app);
    static QString shortTitle(App app);
    static QString subtitle(App app);
    static QString action(App app);
    // The kind's name as the views know it: "extension", "web", "all".
    static QString kindName(App app);
    // None for the extension while the build has no store page for it.
    static std::optional<QUrl> link(App app);
    // "chrome" and "safari" mean the extension, "portal" the web app; letter case is ignored.
    static QSet<App> ownedFrom(const QStringList& clientNames);

    // Asks the account's devices in the background, unless an answer arrived or a request runs.
    Q_INVOKABLE void refresh();
    // The title (or short title), followed by ", on your account" for an owned app.
    QString label(App app, bool shortForm = false) const { return labelOf(app, m_owned.contains(app), shortForm); }
    static QString labelOf(App app, bool owned, bool shortForm = false);
    // Opens the app's link in the default browser; a refusal is dropped.
    void open(App app);
    Q_INVOKABLE void open(const QString& kind);

    const QSet<App>& owned() const { return m_owned; }
    bool reading() const { return m_reading; }
    bool answered() const { return m_answered; }
    QVariantList entries() const;

Q_SIGNALS:
    void ownedChanged();

private:
    QCoro::Task<> readDevices(std::stop_token token);
    void setOwned(const QSet<App>& owned);

    DevicesReader m_devices;
    LinkOpener& m_links;
    bool m_reading = false;
    QSet<App> m_owned;
    bool m_answered = false;
    TaskScope m_tasks;  // last: ends first
};
