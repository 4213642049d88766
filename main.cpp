#include "ui/controls.h"
#include "ui/program.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    // The font set-up runs beside the display connection.
    ui::FontWarmUp fonts;
    QApplication application(argc, argv);
    fonts.wait();
    application.setApplicationName(QStringLiteral("Drankbaronen"));
    // The game starts in the folder that holds the executable (bin/).
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    startProgram();
    return application.exec();
}
