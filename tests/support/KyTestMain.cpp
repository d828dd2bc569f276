#include <gtest/gtest.h>

#ifdef KY_TEST_GUI
#include <QApplication>
using KyTestApplicationBase = QApplication;
#else
#include <QCoreApplication>
using KyTestApplicationBase = QCoreApplication;
#endif

#ifdef KY_TSAN_QT_BRIDGE
#include "KyTsanQtBridge.h"

// Every event, in every thread, passes here on its way to its receiver.
class KyTestApplication : public KyTestApplicationBase
{
public:
    using KyTestApplicationBase::KyTestApplicationBase;

    bool notify(QObject *receiver, QEvent *event) override
    {
        kyTsanEventDelivered(receiver, event);
        return KyTestApplicationBase::notify(receiver, event);
    }
};
#else
using KyTestApplication = KyTestApplicationBase;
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
