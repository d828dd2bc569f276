#include "KyDrawable.h"
#include "KyExternalRemoteDatabase.h"
#include "KyFoto.h"
#include "KyFotoKey.h"
#include "KyFotoKeyExternalService.h"
#include "KyFotoMetaData.h"
#include "KyFotoRetriever.h"
#include "KyFotoRetrieverCache.h"
#include "KyFotoRetrieverData.h"
#include "KyFotoRetrieverDataNull.h"
#include "KyFotoRetrieverInterfaceExternalService.h"
#include "KyFotoRetrieverInterfaceFileInfo.h"
#include "KyFotoRetrieverInterfaceNull.h"
#include "KyFotoRetrieverInterfaceReadOnly.h"
#include "KyFotoRetrieverMetaData.h"
#include "KyFotoRetrieverMetaDataNull.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyMetaData.h"
#include "KyMetaDataField.h"
#include "KyNativeMetaDataExiv2.h"
#include "KyNetworkingError.h"
#include "KyTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

QByteArray retrReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool retrWriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The pixels as stored, without the turn the metadata asks for.
QImage retrStoredPixels(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    return reader.read();
}

QImage retrStoredPixels(const QString &path)
{
    return retrStoredPixels(retrReadBytes(path));
}

// JPEG leaves colours a little off.
bool retrNearColour(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 32 && std::abs(qGreen(a) - qGreen(b)) < 32
        && std::abs(qBlue(a) - qBlue(b)) < 32;
}

