#include "KyRequest.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A modal box would block the test right here; the warning goes to the log
// instead, from the GUI thread under the test runner as from any other
// thread.
TEST(KyRequestTest, WarningsNeverBlockATestOrABackgroundThread)
{
    KyTest::MessageCapture messages;
    KyRequest::warning(QStringLiteral("Warnung"), QStringLiteral("from the GUI thread"));
    std::thread background([] { KyRequest::warning(QStringLiteral("Warnung"), QStringLiteral("from a job")); });
    background.join();
    EXPECT_EQ(messages.warnings(),
              (QStringList{QStringLiteral("Warnung: from the GUI thread"), QStringLiteral("Warnung: from a job")}));
}

} // namespace
