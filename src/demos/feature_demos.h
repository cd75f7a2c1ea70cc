#pragma once
// The feature demos for QML: each builder's script in the shape FeatureDemoStage plays.
//   DemoButton { feature: qsTr("Auto-check"); script: () => FeatureDemos.autoCheck(sourceLabel) }

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QmlFeatureDemos final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE QVariantMap predictions() const;
    // `source`: the check source's short label ("Engine", "OpenAI · key"); empty when none is set up.
    Q_INVOKABLE QVariantMap autoCheck(const QString& source) const;
    Q_INVOKABLE QVariantMap selectionPill() const;
    Q_INVOKABLE QVariantMap surroundingContext() const;
    // By shortcut name ("readSelection", "translateSelection", "pronounceSelection"), with the
    // keycap labels of the shortcut as recorded (none when it is not set).
    Q_INVOKABLE QVariantMap shortcut(const QString& name, const QStringList& keys, const QString& profile) const;
};

// Makes the demos' C++ types known to QML (FeatureDemos, DemoPictures, DemoBadgeState,
// DemoPopoverWatch); call once before any view loads.
void registerDemoQmlTypes();
