/*
 * Each method builds its script anew and has toVariant turn it into the nested maps that the stage
 * reads, so no script is kept between calls. registerDemoQmlTypes puts the object with these
 * methods into the Parlavent module, next to the other types the demos need.
 */
#include "demos/feature_demos.h"

#include "demos/demo_badge_state.h"
#include "demos/demo_pictures.h"
#include "demos/demo_popover_watch.h"
#include "demos/demo_scripts.h"

#include <QtQml/qqml.h>

QVariantMap QmlFeatureDemos::predictions() const
{
    return DemoScript::predictions().toVariant();
}

QVariantMap QmlFeatureDemos::autoCheck(const QString& source) const
{
    // An empty label picks the overload for a default CheckSources; other text goes on unchanged.
    return (source.isEmpty() ? DemoScript::autoCheck(CheckSources{}) : DemoScript::autoCheck(source)).toVariant();
}

QVariantMap QmlFeatureDemos::selectionPill() const
{
    return DemoScript::selectionPill().toVariant();
}

QVariantMap QmlFeatureDemos::surroundingContext() const
{
    return DemoScript::surroundingContext().toVariant();
}

QVariantMap QmlFeatureDemos::shortcut(const QString& name, const QStringList& keys, const QString& profile) const
{
    if (name == QLatin1String("translateSelection"))
        return DemoScript::translateShortcut(keys, profile).toVariant();
    if (name == QLatin1String("pronounceSelection"))
        return DemoScript::pronounceShortcut(keys).toVariant();
    // Every other name, "readSelection" included, ends here, so an unknown name plays the check
    // demo.
    return DemoScript::checkShortcut(keys, profile).toVariant();
}

void registerDemoQmlTypes()
{
    // The initializer of a function's static runs once, so a second call registers nothing again.
    static const bool registered = [] {
        qmlRegisterSingletonType<QmlFeatureDemos>("Parlavent", 1, 0, "FeatureDemos",
                                                  [](QQmlEngine*, QJSEngine*) -> QObject* { return new QmlFeatureDemos; });
        qmlRegisterSingletonType<QmlDemoPictures>("Parlavent", 1, 0, "DemoPictures",
                                                  [](QQmlEngine*, QJSEngine*) -> QObject* { return new QmlDemoPictures; });
        qmlRegisterType<DemoBadgeState>("Parlavent", 1, 0, "DemoBadgeState");
        qmlRegisterType<DemoPopoverWatch>("Parlavent", 1, 0, "DemoPopoverWatch");
        return true;
    }();
    Q_UNUSED(registered);
}
