#pragma once
// The app's system services on the session bus: "com.tessivan.parlavent" at
// "/com/tessivan/parlavent", interface "com.tessivan.parlavent.Services" with
// TranslateSelection(text) and PronounceSelection(text): the caller hands the selected text over;
// a refused request answers with an error whose message the caller shows. The desktop entry's
// actions reach the same services through the running instance.

#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QObject>

class ServicesProvider;

class ServicesAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.tessivan.parlavent.Services")
public:
    ServicesAdaptor(QObject* owner, ServicesProvider& provider);

    static constexpr auto refusedError = "com.tessivan.parlavent.Services.Refused";

public Q_SLOTS:
    void TranslateSelection(const QString& text);
    void PronounceSelection(const QString& text);

private:
    void serve(int action, const QString& text);

    ServicesProvider& m_provider;
};

// The call in progress (QDBusContext) is known to the object that the adaptor serves.
class ServicesBus : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    static constexpr auto serviceName = "com.tessivan.parlavent";
    static constexpr auto objectPath = "/com/tessivan/parlavent";

    ServicesBus(ServicesProvider& provider, QObject* parent = nullptr);
    ~ServicesBus() override;
    // Publishes the services; false when there is no session bus or the name is taken.
    bool publish();

private:
    friend class ServicesAdaptor;
    bool m_published = false;
};
