#include "KyExternalDatabase.h"
#include "KyFetchDrawableResult.h"
#include "KyFoto.h"
#include "KyFotoImpl.h"
#include "KyFotoKeyExternalService.h"
#include "KyFotoKeyFileInfo.h"
#include "KyFotoKeyNull.h"
#include "KyFotoRetrieverInterfaceNull.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyVideoFrameIndex.h"

#include <QDebug>
#include <QImage>
#include <QMimeData>
#include <QSet>
#include <QThread>
#include <QVariant>
#include <atomic>
#include <thread>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A key whose URL and resources are set freely, to pull apart what the
// handle compares by URL from what the key compares by resources.
class FotoTestKey : public KyFotoKey
{
public:
    FotoTestKey(const QString &url, const QString &resource, unsigned int hash = 7)
        : m_url(url)
        , m_resource(resource)
        , m_hash(hash)
    {
    }
    QUrl url() const override { return m_url; }
    QString description() const override { return m_url.fileName(); }
    KyResourceIDSet resources() const override { return {m_resource}; }
    QString filenameHint() const override { return QStringLiteral("test"); }
    KyMediaFormatList convertableFileFormats() const override { return {}; }
    KyMediaFormat mediaFormat() const override { return KyMediaFormat(); }
    bool isLocalFile() const override { return false; }
    KyFotoKey *clone() const override { return new FotoTestKey(*this); }
    unsigned int hash() const override { return m_hash; }

protected:
    KyFotoRetrieverInterface *createRetrieverInterface() const override { return new KyFotoRetrieverInterfaceNull; }

private:
    QUrl m_url;
    QString m_resource;
    unsigned int m_hash;
};

TEST(KyFotoHandle, NullPhotoIsSharedInvalidAndHashesToZero)
{
    const KyFoto fresh;
    EXPECT_TRUE(fresh.isSharedWith(KyFoto::null()));
    EXPECT_EQ(fresh, KyFoto::null());
    EXPECT_FALSE(fresh.isValid());
    EXPECT_EQ(fresh.hash(), 0u);
    EXPECT_TRUE(fresh.url().isEmpty());
    EXPECT_EQ(fresh.filenameHint(), QStringLiteral("INVALID"));
    EXPECT_FALSE(fresh.isLocalFile());
    EXPECT_FALSE(fresh.frameIndex().isValid());
    EXPECT_TRUE(fresh.externalId().isNull());

    // Built from its own null key it is a record of its own, yet equal.
    const KyFoto fromNullKey{KyFotoKeyNull()};
    EXPECT_FALSE(fromNullKey.isSharedWith(KyFoto::null()));
    EXPECT_EQ(fromNullKey, KyFoto::null());
}

TEST(KyFotoHandle, EqualKeysGiveEqualPhotosThatShareNothing)
{
    const KyFoto first{QFileInfo(QStringLiteral("/photos/a/IMG_1.JPG"))};
    const KyFoto second{QFileInfo(QStringLiteral("/photos/a/IMG_1.JPG"))};
    EXPECT_FALSE(first.isSharedWith(second));
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first != second);
    EXPECT_EQ(first.hash(), second.hash());
    EXPECT_EQ(qHash(first, 5), first.hash() ^ 5u);

    QSet<KyFoto> set{first, second, KyFoto(QFileInfo(QStringLiteral("/photos/b/IMG_1.JPG")))};
    EXPECT_EQ(set.size(), 2);
}

TEST(KyFotoHandle, CopiesShareTheRecordAndMovesLeaveTheNullPhoto)
{
    KyFoto original{QFileInfo(QStringLiteral("/photos/x.jpg"))};
    KyFoto copy(original);
    EXPECT_TRUE(copy.isSharedWith(original));

    KyFoto &alias = copy;
    copy = alias;
    EXPECT_TRUE(copy.isSharedWith(original));
    copy = original;
    EXPECT_TRUE(copy.isSharedWith(original));

    KyFoto moved(std::move(copy));
    EXPECT_TRUE(moved.isSharedWith(original));
    EXPECT_TRUE(copy.isSharedWith(KyFoto::null()));
    EXPECT_FALSE(copy.isValid());

    KyFoto assigned;
    assigned = std::move(moved);
    EXPECT_TRUE(assigned.isSharedWith(original));
    EXPECT_EQ(moved, KyFoto::null());
}

TEST(KyFotoHandle, OrdersByUrlStringAloneWhileEqualityAsksTheKeys)
{
    const KyFoto sameUrlOne{FotoTestKey(QStringLiteral("test:/same"), QStringLiteral("one"))};
    const KyFoto sameUrlTwo{FotoTestKey(QStringLiteral("test:/same"), QStringLiteral("two"))};
    EXPECT_NE(sameUrlOne, sameUrlTwo);
    EXPECT_FALSE(sameUrlOne < sameUrlTwo);
    EXPECT_FALSE(sameUrlTwo < sameUrlOne);

    const KyFoto a{FotoTestKey(QStringLiteral("test:/A"), QStringLiteral("z"))};
    const KyFoto b{FotoTestKey(QStringLiteral("test:/a"), QStringLiteral("a"))};
    // Upper case sorts first: UTF-16 code units, case-sensitive.
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
}

