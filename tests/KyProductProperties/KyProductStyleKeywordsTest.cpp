// Image effects, product alignment styles and page naming styles.
#include "../KyProductBase/KyKeywordRoundTrip.h"

#include "KyImageFXs.h"
#include "KyPageNamingStyle.h"
#include "KyProductAlignmentStyle.h"

#include <QDomDocument>

namespace {

TEST(KyProductStyleKeywordsTest, EveryKeywordRoundTrips)
{
    expectKeywordRoundTrip<KyImageFXs>("KyImageFXs", {
        {KyImageFXsGrayscale, "grayscale", {"gray", "Gray"}},
        {KyImageFXsNone, "none", {""}},
        {KyImageFXsPreserveAlphaChannel, "PRESERVE_ALPHA_CHANNEL", {}},
    });
    expectKeywordRoundTrip<KyProductAlignmentStyle>("KyProductAlignmentStyle", {
        {KyProductAlignmentStyleNormal, "normal", {}},
        {KyProductAlignmentStyleCard, "card", {}},
        {KyProductAlignmentStyleVarioCard, "vario_card", {}},
        {KyProductAlignmentStyleCollegeBlock, "collegeblock", {}},
        {KyProductAlignmentStyleFotoAdventCalendar, "foto_advent_calendar", {}},
    });
    expectKeywordRoundTrip<KyPageNamingStyle>("KyPageNamingStyle", {
        {KyPageNamingStyleNone, "none", {}},
        {KyPageNamingStyleBook, "book", {}},
        {KyPageNamingStyleCalendar, "calendar", {}},
        {KyPageNamingStyleSingleSidedCard, "single_sided_card", {}},
        {KyPageNamingStyleBothSidedCard, "both_sided_card", {}},
        {KyPageNamingStyleMemory, "memory", {}},
        {KyPageNamingStyleCollegeBlock, "college_block", {}},
        {KyPageNamingStyleSticker, "sticker", {}},
        {KyPageNamingStyleAddressBook, "addressbook", {}},
        {KyPageNamingStylePremiumPillow, "premium-pillow", {}},
        {KyPageNamingStyleCalendarAnnualDuplex, "calendar_annual_duplex", {}},
        {KyPageNamingStylePlayingCards, "playing_cards", {}},
        {KyPageNamingStyleQuartetCards, "quartet_cards", {}},
        {KyPageNamingStyleSheepsheadCards, "sheepshead_cards", {}},
        {KyPageNamingStyleNumberedCards, "numbered_cards", {}},
        {KyPageNamingStyleAgenda, "agenda", {}},
        {KyPageNamingStylePostcard, "postcard", {}},
        {KyPageNamingStyleArtPrint, "art_print", {}},
        {KyPageNamingStyleAdventCalendar, "adventcalendar", {}},
        {KyPageNamingStyleDeluxeAdventCalendar, "deluxeadventcalendar", {}},
        {KyPageNamingStyleMiniPrint, "mini_print", {}},
        {KyPageNamingStylePictureBox, "picture_box", {}},
        {KyPageNamingStyleMagnet, "magnet", {}},
        {KyPageNamingStyleAdventCalendarDoorBackprint, "adventcalendar_door_backprint", {}},
        {KyPageNamingStyleKidsBook, "kids_book", {}},
        {KyPageNamingStyleCardWithInsertedCard, "card_with_inserted_card", {}},
    });
    EXPECT_EQ(KyImageFXs().allKnownKeywords().size(), 5);
    EXPECT_EQ(KyProductAlignmentStyle().allKnownKeywords().size(), 5);
    EXPECT_EQ(KyPageNamingStyle().allKnownKeywords().size(), 26);
}

TEST(KyProductStyleKeywordsTest, UnknownTextAndUnnamedValues)
{
    KyTest::MessageCapture capture;
    // Value 2 of the image effects, 128 and 4096 of the naming styles have no keyword.
    EXPECT_EQ(KyImageFXs().decodeOneElement(QStringLiteral("sepia")), KyImageFXsNone);
    EXPECT_EQ(KyImageFXs(KyImageFXsEnum(2)).encode(), QString());
    EXPECT_EQ(KyProductAlignmentStyle().decodeOneElement(QStringLiteral("spread")), KyProductAlignmentStyleNormal);
    EXPECT_EQ(KyPageNamingStyle().decodeOneElement(QStringLiteral("diary")), KyPageNamingStyleUnset);
    for (qint32 unnamed : {0, 128, 4096}) {
        SCOPED_TRACE(unnamed);
        EXPECT_EQ(KyPageNamingStyle(KyPageNamingStyleEnum(unnamed)).encode(), "UNKOWN");
    }
    EXPECT_EQ(capture.warnings().size(), 3) << "one per undecodable single keyword";
    EXPECT_TRUE(capture.warnings().first().startsWith("undecodable:"));

    capture.clear();
    EXPECT_EQ(KyProductAlignmentStyle(QString()).value(), KyProductAlignmentStyleNormal);
    EXPECT_EQ(KyProductAlignmentStyle(QStringLiteral("spread")).value(), KyProductAlignmentStyleNormal);
    EXPECT_EQ(KyPageNamingStyle(QStringLiteral("none")).value(), KyPageNamingStyleNone) << "not the unset style 0";
    EXPECT_TRUE(capture.warnings().isEmpty()) << "text constructors read lists silently";
}

TEST(KyProductStyleKeywordsTest, ImageEffects)
{
    struct Case {
        const char *text;
        qint32 value;
        bool gray;
    };
    const Case cases[] = {
        {"Gray", 1, true},
        {"", 0, false},
        {"none", 0, false},
        {"grayscale,PRESERVE_ALPHA_CHANNEL", 5, true},
        {"PRESERVE_ALPHA_CHANNEL", 4, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const KyImageFXs effects{QString::fromLatin1(c.text)};
        EXPECT_EQ(effects.value(), c.value);
        EXPECT_EQ(effects.isGray(), c.gray);
    }
    EXPECT_EQ(KyImageFXs().encode(), "none");
    EXPECT_EQ(KyImageFXs(KyImageFXsEnum(5)).encodeCSV(), "grayscale, PRESERVE_ALPHA_CHANNEL");
}

TEST(KyProductStyleKeywordsTest, OnlySinglePagesForExactlyTheThreeSinglePageStyles)
{
    struct Case {
        qint32 value;
        bool singlePages;
    };
    const Case cases[] = {{0, false}, {1, true}, {2, false}, {4, true}, {8, true}, {5, false}, {9, false}, {12, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(KyProductAlignmentStyle(KyProductAlignmentStyleEnum(c.value)).hasOnlySinglePages(), c.singlePages);
    }

    KyProductAlignmentStyle style(KyProductAlignmentStyleCollegeBlock);
    style.expandToKeyword(QStringLiteral("card"));
    EXPECT_EQ(style.value(), 5);
    EXPECT_FALSE(style.hasOnlySinglePages());
    style.expandToKeyword(QStringLiteral("vario_card, nonsense"));
    EXPECT_EQ(style.value(), 7);
}

TEST(KyProductStyleKeywordsTest, PageNamingStyleIsStoredAsANumber)
{
    EXPECT_EQ(KyPageNamingStyle::defaultAttributeName(), "pagenaming");

    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("project"));
    KyPageNamingStyle(KyPageNamingStyleBook).toXml(element);
    EXPECT_EQ(element.attribute(QStringLiteral("pagenaming")), "1");
    EXPECT_EQ(KyPageNamingStyle::fromXml(element).value(), KyPageNamingStyleBook);

    KyPageNamingStyle(KyPageNamingStyleNone).toXml(element);
    EXPECT_EQ(element.attribute(QStringLiteral("pagenaming")), "2097152") << "replaces, and never writes keywords";
    EXPECT_EQ(KyPageNamingStyle::fromXml(element).value(), KyPageNamingStyleNone);

    struct Case {
        const char *attribute;
        qint32 value;
    };
    const Case cases[] = {{nullptr, 0}, {"book", 0}, {"", 0}, {" 1024 ", 1024}, {"32768", 0x8000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attribute ? c.attribute : "(absent)");
        QDomElement read = document.createElement(QStringLiteral("project"));
        if (c.attribute)
            read.setAttribute(QStringLiteral("pagenaming"), QString::fromLatin1(c.attribute));
        EXPECT_EQ(KyPageNamingStyle::fromXml(read).value(), c.value);
    }
}

} // namespace
