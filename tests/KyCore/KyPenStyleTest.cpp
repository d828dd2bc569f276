#include "KyPenStyle.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <vector>

namespace {

QDomElement freshElement(QDomDocument &document)
{
    document = QDomDocument();
    QDomElement element = document.createElement(QStringLiteral("config"));
    document.appendChild(element);
    return element;
}

TEST(KyPenStyleTest, everyStyleSurvivesItsXmlFormAsTheSameQtStyle)
{
    const std::vector<std::pair<KyPenStyleEnum, Qt::PenStyle>> styles = {
        {KyPenStyleNoPen, Qt::NoPen},         {KyPenStyleSolidLine, Qt::SolidLine},
        {KyPenStyleDashLine, Qt::DashLine},   {KyPenStyleDotLine, Qt::DotLine},
        {KyPenStyleDashDotLine, Qt::DashDotLine}, {KyPenStyleDashDotDotLine, Qt::DashDotDotLine},
    };
    for (const auto &style : styles) {
        SCOPED_TRACE(int(style.first));
        QDomDocument document;
        QDomElement element = freshElement(document);
        KyPenStyle(style.first).toXml(element);
        EXPECT_FALSE(element.attribute(QStringLiteral("penStyle")).isEmpty());
        const KyPenStyle read = KyPenStyle::fromXml(element);
        EXPECT_EQ(read, KyPenStyle(style.first));
        EXPECT_EQ(read.qtPenStyle(), style.second);
        EXPECT_EQ(KyPenStyle(style.second), read);
    }
}

TEST(KyPenStyleTest, missingOrUnknownTextReadsAsASolidLine)
{
    EXPECT_EQ(KyPenStyle().qtPenStyle(), Qt::SolidLine);
    EXPECT_EQ(KyPenStyle(Qt::CustomDashLine).qtPenStyle(), Qt::SolidLine);

    QDomDocument document;
    QDomElement element = freshElement(document);
    EXPECT_EQ(KyPenStyle::fromXml(element).value(), KyPenStyleSolidLine);
    element.setAttribute(QStringLiteral("penStyle"), QStringLiteral(" DASH "));
    EXPECT_EQ(KyPenStyle::fromXml(element).value(), KyPenStyleDashLine);
    element.setAttribute(QStringLiteral("penStyle"), QStringLiteral("wavy"));
    EXPECT_EQ(KyPenStyle::fromXml(element).value(), KyPenStyleSolidLine);
    EXPECT_EQ(KyPenStyle::fromXml(QDomElement()).value(), KyPenStyleSolidLine);
}

} // namespace