QImage retrPlain(const QSize &size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

const QDateTime &retrTaken()
{
    static const QDateTime taken(QDate(2021, 6, 5), QTime(14, 15, 16));
    return taken;
}

// A photo as cameras write it: a date taken, a rating, an author, an
// orientation and, when a thumbnail colour is given, an Exif thumbnail.
void retrMakeJpeg(const QString &path, const QSize &stored, QRgb colour, KyImageOrientation orientation,
                  QRgb thumbnailColour = 0)
{
    ASSERT_TRUE(retrPlain(stored, colour).save(path, "JPEG", 95)) << path.toStdString();
    KyMetaData metaData{QFileInfo(path)};
    metaData.setPictureTaken(retrTaken());
    metaData.setAdobeRating(4);
    metaData.write(KyMetaDataField(META_DATA_FIELD_AUTHOR), QStringLiteral("Ada Example"));
    metaData.setImageOrientation(orientation);
    if (thumbnailColour != 0)
        metaData.setThumbnail(retrPlain(stored.scaled(160, 160, Qt::KeepAspectRatio), thumbnailColour));
    ASSERT_TRUE(metaData.save(QFileInfo(path)));
}

ino_t retrInode(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Counts the clones made of it, so that a test sees when a retriever
// detaches.
class RetrCountingInterface : public KyFotoRetrieverInterface
{
public:
    RetrCountingInterface(unsigned int id, std::shared_ptr<int> clones)
        : m_id(id)
        , m_clones(std::move(clones))
    {
    }
    KyFotoRetrieverInterface *clone() const override
    {
        ++*m_clones;
        return new RetrCountingInterface(m_id, m_clones);
    }
    KyFotoRetrieverData *retrieve(const QSize &) const override { return new KyFotoRetrieverDataNull; }
    KyFotoRetrieverMetaData *retrieveMetaData() const override { return new KyFotoRetrieverMetaDataNull; }
    bool operator==(const KyFotoRetrieverInterface &other) const override
    {
        const auto *same = dynamic_cast<const RetrCountingInterface *>(&other);
        return same && same->m_id == m_id;
    }
    unsigned int hash() const override { return m_id; }

private:
    unsigned int m_id;
    std::shared_ptr<int> m_clones;
};

// A read-only kind, as photos made from others are.
class RetrReadOnlyInterface : public KyFotoRetrieverInterfaceReadOnly
{
public:
    KyFotoRetrieverInterface *clone() const override { return new RetrReadOnlyInterface; }
    KyFotoRetrieverData *retrieve(const QSize &) const override { return new KyFotoRetrieverDataNull; }
    KyFotoRetrieverMetaData *retrieveMetaData() const override { return new KyFotoRetrieverMetaDataNull; }
    bool operator==(const KyFotoRetrieverInterface &other) const override
    {
        return dynamic_cast<const RetrReadOnlyInterface *>(&other) != nullptr;
    }
    unsigned int hash() const override { return 1; }
};

// An online store whose renditions are copies of one local photo; it counts
// the downloads by requested size and records what is written back.
class RetrTestStore : public KyExternalRemoteDatabase
{
public:
    explicit RetrTestStore(const QString &folder)
        : m_folder(folder)
    {
    }
    KyExternalFoto findExternalFoto(const KyExternalId &) const override
    {
        KyExternalFoto foto(QStringLiteral("beach.jpg"), QStringLiteral("beach.jpg"));
        foto.setFileFormat(KyMediaFormat(MEDIA_FORMAT_JPEG));
        return foto;
    }
    QString filenameHint(const KyExternalId &id, const QSize &) const override { return id.remoteId(); }
    KyMediaFormatList convertableFileFormats(const KyExternalId &) const override { return KyMediaFormatList(); }
    KyMediaFormat mediaFormat(const KyExternalId &) const override { return KyMediaFormat(MEDIA_FORMAT_JPEG); }
    KyExternalService service() const override { return KyExternalService(QStringLiteral("Testdienst")); }
    void getUserAccountData() override {}
    void gatherFotos() override {}

    QFileInfo download(const KyExternalId &, const QSize &size, KyNetworkingError *error) const override
    {
        downloads.append(size);
        if (failing) {
            error->setCode(404);
            return QFileInfo();
        }
        const QString path = QDir(m_folder).filePath(QStringLiteral("rendition-%1.jpg").arg(downloads.size()));
        const QSize full(64, 48);
        const QImage image = retrPlain(size.isValid() ? full.scaled(size, Qt::KeepAspectRatio) : full, qRgb(0, 160, 0));
        image.save(path, "JPEG", 95);
        return QFileInfo(path);
    }
    void storeDrawable(const KyExternalId &id, const KyDrawable &drawable) const override
    {
        written.append(id.remoteId() + QStringLiteral(" picture %1").arg(drawable.width()));
    }
    void storeMetaData(const KyExternalId &id, const KyFotoMetaData &metaData) const override
    {
        written.append(id.remoteId() + QStringLiteral(" rating %1").arg(metaData.adobeRating()));
    }

    bool failing = false;
    mutable QList<QSize> downloads;
    mutable QStringList written;

private:
    QString m_folder;
};

KyExternalId retrExternalId(const QString &remoteId)
{
    return KyExternalId(QUrl(QStringLiteral("teststore://photos#") + remoteId));
}

// ---------------------------------------------------------------------------
// The retriever value

TEST(KyFotoRetriever, CopiesShareOneInterfaceUntilOneOfThemRetrievesOrStores)
{
    const auto clones = std::make_shared<int>(0);
    KyFotoRetriever first(new RetrCountingInterface(7, clones));
    KyFotoRetriever second = first;

    EXPECT_EQ(second.hash(), 7u);
    EXPECT_TRUE(first == second);
    EXPECT_EQ(*clones, 0);

    std::unique_ptr<KyFotoRetrieverData>(second.retrieve(QSize(10, 10)));
    EXPECT_EQ(*clones, 1);
    // Now each holds its own interface: no further clone, and still equal.
    std::unique_ptr<KyFotoRetrieverData>(second.retrieve(QSize(10, 10)));
    std::unique_ptr<KyFotoRetrieverMetaData>(first.retrieveMetaData());
    EXPECT_EQ(*clones, 1);
    EXPECT_TRUE(first == second);

    KyFotoRetriever third = first;
    third.storeDrawable(KyDrawable());
    EXPECT_EQ(*clones, 2);
    KyFotoRetriever fourth = first;
    fourth.storeMetaData(KyFotoMetaData());
    EXPECT_EQ(*clones, 3);
}

struct RetrEqualityRow {
    const char *name;
    std::function<KyFotoRetriever(const KyExternalRemoteDatabase *, const KyExternalRemoteDatabase *)> left;
    std::function<KyFotoRetriever(const KyExternalRemoteDatabase *, const KyExternalRemoteDatabase *)> right;
    bool equal;
};

KyFotoRetriever retrFileRetriever(const QString &path)
{
    return KyFoto(QFileInfo(path)).createRetriever();
}

class KyFotoRetrieverEquality : public ::testing::TestWithParam<RetrEqualityRow>
{
};

TEST_P(KyFotoRetrieverEquality, ComparesByKindAndContent)
{
    const RetrTestStore one(QDir::tempPath());
    const RetrTestStore two(QDir::tempPath());
    KyFotoRetriever left = GetParam().left(&one, &two);
    const KyFotoRetriever right = GetParam().right(&one, &two);
    EXPECT_EQ(left == right, GetParam().equal);
    EXPECT_EQ(right == left, GetParam().equal);
    EXPECT_EQ(left != right, !GetParam().equal);
    if (GetParam().equal)
        EXPECT_EQ(left.hash(), right.hash());
    // A private clone compares as the shared interface did.
    std::unique_ptr<KyFotoRetrieverData>(left.retrieve(QSize()));
    EXPECT_EQ(left == right, GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KyFotoRetrieverEquality,
    ::testing::Values(
        RetrEqualityRow{"sameLocalFile", [](auto, auto) { return retrFileRetriever(QStringLiteral("/photos/a.jpg")); },
                        [](auto, auto) { return retrFileRetriever(QStringLiteral("/photos/a.jpg")); }, true},
        RetrEqualityRow{"otherLocalFile", [](auto, auto) { return retrFileRetriever(QStringLiteral("/photos/a.jpg")); },
                        [](auto, auto) { return retrFileRetriever(QStringLiteral("/photos/b.jpg")); }, false},
        RetrEqualityRow{"fileAgainstNull", [](auto, auto) { return retrFileRetriever(QStringLiteral("/photos/a.jpg")); },
                        [](auto, auto) { return KyFoto().createRetriever(); }, false},
        RetrEqualityRow{"nullAgainstNull", [](auto, auto) { return KyFoto().createRetriever(); },
                        [](auto, auto) { return KyFotoRetriever(nullptr); }, true},
        RetrEqualityRow{"readOnlyAgainstFile", [](auto, auto) { return KyFotoRetriever(new RetrReadOnlyInterface); },
                        [](auto, auto) { return retrFileRetriever(QStringLiteral("/photos/a.jpg")); }, false},
        RetrEqualityRow{"sameIdOnTwoStoreObjects",
                        [](auto one, auto) { return KyFoto(KyFotoKeyExternalService(one, retrExternalId("p1"))).createRetriever(); },
                        [](auto, auto two) { return KyFoto(KyFotoKeyExternalService(two, retrExternalId("p1"))).createRetriever(); },
                        true},
        RetrEqualityRow{"otherIdOnOneStore",
                        [](auto one, auto) { return KyFoto(KyFotoKeyExternalService(one, retrExternalId("p1"))).createRetriever(); },
                        [](auto one, auto) { return KyFoto(KyFotoKeyExternalService(one, retrExternalId("p2"))).createRetriever(); },
                        false},
        RetrEqualityRow{"storePhotoAgainstFile",
                        [](auto one, auto) { return KyFoto(KyFotoKeyExternalService(one, retrExternalId("p1"))).createRetriever(); },
                        [](auto, auto) { return retrFileRetriever(QStringLiteral("/photos/p1.jpg")); }, false}),
    [](const ::testing::TestParamInfo<RetrEqualityRow> &info) { return std::string(info.param.name); });

TEST(KyFotoRetriever, NullPhotoGivesEmptyDataAndMetaData)
{
    KyFotoRetriever retriever = KyFoto().createRetriever();
    EXPECT_EQ(retriever.hash(), 0u);
    const std::unique_ptr<KyFotoRetrieverData> data(retriever.retrieve(QSize(100, 100)));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->drawable(QSize(100, 100)).drawable().isNull());
    EXPECT_TRUE(data->file(KyMediaFormat(MEDIA_FORMAT_JPEG)).isEmpty());
    EXPECT_TRUE(data->recodedFile(KyMediaFormat(MEDIA_FORMAT_PNG)).isEmpty());
    EXPECT_FALSE(data->foto().isValid());
    const std::unique_ptr<KyFotoRetrieverMetaData> metaData(retriever.retrieveMetaData());
    ASSERT_NE(metaData, nullptr);
    EXPECT_FALSE(metaData->metaData().isValid());
    // Stores into nothing are no error.
    KyTest::MessageCapture messages;
    retriever.storeDrawable(KyDrawable(retrPlain(QSize(4, 4), qRgb(1, 2, 3))));
    EXPECT_TRUE(messages.warnings().isEmpty());
}

// ---------------------------------------------------------------------------
// The retriever cache

// A key that counts how often it is asked for a retriever interface.
class RetrCountingKey : public KyFotoKey
{
public:
    explicit RetrCountingKey(int number)
        : m_url(QStringLiteral("retrtest:/photo/%1").arg(number))
    {
    }
    QUrl url() const override { return m_url; }
    QString description() const override { return m_url.path(); }
    KyResourceIDSet resources() const override { return {m_url.toString()}; }
    QString filenameHint() const override { return QStringLiteral("retrtest"); }
    KyMediaFormatList convertableFileFormats() const override { return {}; }
    KyMediaFormat mediaFormat() const override { return KyMediaFormat(); }
    bool isLocalFile() const override { return false; }
    KyFotoKey *clone() const override { return new RetrCountingKey(*this); }
    unsigned int hash() const override { return qHash(m_url.toString()); }

    static QHash<QUrl, int> &made()
    {
        static QHash<QUrl, int> counts;
        return counts;
    }

protected:
    KyFotoRetrieverInterface *createRetrieverInterface() const override
    {
        ++made()[m_url];
        return new KyFotoRetrieverInterfaceNull;
    }

private:
    QUrl m_url;
};

int retrMade(int number)
{
    return RetrCountingKey::made().value(RetrCountingKey(number).url());
}

TEST(KyFotoRetrieverCache, KeepsTenThousandAndEvictsTheLeastRecentlyUsed)
{
    RetrCountingKey::made().clear();
    KyFotoRetrieverCache cache;
    EXPECT_EQ(cache.maximumCacheSize(), 10000);
    EXPECT_TRUE(cache.isEmpty());

    QList<KyFoto> fotos;
    for (int i = 0; i <= 10000; ++i)
        fotos.append(KyFoto(RetrCountingKey(i)));
    for (int i = 0; i < 10000; ++i)
        cache.retriever(fotos.at(i));
    EXPECT_EQ(cache.currentCacheSize(), 10000);

    // Looked up again, photo 0 comes from the cache and becomes the most
    // recently used, so the 10001st photo pushes out photo 1.
    cache.retriever(fotos.at(0));
    EXPECT_EQ(retrMade(0), 1);
    cache.retriever(fotos.at(10000));
    EXPECT_EQ(cache.currentCacheSize(), 10000);
    cache.retriever(fotos.at(0));
    EXPECT_EQ(retrMade(0), 1);
    cache.retriever(fotos.at(1));
    EXPECT_EQ(retrMade(1), 2);

    cache.clearCache();
    EXPECT_TRUE(cache.isEmpty());
    EXPECT_EQ(cache.currentCacheSize(), 0);
}

TEST(KyFotoRetrieverCache, AnInvalidatedPhotoAsksItsKeyAgain)
{
    RetrCountingKey::made().clear();
    KyFotoRetrieverCache cache;
    const KyFoto first{RetrCountingKey(1)};
    const KyFoto second{RetrCountingKey(2)};
    const KyFotoRetriever looked = cache.retriever(first);
    cache.retriever(second);
    EXPECT_EQ(cache.retriever(first), looked);
    EXPECT_EQ(retrMade(1), 1);

    cache.invalidate(first);
    EXPECT_EQ(cache.currentCacheSize(), 1);
    cache.retriever(first);
    cache.retriever(second);
    EXPECT_EQ(retrMade(1), 2);
    EXPECT_EQ(retrMade(2), 1);
}

// ---------------------------------------------------------------------------
// Stores into local files

class KyFotoRetrieverStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(KyFotoRetrieverStoreTest, NewPictureKeepsThePhotosMetaDataAndReplacesTheFileWhole)
{
    const QString photo = path(QStringLiteral("turned.jpg"));
    // Stored 40 x 30 and shown turned: 30 x 40.
    retrMakeJpeg(photo, QSize(40, 30), qRgb(220, 0, 0), IMAGE_ORIENTATION_TURNED_90, qRgb(0, 220, 0));
    ASSERT_EQ(KyMetaData(QFileInfo(photo)).imageOrientation(), IMAGE_ORIENTATION_TURNED_90);
    const ino_t before = retrInode(photo);

    // The new picture comes as it is shown.
    KyFoto(QFileInfo(photo)).createRetriever().storeDrawable(KyDrawable(retrPlain(QSize(30, 40), qRgb(0, 0, 220))));

    const QImage stored = retrStoredPixels(photo);
    ASSERT_EQ(stored.size(), QSize(30, 40));
    EXPECT_TRUE(retrNearColour(stored.pixel(15, 20), qRgb(0, 0, 220)));
    const KyMetaData kept{QFileInfo(photo)};
    EXPECT_EQ(kept.pictureTaken(), retrTaken());
    EXPECT_EQ(kept.adobeRating(), 4);
    EXPECT_EQ(kept.read(KyMetaDataField(META_DATA_FIELD_AUTHOR)), QStringLiteral("Ada Example"));
    // Upright pixels with the old turn would be shown turned twice.
    EXPECT_EQ(kept.imageOrientation(), IMAGE_ORIENTATION_UPRIGHT);
    // The embedded thumbnail shows the new picture, not the old one.
    const QImage thumbnail = kept.thumbnail(IMAGE_OPTION_EXIF_THUMBNAIL);
    ASSERT_FALSE(thumbnail.isNull());
    EXPECT_TRUE(retrNearColour(thumbnail.pixel(thumbnail.width() / 2, thumbnail.height() / 2), qRgb(0, 0, 220)));

    // A new file took the old one's place; nothing is left beside it.
    EXPECT_NE(retrInode(photo), before);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({QStringLiteral("turned.jpg")}));
}

TEST_F(KyFotoRetrieverStoreTest, PictureThatCannotBeEncodedLeavesTheFileAsItWas)
{
    const QString photo = path(QStringLiteral("keep.jpg"));
    retrMakeJpeg(photo, QSize(40, 30), qRgb(220, 0, 0), IMAGE_ORIENTATION_UPRIGHT);
    const QByteArray bytes = retrReadBytes(photo);
    KyTest::MessageCapture messages;

    // JPEG holds at most 65500 pixels a side; a null picture holds none.
    KyFotoRetriever retriever = KyFoto(QFileInfo(photo)).createRetriever();
    retriever.storeDrawable(KyDrawable(retrPlain(QSize(70000, 1), qRgb(0, 0, 220))));
    EXPECT_EQ(retrReadBytes(photo), bytes);
    retriever.storeDrawable(KyDrawable());
    EXPECT_EQ(retrReadBytes(photo), bytes);
    EXPECT_EQ(messages.warnings().count(QStringLiteral("could not save image to QBuffer")), 2);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({QStringLiteral("keep.jpg")}));
}

