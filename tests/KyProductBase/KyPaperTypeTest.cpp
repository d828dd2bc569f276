#include "KyPaperType.h"

#include <gtest/gtest.h>

TEST(KyPaperTypeTest, DisplayNamesRoundTrip)
{
    const struct {
        KyPaperTypeEnum value;
        const char *name;
    } cases[] = {
        {KyPaperTypeDigitalStandard, "Digitaldruck Matt"},
        {KyPaperTypeDigitalGlossy, "Digitaldruck Hochglanz"},
        {KyPaperTypePhotoMatt, "Fotopapier Matt"},
        {KyPaperTypePhotoGlossy, "Fotopapier Glänzend"},
        {KyPaperTypePhotoPremiumMatt, "Fotopapier Premium-Matt"},
        {KyPaperTypeDigitalPremium, "Premiumpapier"},
        {KyPaperTypeDigitalPremiumMatt, "Digitaldruck Premium-Matt"},
        {KyPaperTypeDigitalRecycled, "Digitaldruck Matt (100% recycelt)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(KyPaperType(c.value).humanReadableName(), name);
        EXPECT_EQ(KyPaperType::createFromHumanReadable(name).value(), c.value);
    }
}

TEST(KyPaperTypeTest, UnnamedPapersAndUnknownNamesFallBack)
{
    EXPECT_EQ(KyPaperType(KyPaperTypeUnknown).humanReadableName(), "unbekannter Papiertyp");
    EXPECT_EQ(KyPaperType(KyPaperTypeEnum(3)).humanReadableName(), "unbekannter Papiertyp");
    EXPECT_EQ(KyPaperType::createFromHumanReadable(QStringLiteral("Pergament")).value(), KyPaperTypeDigitalStandard);
    EXPECT_EQ(KyPaperType::createFromHumanReadable(QString()).value(), KyPaperTypeDigitalStandard);
}
