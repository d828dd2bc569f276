#include "KyEmptyMeansAllSet.h"
#include "KyEnumWrapper.h"
#include "KyLookUpTable.h"

#include <gtest/gtest.h>

namespace {

enum KyFinishEnum : qint32 { KyFinishNone = 0, KyFinishMatt = 1, KyFinishGloss = 2, KyFinishSilk = 4 };

class KyFinish : public KyEnumWrapper<KyFinishEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyFinish, KyFinishEnum)

protected:
    void fillTable(Table *table) const override
    {
        table->insert(QStringLiteral("matt"), KyFinishMatt);
        table->insert(QStringLiteral("gloss"), KyFinishGloss);
        table->insert(QStringLiteral("silk"), KyFinishSilk);
    }
};

} // namespace

TEST(KyLookUpTable, valuesKeysAndDefaults)
{
    KyLookUpTable<KyFinish, QString> names{
        {KyFinish(KyFinishSilk), QStringLiteral("Seidenmatt")},
        {KyFinish(KyFinishGloss), QStringLiteral("Glanz")},
        {KyFinish(KyFinishMatt), QStringLiteral("Matt")},
        {KyFinish(KyFinishGloss), QStringLiteral("Hochglanz")},
        {KyFinish(KyFinishMatt), QStringLiteral("Seidenmatt")},
    };
    names.defaultKey = KyFinish(KyFinishGloss);
    names.defaultValue = QStringLiteral("unbekannt");

    EXPECT_EQ(names.size(), 3);
    EXPECT_EQ(names.value(KyFinish(KyFinishGloss)), QStringLiteral("Hochglanz")) << "a repeated key keeps the later value";
    EXPECT_EQ(names.value(KyFinish(KyFinishNone)), QStringLiteral("unbekannt"));
    EXPECT_EQ(names.key(QStringLiteral("Seidenmatt")).value(), KyFinishMatt) << "equal texts give the lowest key";
    EXPECT_EQ(names.key(QStringLiteral("Leinen")).value(), KyFinishGloss);
}

TEST(KyLookUpTable, defaultsOfAFreshTable)
{
    KyLookUpTable<KyFinishEnum, QString> names{{KyFinishSilk, QStringLiteral("Seide")}};
    EXPECT_TRUE(names.value(KyFinishMatt).isEmpty());
    EXPECT_EQ(names.key(QStringLiteral("Leinen")), KyFinishNone);
    names.insert(KyFinishSilk, QStringLiteral("Seidenmatt"));
    EXPECT_EQ(names.value(KyFinishSilk), QStringLiteral("Seidenmatt"));
}

TEST(KyEmptyMeansAllSet, emptyAllowsEverythingOtherwiseOnlyMembers)
{
    KyEmptyMeansAllSet<KyFinish> allowed;
    for (KyFinishEnum finish : {KyFinishMatt, KyFinishGloss, KyFinishSilk})
        EXPECT_TRUE(allowed.allows(KyFinish(finish)));
    allowed.insert(KyFinish(KyFinishGloss));
    EXPECT_TRUE(allowed.allows(KyFinish(KyFinishGloss)));
    EXPECT_FALSE(allowed.allows(KyFinish(KyFinishMatt)));
    allowed.unite(KyEmptyMeansAllSet<KyFinish>{KyFinish(KyFinishMatt)});
    EXPECT_TRUE(allowed.allows(KyFinish(KyFinishMatt)));
    EXPECT_FALSE(allowed.allows(KyFinish(KyFinishSilk)));
}