struct RetrRefusalRow {
    const char *name;
    const char *fileName;
    bool metaData;
    const char *warning;
};

class KyFotoRetrieverRefusal : public KyFotoRetrieverStoreTest, public ::testing::WithParamInterface<RetrRefusalRow>
{
};

TEST_P(KyFotoRetrieverRefusal, LogsWhyAndLeavesTheFileAsItWas)
{
    const QString target = path(QString::fromLatin1(GetParam().fileName));
    const QByteArray bytes("neither picture nor film, and must stay so");
    ASSERT_TRUE(retrWriteBytes(target, bytes));
    const QString source = path(QStringLiteral("source.jpg"));
    retrMakeJpeg(source, QSize(8, 6), qRgb(220, 0, 0), IMAGE_ORIENTATION_UPRIGHT);
    KyTest::MessageCapture messages;

    KyFotoRetriever retriever = KyFoto(QFileInfo(target)).createRetriever();
    if (GetParam().metaData)
        retriever.storeMetaData(KyFotoMetaData(KyNativeMetaDataExiv2(QFileInfo(source))));
    else
        retriever.storeDrawable(KyDrawable(retrPlain(QSize(8, 6), qRgb(0, 0, 220))));

    EXPECT_EQ(retrReadBytes(target), bytes);
    EXPECT_TRUE(messages.warnings().contains(QString::fromUtf8(GetParam().warning))) << messages.warnings().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KyFotoRetrieverRefusal,
    ::testing::Values(
        RetrRefusalRow{"pictureIntoVideo", "clip.mp4", false,
                       "kann nicht in die Datei schreiben? Vielleicht handelt es sich um ein Video?"},
        RetrRefusalRow{"metaDataIntoVideo", "clip.mp4", true,
                       "kann nicht in diese Datei schreiben. Mglicherweise liegt ein Video vor?"},
        RetrRefusalRow{"metaDataIntoFormatWithout", "plain.bmp", true,
                       "kann nicht in diese Datei schreiben. Mglicherweise liegt ein Video vor?"}),
    [](const ::testing::TestParamInfo<RetrRefusalRow> &info) { return std::string(info.param.name); });

