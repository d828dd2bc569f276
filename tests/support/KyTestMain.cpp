#include <gtest/gtest.h>

#ifdef KY_TEST_GUI
#include <QApplication>
using KyTestApplication = QApplication;
#else
#include <QCoreApplication>
using KyTestApplication = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tells the libraries to open no dialog.
    qputenv("KY_UNIT_TEST", "1");
    KyTestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
