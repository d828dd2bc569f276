#include "KyPreferencesBox.h"
#include "KyPreferencesType.h"

#include <gtest/gtest.h>

namespace {

struct TypeCase
{
    const char *keyword;
    KyPreferencesTypeEnum value;
};

const TypeCase typeCases[] = {
    {"general", KyPreferencesTypeGeneral},
    {"explorer", KyPreferencesTypeExplorer},
    {"editor", KyPreferencesTypeEditor},
    {"fotos", KyPreferencesTypeFotos},
    {"borderAndShadow", KyPreferencesTypeBorderAndShadow},
    {"system", KyPreferencesTypeSystem},
    {"network", KyPreferencesTypeNetwork},
    {"privacy", KyPreferencesTypePrivacy},
    {"termsAndConditions", KyPreferencesTypeTermsAndConditions},
    {"legalNotice", KyPreferencesTypeLegalNotice},
    {"copyright", KyPreferencesTypeCopyright},
    {"about", KyPreferencesTypeAbout},
    {"support", KyPreferencesTypeSupport},
};

TEST(KyPreferencesType, KeywordsAndValuesMatchThePages)
{
    for (const TypeCase &entry : typeCases) {
        SCOPED_TRACE(entry.keyword);
        EXPECT_EQ(KyPreferencesType(entry.value).encode(), QString::fromLatin1(entry.keyword));
        EXPECT_EQ(KyPreferencesType(QString::fromLatin1(entry.keyword)).value(), entry.value);
        // Keywords are matched without regard to case.
        EXPECT_EQ(KyPreferencesType(QString::fromLatin1(entry.keyword).toUpper()).value(), entry.value);
    }
}

TEST(KyPreferencesType, NoPageHasNoKeyword)
{
    EXPECT_EQ(KyPreferencesType().value(), KyPreferencesTypeNone);
    EXPECT_TRUE(KyPreferencesType().encode().isEmpty());
    EXPECT_EQ(KyPreferencesType(QStringLiteral("landkarten")).value(), KyPreferencesTypeNone);
}

// A box that counts what the dialog asks of it.
class CountingBox : public KyPreferencesBox
{
public:
    CountingBox()
        : KyPreferencesBox(nullptr, QStringLiteral("Fotos"), KyPreferencesType(KyPreferencesTypeFotos))
    {
    }
    void readFromConfig() override { ++reads; }
    int reads = 0;
};

TEST(KyPreferencesBox, IsAGroupBoxThatIsItsOwnPageWidget)
{
    CountingBox box;
    KyPreferencesItem &item = box;
    EXPECT_EQ(box.title(), QStringLiteral("Fotos"));
    EXPECT_EQ(item.type().value(), KyPreferencesTypeFotos);
    EXPECT_EQ(item.stackItemWidget(), &box);
    EXPECT_EQ(box.extractWidgetForWelcomeWizard(), &box);
    EXPECT_TRUE(item.checkLeaveCondition());
    item.readFromConfig();
    EXPECT_EQ(box.reads, 1);
}

TEST(KyPreferencesBox, BaseReadAndWriteLeaveTheBoxAlone)
{
    QWidget parent;
    KyPreferencesBox box(&parent, QStringLiteral("Landkarten"), KyPreferencesType());
    box.setChecked(false);
    box.readFromConfig();
    box.writeToConfig();
    box.revertChanges();
    EXPECT_EQ(box.parentWidget(), &parent);
    EXPECT_EQ(box.type().value(), KyPreferencesTypeNone);
    EXPECT_EQ(box.title(), QStringLiteral("Landkarten"));
}

} // namespace
