#include "KyHTMLInfoMessageBox.h"
#include "KyRequest.h"
#include "KyTestSupport.h"

#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>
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

struct RequestCase
{
    const char *name;
    std::function<bool()> ask;
    bool answer;
    bool isWarning;
};

class KyRequestAnswerTest : public ::testing::TestWithParam<RequestCase>
{
};

// Unanswered, each kind of request takes its default button, or its escape
// button where it has no default, and leaves its texts in the log.
TEST_P(KyRequestAnswerTest, UnattendedRequestsTakeTheDefaultAndAreLogged)
{
    KyTest::MessageCapture messages;
    EXPECT_EQ(GetParam().ask(), GetParam().answer);
    const QString line = QStringLiteral("Titel: Text\nDetails");
    EXPECT_TRUE(messages.all().contains(line)) << messages.all().join(" | ").toStdString();
    EXPECT_EQ(messages.warnings().contains(line), GetParam().isWarning);
}

const QString kTitle = QStringLiteral("Titel");
const QString kText = QStringLiteral("Text");
const QString kDetail = QStringLiteral("Details");

INSTANTIATE_TEST_SUITE_P(
    Kinds, KyRequestAnswerTest,
    ::testing::Values(
        RequestCase{"QuestionDefaultYes", [] { return KyRequest::yesNoQuestion(kTitle, kText, kDetail, true, "q"); },
                    true, false},
        RequestCase{"QuestionDefaultNo", [] { return KyRequest::yesNoQuestion(kTitle, kText, kDetail, false, "q"); },
                    false, false},
        RequestCase{"InformationWithCancel", [] { return KyRequest::informationOC(kTitle, kText, kDetail, "Los"); },
                    true, false},
        RequestCase{"Information",
                    [] {
                        KyRequest::information(kTitle, kText, kDetail, "i");
                        return true;
                    },
                    true, false},
        RequestCase{"RetryOrCancel", [] { return KyRequest::warningRC(kTitle, kText, kDetail); }, false, true},
        RequestCase{"Warning",
                    [] {
                        KyRequest::warning(kTitle, kText, kDetail, nullptr, "w");
                        return true;
                    },
                    true, true}),
    [](const ::testing::TestParamInfo<RequestCase> &info) { return info.param.name; });

TEST(KyHTMLInfoMessageBoxTest, CollectsEveryTextInOneBox)
{
    KyHTMLInfoMessageBox box;
    box.addText(QStringLiteral("Das Foto <b>a.jpg</b> fehlt."));
    box.addText(QStringLiteral("Das Foto b.jpg fehlt."));
    box.show();
    EXPECT_EQ(box.texts(), (QStringList{"Das Foto <b>a.jpg</b> fehlt.", "Das Foto b.jpg fehlt."}));
    const auto *browser = box.findChild<QTextBrowser *>();
    ASSERT_NE(browser, nullptr);
    const QString shown = browser->toPlainText();
    EXPECT_TRUE(shown.contains("Das Foto a.jpg fehlt.")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Das Foto b.jpg fehlt.")) << shown.toStdString();
    EXPECT_TRUE(box.isVisible());
}

} // namespace
