#pragma once
// The app's system services on the session bus: "com.tessivan.parlavent" at
// "/com/tessivan/parlavent", interface "com.tessivan.parlavent.Services" with TranslateSelection
// and PronounceSelection. The desktop entry's actions reach the same services through the
// running instance.

#include <QDBusAbstractAdaptor>
#include <QObject>

class ServicesProvider;

class ServicesAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.tessivan.parlavent.Services")
public:
    ServicesAdaptor(QObject* owner, ServicesProvider& provider);

public Q_SLOTS:
    void TranslateSelection();
    void PronounceSelection();

private:
    ServicesProvider& m_provider;
};

class ServicesBus : public QObject {
    Q_OBJECT
public:
    static constexpr auto serviceName = "com.tessivan.parlavent";
    static constexpr auto objectPath = "/com/tessivan/parlavent";

    ServicesBus(ServicesProvider& provider, QObject* parent = nullptr);
    ~ServicesBus() override;
    // Publishes the services; false when there is no session bus or the name is taken.
    bool publish();

private:
    bool m_published = false;
};