TEST(KyFotoRetrieverInterfaceReadOnly, RefusesBothStoresWithTheirWarnings)
{
    KyTest::MessageCapture messages;
    KyFotoRetriever retriever(new RetrReadOnlyInterface);
    retriever.storeDrawable(KyDrawable(retrPlain(QSize(4, 4), qRgb(1, 2, 3))));
    retriever.storeMetaData(KyFotoMetaData());
    EXPECT_EQ(messages.warnings(), QStringList({QStringLiteral("is read only!"), QStringLiteral(" is read only!")}));
}

// ---------------------------------------------------------------------------
// Data of local files

TEST_F(KyFotoRetrieverStoreTest, FileGivesTheStoredBytesOrAnUprightConversion)
{
    const QString photo = path(QStringLiteral("turned.jpg"));
    retrMakeJpeg(photo, QSize(40, 30), qRgb(220, 0, 0), IMAGE_ORIENTATION_TURNED_90);
    const QByteArray stored = retrReadBytes(photo);
    const std::unique_ptr<KyFotoRetrieverData> data(KyFoto(QFileInfo(photo)).createRetriever().retrieve(QSize()));
    EXPECT_EQ(data->foto(), KyFoto(QFileInfo(photo)));

    EXPECT_EQ(data->file(KyMediaFormat(MEDIA_FORMAT_JPEG)), stored);

    // Another format and a recoding: the pixels turned upright, the turn
    // dropped, the date kept.
    const QByteArray png = data->file(KyMediaFormat(MEDIA_FORMAT_PNG));
    const QByteArray recoded = data->recodedFile(KyMediaFormat(MEDIA_FORMAT_JPEG));
    EXPECT_NE(recoded, stored);
    for (const auto &converted : {std::make_pair(QStringLiteral("converted.png"), png),
                                  std::make_pair(QStringLiteral("converted.jpg"), recoded)}) {
        SCOPED_TRACE(converted.first.toStdString());
        const QImage pixels = retrStoredPixels(converted.second);
        ASSERT_EQ(pixels.size(), QSize(30, 40));
        EXPECT_TRUE(retrNearColour(pixels.pixel(15, 20), qRgb(220, 0, 0)));
        const KyMetaData metaData(QFileInfo(path(converted.first)), converted.second);
        EXPECT_NE(metaData.imageOrientation(), IMAGE_ORIENTATION_TURNED_90);
        EXPECT_EQ(metaData.pictureTaken(), retrTaken());
    }

    KyTest::MessageCapture messages;
    EXPECT_TRUE(data->file(KyMediaFormat(MEDIA_FORMAT_UNKNOWN)).isEmpty());
    EXPECT_TRUE(messages.warnings().contains(QStringLiteral("theImageFileFormat is not supported")));
}

