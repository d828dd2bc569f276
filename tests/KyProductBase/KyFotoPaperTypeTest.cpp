#include "KyArticleClass.h"
#include "KyContextTranslator.h"
#include "KyFotoPaperType.h"

#include <gtest/gtest.h>

namespace {

QList<KyFotoPaperTypeEnum> valuesOf(const QList<KyFotoPaperType> &list)
{
    QList<KyFotoPaperTypeEnum> values;
    for (const KyFotoPaperType &type : list)
        values << type.value();
    return values;
}

} // namespace

TEST(KyFotoPaperTypeTest, NamesAndProductionCodes)
{
    const struct {
        KyFotoPaperTypeEnum value;
        const char *name;
        const char *production;
    } cases[] = {
        {KyFotoPaperTypeUnknown, "Unbekanntes Fotopapier", ""},
        {KyFotoPaperTypeGlossy, "Glänzend", "1"},
        {KyFotoPaperTypeMatt, "Matt", "2"},
        {KyFotoPaperTypeEnum(3), "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(KyFotoPaperType(c.value).humanReadableName(), QString::fromUtf8(c.name));
        EXPECT_EQ(KyFotoPaperType(c.value).encodeForProduction(), c.production);
    }
}

TEST(KyFotoPaperTypeTest, NameIsTranslatedInItsOwnContext)
{
    KyContextTranslator translator;
    EXPECT_EQ(KyFotoPaperType(KyFotoPaperTypeMatt).humanReadableName(), "KyFotoPaperType|Matt");
}

TEST(KyFotoPaperTypeTest, OrderServerCodes)
{
    const struct {
        const char *code;
        QList<KyFotoPaperTypeEnum> expected;
    } cases[] = {
        {"0", {KyFotoPaperTypeGlossy, KyFotoPaperTypeMatt}},
        {"1", {KyFotoPaperTypeGlossy}},
        {"2", {KyFotoPaperTypeMatt}},
        {"3", {}},
        {"-1", {}},
        {"matt", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(valuesOf(KyFotoPaperType::createFromOSRP(QString::fromUtf8(c.code))), c.expected);
    }
}

TEST(KyFotoPaperTypeTest, OnlyPhotoPrintClassesDefaultToGlossy)
{
    const struct {
        KyArticleClassEnum articleClass;
        KyFotoPaperTypeEnum expected;
    } cases[] = {
        {KyArticleClassEnum(0x8000), KyFotoPaperTypeGlossy},
        {KyArticleClassEnum(0x10000), KyFotoPaperTypeGlossy},
        {KyArticleClassEnum(0x20000), KyFotoPaperTypeGlossy},
        {KyArticleClassEnum(0x38000), KyFotoPaperTypeUnknown},
        {KyArticleClassEnum(0x18000), KyFotoPaperTypeUnknown},
        {KyArticleClassEnum(0), KyFotoPaperTypeUnknown},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qint64(c.articleClass));
        EXPECT_EQ(KyFotoPaperType::defaultFor(KyArticleClass(c.articleClass)).value(), c.expected);
    }
}
