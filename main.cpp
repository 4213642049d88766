#include "ui/controls.h"
#include "ui/program.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    // Fontconfig sets itself up on a second thread while the display
    // connection is made and the main menu is built and shown.
    ui::FontWarmUp fonts;
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Drankbaronen"));
    // The game starts in the folder that holds the executable (bin/).
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    startProgram();
    fonts.finish();  // before the main menu's first paint
    return application.exec();
}