TEST_F(KyFotoRetrieverStoreTest, CachingOptionDecidesWhetherTheExifThumbnailServes)
{
    const QString photo = path(QStringLiteral("thumbed.jpg"));
    retrMakeJpeg(photo, QSize(400, 300), qRgb(220, 0, 0), IMAGE_ORIENTATION_UPRIGHT, qRgb(0, 0, 220));
    const std::unique_ptr<KyFotoRetrieverData> data(KyFoto(QFileInfo(photo)).createRetriever().retrieve(QSize()));
    EXPECT_EQ(data->cachingOption(), KyCachingOption(CACHING_OPTION_COMMON));

    // Above the size at which the loader prefers the thumbnail on its own.
    const KyDrawable full = data->drawable(QSize(200, 150)).drawable();
    ASSERT_FALSE(full.isNull());
    EXPECT_TRUE(retrNearColour(full.image().pixel(100, 75), qRgb(220, 0, 0)));

    data->setCachingOption(KyCachingOption(CACHING_OPTION_COMMON | KyFotoRetrieverData::CachingOptionExifThumbnail));
    const KyDrawable thumbnail = data->drawable(QSize(200, 150)).drawable();
    ASSERT_FALSE(thumbnail.isNull());
    EXPECT_TRUE(retrNearColour(thumbnail.image().pixel(thumbnail.width() / 2, thumbnail.height() / 2), qRgb(0, 0, 220)));
}

