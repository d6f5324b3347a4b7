#include <gtest/gtest.h>

#include <QGuiApplication>

// For tests of the core: fonts and images need a QGuiApplication, nothing needs widgets.
int main(int argc, char** argv)
{
    // Test discovery runs the binary outside CTest's environment: never ask for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
