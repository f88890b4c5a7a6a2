/*
 * Starts Qt, offscreen unless a platform is already chosen, before the tests that need widgets are
 * run.
 */
#include "fixture.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new LookupDatabase);
    return RUN_ALL_TESTS();
}