struct RetrBrokenRow {
    const char *name;
    std::function<QByteArray()> bytes; // null: no file at all
    KyFotoHealth health;
};

class KyFotoRetrieverBrokenFile : public KyFotoRetrieverStoreTest, public ::testing::WithParamInterface<RetrBrokenRow>
{
};

TEST_P(KyFotoRetrieverBrokenFile, GivesEmptyResultsAndNoBrokenFile)
{
    const QString photo = path(QStringLiteral("broken.jpg"));
    if (GetParam().bytes)
        ASSERT_TRUE(retrWriteBytes(photo, GetParam().bytes()));
    KyFotoRetriever retriever = KyFoto(QFileInfo(photo)).createRetriever();
    const std::unique_ptr<KyFotoRetrieverData> data(retriever.retrieve(QSize(100, 100)));

    const KyFetchDrawableResult result = data->drawable(QSize(100, 100));
    EXPECT_TRUE(result.drawable().isNull());
    EXPECT_EQ(result.health(), GetParam().health);
    EXPECT_TRUE(data->file(KyMediaFormat(MEDIA_FORMAT_PNG)).isEmpty());
    EXPECT_TRUE(data->recodedFile(KyMediaFormat(MEDIA_FORMAT_JPEG)).isEmpty());
    const std::unique_ptr<KyFotoRetrieverMetaData> metaData(retriever.retrieveMetaData());
    metaData->metaData();
    EXPECT_EQ(QFileInfo::exists(photo), bool(GetParam().bytes));
}

