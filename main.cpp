#include "ui/program.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Drankbaronen"));
    // The game starts in the folder that holds the executable (bin/).
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    startProgram();
    return application.exec();
}
