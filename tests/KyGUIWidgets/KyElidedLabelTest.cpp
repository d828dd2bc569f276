#include "KyElidedLabel.h"

#include "KyTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

const QString longText = QStringLiteral("Rundwanderung von Garmisch-Partenkirchen zur Zugspitze und zurück");

TEST(KyElidedLabel, ShowsTheTextElidedToItsWidthWithTheFullTextAsToolTip)
{
    KyElidedLabel label;
    label.resize(80, 20);
    label.setFullText(longText);
    EXPECT_EQ(label.fullText(), longText);
    EXPECT_EQ(label.toolTip(), longText);
    EXPECT_EQ(label.text(), label.fontMetrics().elidedText(longText, Qt::ElideRight, 80));
    EXPECT_NE(label.text(), longText);
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026)));
}

TEST(KyElidedLabel, ChangingTheModeElidesAgain)
{
    KyElidedLabel label;
    label.resize(80, 20);
    label.setFullText(longText);
    label.setType(Qt::ElideLeft);
    EXPECT_EQ(label.type(), Qt::ElideLeft);
    EXPECT_TRUE(label.text().startsWith(QChar(0x2026)));
}

TEST(KyElidedLabel, AResizeElidesAgainShortlyAfter)
{
    KyElidedLabel label;
    label.resize(80, 20);
    label.setFullText(longText);
    label.show();
    const int wide = label.fontMetrics().horizontalAdvance(longText) + 20;
    label.resize(wide, 20);
    EXPECT_TRUE(KyTest::waitUntil([&] { return label.text() == longText; }, 2000));
}

TEST(KyElidedLabel, AnimationStateGreysTheLabelOver)
{
    KyElidedLabel label;
    label.resize(40, 20);
    label.setStyleSheet(QStringLiteral("background: white"));
    label.setAutoFillBackground(true);
    label.setAnimationState(200);
    EXPECT_EQ(label.animationState(), 200);
    const QImage greyed = label.grab().toImage();
    // White under grey 127 at alpha 100: 255 + (127 - 255) * 100 / 255.
    EXPECT_NEAR(greyed.pixelColor(20, 10).red(), 205, 2);

    label.setAnimationState(0);
    EXPECT_EQ(label.grab().toImage().pixelColor(20, 10), QColor(Qt::white));
}

} // namespace