QByteArray retrTruncatedJpeg()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    retrPlain(QSize(64, 48), qRgb(10, 20, 30)).save(&buffer, "JPEG");
    return bytes.left(200);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KyFotoRetrieverBrokenFile,
    ::testing::Values(RetrBrokenRow{"missing", nullptr, FOTO_HEALTH_MISSING},
                      RetrBrokenRow{"empty", [] { return QByteArray(""); }, FOTO_HEALTH_BROKEN},
                      RetrBrokenRow{"noise", [] { return QByteArray(4096, '\x5a'); }, FOTO_HEALTH_BROKEN},
                      RetrBrokenRow{"truncated", retrTruncatedJpeg, FOTO_HEALTH_BROKEN}),
    [](const ::testing::TestParamInfo<RetrBrokenRow> &info) { return std::string(info.param.name); });

TEST_F(KyFotoRetrieverStoreTest, MetaDataOfALocalFileIsReadOncePerObject)
{
    const QString photo = path(QStringLiteral("dated.jpg"));
    retrMakeJpeg(photo, QSize(40, 30), qRgb(220, 0, 0), IMAGE_ORIENTATION_UPRIGHT);
    const std::unique_ptr<KyFotoRetrieverMetaData> retrieved(KyFoto(QFileInfo(photo)).createRetriever().retrieveMetaData());
    const KyFotoMetaData first = retrieved->metaData();
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(first.pictureTaken(PICTURE_TAKEN_OPTION_META_DATA_ONLY), retrTaken());
    EXPECT_EQ(first.adobeRating(), 4);
    // The kept value, not a new read.
    EXPECT_EQ(retrieved->metaData(), first);
}

