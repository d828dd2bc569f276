#include "KyClusterId.h"
#include "KyClusterIds.h"
#include "KyFaceId.h"
#include "KyFaceIds.h"
#include "KyImageId.h"
#include "KyImageIds.h"

#include <QBuffer>
#include <QDataStream>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

struct ClusterIdCase
{
    const char *name;
    int id;
    bool valid;
    bool null;
    bool unnamed;
    bool noFaces;
};

class KyClusterIdKindTest : public testing::TestWithParam<ClusterIdCase>
{
};

TEST_P(KyClusterIdKindTest, classifiesReservedIds)
{
    const ClusterIdCase &c = GetParam();
    const KyClusterId id(c.id);
    EXPECT_EQ(id.isValid(), c.valid);
    EXPECT_EQ(id.isNull(), c.null);
    EXPECT_EQ(id.isUnnamedId(), c.unnamed);
    EXPECT_EQ(id.isNoFacesId(), c.noFaces);
}

INSTANTIATE_TEST_SUITE_P(Ids, KyClusterIdKindTest,
                         testing::Values(ClusterIdCase{"null", -1, false, true, false, false},
                                         ClusterIdCase{"unnamed", -100, true, false, true, false},
                                         ClusterIdCase{"root", -200, true, false, false, false},
                                         ClusterIdCase{"noFaces", -300, true, false, false, true},
                                         ClusterIdCase{"otherNegative", -2, false, false, false, false},
                                         ClusterIdCase{"zero", 0, true, false, false, false},
                                         ClusterIdCase{"database", 42, true, false, false, false}),
                         [](const testing::TestParamInfo<ClusterIdCase> &info) { return info.param.name; });

TEST(KyFaceIdsTest, defaultIdsAreNullAndInvalidAndZeroIsADatabaseId)
{
    EXPECT_EQ(KyImageId().id(), -1);
    EXPECT_EQ(KyFaceId().id(), -1);
    EXPECT_EQ(KyClusterId().id(), -1);
    EXPECT_FALSE(KyImageId().isValid());
    EXPECT_FALSE(KyFaceId::null().isValid());
    EXPECT_TRUE(KyFaceId(0).isValid());
    EXPECT_TRUE(KyImageId(0).isValid());
    EXPECT_EQ(KyClusterId::rootClusterId().id(), -200);
    EXPECT_EQ(KyClusterId::unnamedClusterId().id(), -100);
    EXPECT_EQ(KyClusterId::noFacesClusterId().id(), -300);
    // Reserved ids sort before every database id, -300 first.
    EXPECT_LT(KyClusterId::noFacesClusterId(), KyClusterId::unnamedClusterId());
    EXPECT_LT(KyClusterId::null(), KyClusterId(0));
}

TEST(KyFaceIdsTest, streamsTheDecimalTextAndHashesLikeAnInt)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        KyFaceId(1234) << out;
        KyClusterId(-100) << out;
    }
    QDataStream in(bytes);
    QString first, second;
    in >> first >> second;
    EXPECT_EQ(first, QStringLiteral("1234"));
    EXPECT_EQ(second, QStringLiteral("-100"));
    EXPECT_EQ(qHash(KyImageId(77), 5u), qHash(77, 5u));
    EXPECT_EQ(qHash(KyClusterId(-300), 9u), qHash(-300, 9u));
}

TEST(KyFaceIdsTest, clusterIdTravelsThroughAVariant)
{
    const QVariant variant = KyClusterId(-300).toVariant();
    EXPECT_EQ(QString::fromLatin1(variant.typeName()), QStringLiteral("KyClusterId"));
    ASSERT_TRUE(variant.canConvert<KyClusterId>());
    EXPECT_EQ(variant.value<KyClusterId>(), KyClusterId::noFacesClusterId());
    EXPECT_EQ(QMetaType::type("KyClusterId"), qMetaTypeId<KyClusterId>());
}

TEST(KyFaceIdsTest, idListsGiveSqlAndTextForms)
{
    KyImageIds images;
    EXPECT_EQ(images.toSqlIdList(), QString());
    images << KyImageId(3) << KyImageId(17) << KyImageId(42) << KyImageId(3);
    EXPECT_EQ(images.toSqlIdList(), QStringLiteral("3,17,42,3"));
    EXPECT_EQ(images.toStringList(), (QStringList{"3", "17", "42", "3"}));
    EXPECT_EQ(KyImageIds(KyImageId(8)).toSqlIdList(), QStringLiteral("8"));

    const KyClusterIds clusters(QList<KyClusterId>{5, -100, 7, -100});
    EXPECT_EQ(clusters.toSqlIdList(), QStringLiteral("5,-100,7,-100"));
    EXPECT_EQ(clusters.filterUnnamedClusterId(), (QList<KyClusterId>{5, 7}));
    // The receiver is left as it was.
    EXPECT_EQ(clusters.size(), 4);
}

TEST(KyFaceIdsTest, excludeClusterIdsRemovesEveryOccurrenceAndKeepsOrder)
{
    const KyClusterIds clusters(QList<KyClusterId>{9, 5, -200, 5, 1});
    EXPECT_EQ(clusters.excludeClusterIds(KyClusterIds(QList<KyClusterId>{5})), (QList<KyClusterId>{9, -200, 1}));
    EXPECT_EQ(clusters.excludeClusterIds(KyClusterIds(QList<KyClusterId>{100, -1})), clusters);
    EXPECT_TRUE(clusters.excludeClusterIds(clusters).isEmpty());
}

TEST(KyFaceIdsTest, faceIdTextIsSortedWhateverTheInsertionOrder)
{
    EXPECT_EQ(KyFaceIds().toString(), QString());
    QSet<KyFaceId> ids;
    ids << KyFaceId(12) << KyFaceId(4) << KyFaceId(9) << KyFaceId(4);
    const KyFaceIds faces(ids);
    EXPECT_EQ(faces.size(), 3);
    EXPECT_EQ(faces.toString(), QStringLiteral("4, 9, 12"));
    KyFaceIds many;
    for (int id = 100; id >= 0; id -= 10)
        many.insert(KyFaceId(id));
    EXPECT_EQ(many.toString(), QStringLiteral("0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100"));
}

} // namespace
