#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Forms live for the whole run, like the application object.
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    return RUN_ALL_TESTS();
}