// ---------------------------------------------------------------------------
// Photos of online stores

class KyFotoRetrieverExternalTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    KyFoto foto(const QString &remoteId) const { return KyFoto(KyFotoKeyExternalService(&m_store, retrExternalId(remoteId))); }

    QTemporaryDir m_dir;
    RetrTestStore m_store{m_dir.path()};
};

TEST_F(KyFotoRetrieverExternalTest, DownloadsEachRequestedSizeOncePerDataObject)
{
    KyFotoRetriever retriever = foto(QStringLiteral("p1")).createRetriever();
    const std::unique_ptr<KyFotoRetrieverData> data(retriever.retrieve(QSize()));
    EXPECT_EQ(data->foto(), foto(QStringLiteral("p1")));

    const KyFetchDrawableResult small = data->drawable(QSize(32, 24));
    EXPECT_EQ(small.health(), FOTO_HEALTH_HEALTHY);
    EXPECT_EQ(small.drawable().size(), QSize(32, 24));
    data->drawable(QSize(32, 24));
    EXPECT_EQ(m_store.downloads, QList<QSize>({QSize(32, 24)}));
    data->drawable(QSize(16, 12));
    EXPECT_EQ(m_store.downloads, QList<QSize>({QSize(32, 24), QSize(16, 12)}));

    // The store's own format is the full rendition as downloaded.
    const QByteArray jpeg = data->file(KyMediaFormat(MEDIA_FORMAT_JPEG));
    ASSERT_EQ(m_store.downloads.size(), 3);
    EXPECT_FALSE(m_store.downloads.last().isValid());
    EXPECT_EQ(jpeg, retrReadBytes(QDir(m_dir.path()).filePath(QStringLiteral("rendition-3.jpg"))));
    const QImage png = retrStoredPixels(data->file(KyMediaFormat(MEDIA_FORMAT_PNG)));
    EXPECT_EQ(png.size(), QSize(64, 48));
}

TEST_F(KyFotoRetrieverExternalTest, FailedDownloadIsTemporarilyUnavailableAndGivesNoBytes)
{
    m_store.failing = true;
    const std::unique_ptr<KyFotoRetrieverData> data(foto(QStringLiteral("p1")).createRetriever().retrieve(QSize()));
    const KyFetchDrawableResult result = data->drawable(QSize(32, 24));
    EXPECT_TRUE(result.drawable().isNull());
    EXPECT_EQ(result.health(), FOTO_HEALTH_TEMPORARILY_UNAVAILABLE);
    EXPECT_TRUE(data->file(KyMediaFormat(MEDIA_FORMAT_JPEG)).isEmpty());
    EXPECT_TRUE(data->file(KyMediaFormat(MEDIA_FORMAT_PNG)).isEmpty());
    // A failure is not remembered: the next request asks again.
    m_store.failing = false;
    EXPECT_EQ(data->drawable(QSize(32, 24)).health(), FOTO_HEALTH_HEALTHY);
}

TEST_F(KyFotoRetrieverExternalTest, StoresGoToTheStoreOfThePhoto)
{
    KyFotoRetriever retriever = foto(QStringLiteral("p7")).createRetriever();
    retriever.storeDrawable(KyDrawable(retrPlain(QSize(5, 4), qRgb(1, 2, 3))));
    KyFotoMetaData rated;
    rated.setAdobeRating(3);
    retriever.storeMetaData(rated);
    EXPECT_EQ(m_store.written, QStringList({QStringLiteral("p7 picture 5"), QStringLiteral("p7 rating 3")}));
}

} // namespace