TEST(KyFotoHandle, LocalPathsMimeDataAndDebugOutput)
{
    const KyFoto local{QFileInfo(QStringLiteral("/photos/sea side.jpg"))};
    EXPECT_EQ(local.localFilePath(), QStringLiteral("/photos/sea side.jpg"));
    EXPECT_EQ(local.localFileInfo().fileName(), QStringLiteral("sea side.jpg"));

    const KyFoto remote{
        KyFotoKeyExternalService(nullptr, KyExternalId(QUrl(QStringLiteral("https://store.example/album#p1"))))};
    EXPECT_TRUE(remote.localFilePath().isEmpty());

    const std::unique_ptr<QMimeData> mime(local.createMimeData());
    EXPECT_EQ(mime->urls(), QList<QUrl>{local.url()});
    EXPECT_TRUE(mime->hasFormat(QStringLiteral("text/uri-list")));

    QString written;
    QDebug(&written) << local;
    EXPECT_EQ(written.trimmed(), local.url().toString());
    written.clear();
    QDebug(&written) << KyFoto{KyFotoKeyFileInfo(QString(), KyVideoFrameIndex())};
    EXPECT_TRUE(written.trimmed().startsWith(QStringLiteral("INVALID"))) << written.toStdString();
}

TEST(KyFotoHandle, TravelsInVariants)
{
    const KyFoto foto{QFileInfo(QStringLiteral("/photos/v.jpg"))};
    const QVariant value = QVariant::fromValue(foto);
    EXPECT_TRUE(value.value<KyFoto>().isSharedWith(foto));
}

struct SortStringCase
{
    const char *rowName;
    const char *keySortString;
    const char *expected;
};

void PrintTo(const SortStringCase &row, std::ostream *out)
{
    *out << row.rowName;
}

class KyFotoSortString : public testing::TestWithParam<SortStringCase>
{
};

TEST_P(KyFotoSortString, WidensDigitRunsAfterTheLastSlash)
{
    EXPECT_EQ(KyFotoImpl::createSortString(QString::fromUtf8(GetParam().keySortString)),
              QString::fromUtf8(GetParam().expected));
}

const SortStringCase kSortStringCases[] = {
    {"plainName", "Holiday", "holiday"},
    {"digitsWidened", "IMG_12.JPG", "img_0000000000000012"},
    {"onlyLastExtension", "trip.2020.final.png", "trip.0000000000002020.final"},
    {"longRunKeepsLastSixteen", "x12345678901234567890.jpg", "x5678901234567890"},
    {"exactlySixteen", "1234567890123456.jpg", "1234567890123456"},
    {"behindLastSlash", "file:///photos/2019/Sea 7.jpg", "sea 0000000000000007"},
    {"onlyDotFirst", ".hidden", ""},
    {"endsWithSlash", "file:///photos/", ""},
    {"twoRuns", "a1b22.tif", "a0000000000000001b0000000000000022"},
};

INSTANTIATE_TEST_SUITE_P(Rows, KyFotoSortString, testing::ValuesIn(kSortStringCases),
                         [](const testing::TestParamInfo<SortStringCase> &info) { return info.param.rowName; });

TEST(KyFotoHandle, SortStringsOfLocalFilesSortNaturally)
{
    const KyFoto twelve{QFileInfo(QStringLiteral("/photos/IMG_12.JPG"))};
    const KyFoto two{QFileInfo(QStringLiteral("/photos/IMG_2.JPG"))};
    EXPECT_EQ(twelve.sortString(), QStringLiteral("img_0000000000000012"));
    EXPECT_LT(two.sortString(), twelve.sortString());
    // Other keys sort by their description.
    const KyFoto other{FotoTestKey(QStringLiteral("test:/x/Beach 3.png"), QStringLiteral("r"))};
    EXPECT_EQ(other.sortString(), QStringLiteral("beach 0000000000000003"));
}

TEST(KyFotoHandle, SharedHandlesStayConsistentAcrossThreads)
{
    const KyFoto shared{QFileInfo(QStringLiteral("/photos/IMG_345.JPG"))};
    const QString expected = KyFotoImpl::createSortString(QStringLiteral("file:///photos/IMG_345.JPG"));
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                KyFoto copy = shared;
                KyFoto other{QFileInfo(QStringLiteral("/photos/IMG_345.JPG"))};
                if (copy.sortString() != expected || other != copy || qHash(copy) != qHash(other))
                    ++mismatches;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

TEST(KyFetchDrawableResult, HealthFollowsTheDrawable)
{
    QImage pixels(4, 3, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    EXPECT_EQ(KyFetchDrawableResult(KyDrawable(pixels)).health(), FOTO_HEALTH_HEALTHY);
    EXPECT_EQ(KyFetchDrawableResult(KyDrawable()).health(), FOTO_HEALTH_BROKEN);
    EXPECT_EQ(KyFetchDrawableResult(KyDrawable(), FOTO_HEALTH_MISSING).health(), FOTO_HEALTH_MISSING);

    KyFetchDrawableResult kept(KyDrawable(pixels), FOTO_HEALTH_TEMPORARILY_UNAVAILABLE);
    kept.optimizeForDrawing();
    EXPECT_EQ(kept.drawable().size(), QSize(4, 3));
    EXPECT_EQ(kept.health(), FOTO_HEALTH_TEMPORARILY_UNAVAILABLE);

    const KyFetchDrawableResult later = KyFetchDrawableResult::temporarilyUnavailable();
    EXPECT_TRUE(later.drawable().isNull());
    EXPECT_EQ(later.health(), FOTO_HEALTH_TEMPORARILY_UNAVAILABLE);
}

} // namespace
