#include "TestEngine.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program gets one QApplication on the offscreen platform, so window tests can
// create and drive real widgets. "--motor=postgres" runs it on the test server; it is said in the
// environment, so the programs a test starts open the same databases.
int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--motor=postgres") == 0)
            qputenv("QUOR_TEST_ENGINE", "postgres");
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    TestEngine::install();
    const int result = RUN_ALL_TESTS();
    TestEngine::dropDatabases();
    return result;
}
