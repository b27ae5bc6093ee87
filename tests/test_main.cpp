#include "TestEngine.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program gets one QApplication on the offscreen platform, so window tests can
// create and drive real widgets.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    TestEngine::install();
    const int result = RUN_ALL_TESTS();
    TestEngine::dropDatabases();
    return result;
}
