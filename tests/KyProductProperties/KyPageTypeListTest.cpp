#include "KyPageTypeList.h"

#include "KyTestSupport.h"

#include <gtest/gtest.h>

namespace {

QList<qint32> valuesOf(const KyPageTypeList &list)
{
    QList<qint32> values;
    for (const KyPageType &pageType : list)
        values << pageType.value();
    return values;
}

TEST(KyPageTypeListTest, ReadsEveryCommaSeparatedPart)
{
    struct Case {
        const char *text;
        QList<qint32> values;
    };
    const Case cases[] = {
        {"", {0}},
        {"calendarcoverfront, normalpages", {KyPageTypeCalendarCoverFront, KyPageTypeNormalPages}},
        {",spine", {0, KyPageTypeSpine}},
        {"spine,,normal,", {KyPageTypeSpine, 0, KyPageTypeNormalPage, 0}},
        {" Cover ,normalpage, normalpage", {KyPageTypeCover, KyPageTypeNormalPage, KyPageTypeNormalPage}},
        {"nonsense,leather", {0, KyPageTypeLeather}},
        {"fullcover\n,\tspine", {KyPageTypeFullCover, KyPageTypeSpine}},
    };
    KyTest::MessageCapture capture;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(valuesOf(KyPageTypeList(QString::fromLatin1(c.text))), c.values);
    }
    EXPECT_TRUE(capture.warnings().isEmpty());
}

TEST(KyPageTypeListTest, ConstructionFromValuesKeepsOrderAndDuplicates)
{
    const KyPageTypeList fromEnums(QList<KyPageTypeEnum>{KyPageTypeSpine, KyPageTypeNormalPage, KyPageTypeSpine});
    EXPECT_EQ(valuesOf(fromEnums), QList<qint32>({KyPageTypeSpine, KyPageTypeNormalPage, KyPageTypeSpine}));

    KyPageTypeList list(QList<KyPageType>{KyPageType(KyPageTypeLeather)});
    list.appendEnum({KyPageTypeCardBack, KyPageTypeCardFront});
    EXPECT_EQ(valuesOf(list), QList<qint32>({KyPageTypeLeather, KyPageTypeCardBack, KyPageTypeCardFront}));
}

TEST(KyPageTypeListTest, ContainsMatchSharesABit)
{
    const KyPageTypeList list(QStringLiteral("spine, normalcardfront"));
    struct Case {
        qint32 pageType;
        bool contained;
    };
    const Case cases[] = {
        {KyPageTypeSpine, true},
        {KyPageTypeCardFront, true},
        {KyPageTypeNormalCardBack, true},
        {KyPageTypeLeather | KyPageTypeCromoLinen, false},
        {KyPageTypeCover, true},
        {0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pageType);
        EXPECT_EQ(list.containsMatch(KyPageType(KyPageTypeEnum(c.pageType))), c.contained);
    }
    EXPECT_FALSE(KyPageTypeList().containsMatch(KyPageType(KyPageTypeSpine)));
}

} // namespace
