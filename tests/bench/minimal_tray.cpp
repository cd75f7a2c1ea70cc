// The baseline of the start-up benchmark: a Qt program that only shows a tray icon.
#include <QApplication>
#include <QIcon>
#include <QSystemTrayIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QSystemTrayIcon icon(QIcon(QStringLiteral(":/icons/tray.svg")));
    icon.show();
    return QApplication::exec();
}
