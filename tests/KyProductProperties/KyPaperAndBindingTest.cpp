#include "KyPaperAndBinding.h"

#include <gtest/gtest.h>

namespace {

TEST(KyPaperAndBindingTest, DescribeNamesPaperThenBinding)
{
    struct Case {
        KyPaperTypeEnum paper;
        KyPageBindingEnum binding;
        const char *description;
    };
    const Case cases[] = {
        {KyPaperTypeDigitalStandard, KyPageBindingLayFlat, "Digitaldruck Matt / Lay-Flat-Bindung"},
        {KyPaperTypeDigitalStandard, KyPageBindingGlue, "Digitaldruck Matt / klassische Buchbindung"},
        {KyPaperTypeDigitalStandard, KyPageBindingSpiral, "Digitaldruck Matt"},
        {KyPaperTypeDigitalStandard, KyPageBindingUnknown, "Digitaldruck Matt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(KyPaperAndBinding(KyPaperType(c.paper), KyPageBinding(c.binding)).describe(),
                  QString::fromUtf8(c.description));
    }
}

TEST(KyPaperAndBindingTest, LayFlatOnDigitalPressPaper)
{
    struct Case {
        const char *name;
        KyPaperTypeEnum paper;
        KyPageBindingEnum binding;
        bool indigoLayFlat;
    };
    const Case cases[] = {
        {"indigo", KyPaperTypeDigitalStandard, KyPageBindingLayFlat, true},
        {"indigo glossy", KyPaperTypeDigitalGlossy, KyPageBindingLayFlat, true},
        {"premium matt", KyPaperTypeDigitalPremiumMatt, KyPageBindingLayFlat, true},
        {"recycled", KyPaperTypeDigitalRecycled, KyPageBindingLayFlat, true},
        {"lay-flat among other bindings", KyPaperTypeDigitalStandard,
         KyPageBindingEnum(KyPageBindingLayFlat | KyPageBindingGlue), true},
        {"indigo among other papers", KyPaperTypeEnum(KyPaperTypeDigitalStandard | KyPaperTypePhotoMatt),
         KyPageBindingLayFlat, true},
        {"indigo glued", KyPaperTypeDigitalStandard, KyPageBindingGlue, false},
        {"indigo spiral", KyPaperTypeDigitalStandard, KyPageBindingSpiral, false},
        {"photo paper", KyPaperTypePhotoMatt, KyPageBindingLayFlat, false},
        {"glossy photo paper", KyPaperTypePhotoGlossy, KyPageBindingLayFlat, false},
        {"premium photo paper", KyPaperTypePhotoPremiumMatt, KyPageBindingLayFlat, false},
        {"premium paper", KyPaperTypeDigitalPremium, KyPageBindingLayFlat, false},
        {"nothing", KyPaperTypeUnknown, KyPageBindingUnknown, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KyPaperAndBinding(KyPaperType(c.paper), KyPageBinding(c.binding)).isIndigoLayFlat(), c.indigoLayFlat);
    }
}

TEST(KyPaperAndBindingTest, ValueSemantics)
{
    const KyPaperAndBinding empty;
    EXPECT_TRUE(empty.paperType().isNull());
    EXPECT_TRUE(empty.binding().isNull());

    const KyPaperAndBinding book{KyPaperType(KyPaperTypeDigitalGlossy), KyPageBinding(KyPageBindingLayFlat)};
    EXPECT_TRUE(book.paperType() == KyPaperTypeDigitalGlossy);
    EXPECT_TRUE(book.binding() == KyPageBindingLayFlat);
    EXPECT_TRUE(book == KyPaperAndBinding(book));
    EXPECT_TRUE(book != KyPaperAndBinding(KyPaperType(KyPaperTypeDigitalGlossy), KyPageBinding(KyPageBindingGlue)));
    EXPECT_TRUE(book != KyPaperAndBinding(KyPaperType(KyPaperTypePhotoGlossy), KyPageBinding(KyPageBindingLayFlat)));
}

} // namespace
