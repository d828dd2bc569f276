#include "KyExclusiveChoiceDialog.h"
#include "KyMapFittingChoice.h"
#include "KyMapFittingSituation.h"
#include "KyTestSupport.h"

#include <QApplication>
#include <QCommandLinkButton>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ButtonTexts
{
    QString name;
    QString title;
    QString details;
};

QList<ButtonTexts> buttonsOf(const KyExclusiveChoiceDialog &dialog)
{
    QList<ButtonTexts> result;
    for (const QCommandLinkButton *button : dialog.findChildren<QCommandLinkButton *>())
        result.append({button->objectName(), button->text(), button->description()});
    return result;
}

QString labelText(const KyExclusiveChoiceDialog &dialog, const char *name)
{
    const QLabel *label = dialog.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no label>");
}

const QString kMarkerNoChange = QStringLiteral("Nur passende Markierungen anlegen");
const QString kRouteNoChange = QStringLiteral("Karte beibehalten");

struct SituationCase
{
    const char *name;
    KyMapFittingSituationEnum situation;
    QString title;
    QString headline;
    QString subHeadline;
    QString noChangeTitle;
};

class KyMapFittingDialogTest : public testing::TestWithParam<SituationCase>
{
};

TEST_P(KyMapFittingDialogTest, OffersRelocateExpandAndNoChangeWithTheSituationsTexts)
{
    const SituationCase &c = GetParam();
    const std::unique_ptr<KyExclusiveChoiceDialog> dialog(KyMapFittingSituation(c.situation).createDialog());

    EXPECT_EQ(dialog->objectName(), QStringLiteral("exclusiveChoiceDialog"));
    EXPECT_EQ(dialog->windowTitle(), c.title);
    EXPECT_EQ(labelText(*dialog, "headline"), c.headline);
    EXPECT_EQ(labelText(*dialog, "secondText"), c.subHeadline);

    const QList<ButtonTexts> buttons = buttonsOf(*dialog);
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0].name, QStringLiteral("Relocate"));
    EXPECT_EQ(buttons[0].title, QStringLiteral("Karte anpassen"));
    EXPECT_EQ(buttons[1].name, QStringLiteral("Expand"));
    EXPECT_EQ(buttons[1].title, QStringLiteral("Karte erweitern"));
    EXPECT_EQ(buttons[2].name, QStringLiteral("NoChange"));
    EXPECT_EQ(buttons[2].title, c.noChangeTitle);
    EXPECT_FALSE(buttons[2].details.isEmpty());
}

const QString kRouteQuestion = QStringLiteral("Ihre Route liegt außerhalb der Kartendarstellung. Was möchten Sie tun? ");

const SituationCase kSituations[] = {
    {"Undefined", KyMapFittingSituationUndefined, QStringLiteral("???"), QStringLiteral("???"),
     QStringLiteral("???"), kMarkerNoChange},
    {"MarkersOutsideMap", KyMapFittingSituationMarkersOutsideMap,
     QStringLiteral("Nicht alle der gewünschten Markierungen liegen auf der Karte"),
     QStringLiteral("Einige der gewünschten Markierungen liegen außerhalb des sichtbaren Kartenausschnitts."),
     QString(), kMarkerNoChange},
    {"RouteOutsideMap", KyMapFittingSituationRouteOutsideMap, kRouteQuestion, kRouteQuestion,
     QStringLiteral("Die aktuelle Karte zeigt nicht die kompletten GPX-Tracks. Was möchten Sie tun?"),
     kRouteNoChange},
};

INSTANTIATE_TEST_SUITE_P(Situations, KyMapFittingDialogTest, testing::ValuesIn(kSituations),
                         [](const testing::TestParamInfo<SituationCase> &info) { return info.param.name; });

TEST(KyMapFittingChoiceTest, TextsOfEveryChoice)
{
    const KyMapFittingSituation route(KyMapFittingSituationRouteOutsideMap);
    const KyMapFittingSituation markers(KyMapFittingSituationMarkersOutsideMap);
    EXPECT_EQ(KyMapFittingChoice(KyMapFittingChoiceNoChange).createDescriptionDetails(markers),
              QStringLiteral("Nur Markierungen, die auch im aktuellen Kartenausschnitt liegen, werden angelegt."));
    EXPECT_TRUE(KyMapFittingChoice(KyMapFittingChoiceNoChange)
                    .createDescriptionDetails(route)
                    .startsWith(QStringLiteral("Die Karte bleibt, wie sie ist.")));
    EXPECT_EQ(KyMapFittingChoice(KyMapFittingChoiceActionCancelled).createDescription(route),
              QStringLiteral("Abbrechen"));
    EXPECT_EQ(KyMapFittingChoice(KyMapFittingChoiceActionCancelled).createDescriptionDetails(route),
              QStringLiteral("Diese Aktion abbrechen."));
    EXPECT_TRUE(KyMapFittingChoice(KyMapFittingChoiceEnum(7)).createDescription(route).isEmpty());
    EXPECT_TRUE(KyMapFittingChoice(KyMapFittingChoiceEnum(7)).createDescriptionDetails(route).isEmpty());
}

TEST(KyMapFittingChoiceTest, KeywordsAndTheCancelledDefault)
{
    EXPECT_EQ(KyMapFittingChoice(QStringLiteral("expand")).value(), KyMapFittingChoiceExpand);
    EXPECT_EQ(KyMapFittingChoice(KyMapFittingChoiceRelocate).encode(), QStringLiteral("Relocate"));

    KyTest::MessageCapture messages;
    const KyMapFittingChoice unknown;
    EXPECT_EQ(unknown.decodeOneElement(QStringLiteral("zoom")), KyMapFittingChoiceActionCancelled);
    ASSERT_EQ(messages.warnings().size(), 1);
    EXPECT_TRUE(messages.warnings().first().contains(QStringLiteral("undecodable:")));
}

// Answers the dialog that askTheUser opens, once its event loop runs.
void answerNextDialog(const std::function<void(KyExclusiveChoiceDialog *)> &answer)
{
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<KyExclusiveChoiceDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

TEST(KyMapFittingSituationTest, AskingReturnsTheClickedChoice)
{
    answerNextDialog([](KyExclusiveChoiceDialog *dialog) {
        dialog->findChild<QCommandLinkButton *>(QStringLiteral("Expand"))->click();
    });
    EXPECT_EQ(KyMapFittingSituation(KyMapFittingSituationMarkersOutsideMap).askTheUser().value(),
              KyMapFittingChoiceExpand);

    answerNextDialog([](KyExclusiveChoiceDialog *dialog) {
        dialog->findChild<QCommandLinkButton *>(QStringLiteral("NoChange"))->click();
    });
    EXPECT_EQ(KyMapFittingSituation(KyMapFittingSituationRouteOutsideMap).askTheUser().value(),
              KyMapFittingChoiceNoChange);
}

TEST(KyMapFittingSituationTest, ClosingTheDialogCancels)
{
    answerNextDialog([](KyExclusiveChoiceDialog *dialog) { dialog->reject(); });
    EXPECT_EQ(KyMapFittingSituation(KyMapFittingSituationMarkersOutsideMap).askTheUser().value(),
              KyMapFittingChoiceActionCancelled);
}

} // namespace
