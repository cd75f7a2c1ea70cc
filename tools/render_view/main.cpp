// Renders a view to PNG files in light and dark, for a person to look at:
//   render_view CloseButton --props '{"key":"esc"}' --out /tmp/close
//   render_view tools/render_view/gallery/controls.qml --out docs/ui/controls
// writes <out>-light.png and <out>-dark.png at a device pixel ratio of 2 (--scale). Views are
// drawn still (no motion), at rest (no pointer over them), on the window background of each
// appearance.
#include "common/clock.h"
#include "demos/feature_demos.h"
#include "platform/appearance.h"
#include "ui/current_appearance.h"
#include "ui/motion.h"
#include "ui/palette.h"
#include "ui/qml_motion.h"
#include "ui/view_host.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCursor>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(ParlaventPlugin)

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QCommandLineParser parser;
    parser.setApplicationDescription("Renders a Parlavent view to PNG in light and dark.");
    parser.addHelpOption();
    parser.addPositionalArgument("view", "A type of the Parlavent module, or a .qml file.");
    parser.addOption({"props", "Initial properties as a JSON object.", "json", "{}"});
    parser.addOption({"out", "Output path prefix.", "prefix", "view"});
    const QByteArray defaultScale = "2";
    parser.addOption({"scale", "Device pixel ratio of the images.", "ratio", QString::fromLatin1(defaultScale)});
    parser.addOption({"background", "Palette token painted behind the view.", "token", "windowBackground"});

    // The ratio must be known before the application starts.
    QByteArray scale = defaultScale;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--scale" && i + 1 < argc)
            scale = argv[i + 1];
        else if (argument.startsWith("--scale="))
            scale = argument.mid(8);
    }
    qputenv("QT_SCALE_FACTOR", scale);
    QApplication app(argc, argv);
    motion::setUiClock(&Clock::system());
    registerDemoQmlTypes();
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);
    const QString view = parser.positionalArguments().first();
    const QVariantMap properties = QJsonDocument::fromJson(parser.value("props").toUtf8()).object().toVariantMap();
    const auto background = paletteTokenNamed(parser.value("background"));

    // The offscreen pointer rests at the origin, where the view's window opens: it would draw the
    // control under it hovered. Rest it outside every screen.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QCursor::setPos(-10000, -10000);
    QmlMotion::setDrawsStillEverywhere(true);
    FixedAppearance appearance;
    CurrentAppearance::instance().setAppearance(&appearance);
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        appearance.setColorScheme(scheme);
        ViewHost host;
        const bool loaded =
            view.endsWith(".qml") ? host.loadFile(QFileInfo(view).absoluteFilePath(), properties) : host.load(view, properties);
        if (!loaded) {
            std::fprintf(stderr, "render_view: %s\n", qPrintable(host.errors()));
            return 1;
        }
        const QImage shot = host.grab();
        QImage image(shot.size(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(shot.devicePixelRatio());
        image.fill(background ? paletteColor(*background).resolve(scheme) : QColor(Qt::transparent));
        QPainter painter(&image);
        painter.drawImage(QPointF(0, 0), shot);
        painter.end();
        const QString path = parser.value("out") + (scheme == ColorScheme::dark ? "-dark.png" : "-light.png");
        if (!image.save(path)) {
            std::fprintf(stderr, "render_view: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
