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
#include "KyTestPhotos.h"
#include "KyTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <vector>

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

// An upright photo of one colour whose Exif thumbnail has another, so that a
// test sees which of the two was decoded.
void retrJpegWithOtherThumbnail(const QString &path, const QSize &size, QRgb colour, QRgb thumbnailColour)
{
    ASSERT_TRUE(retrPlain(size, colour).save(path, "JPEG", 95)) << path.toStdString();
    KyMetaData metaData{QFileInfo(path)};
    metaData.setThumbnail(retrPlain(size.scaled(160, 160, Qt::KeepAspectRatio), thumbnailColour));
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
        : record(QStringLiteral("beach.jpg"), QStringLiteral("beach.jpg"))
        , m_folder(folder)
    {
        record.setFileFormat(KyMediaFormat(MEDIA_FORMAT_JPEG));
    }
    KyExternalFoto findExternalFoto(const KyExternalId &) const override { return record; }
    KyFotoMetaData externalMetaData(const KyExternalId &) const override { return serviceMetaData; }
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

    KyExternalFoto record;
    KyFotoMetaData serviceMetaData;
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
    // Stored 64 x 48 and shown turned: 48 x 64.
    const KyTestPhotos::Camera camera = KyTestPhotos::fullCamera();
    ASSERT_TRUE(KyTestPhotos::writeCameraJpeg(photo, camera));
    ASSERT_EQ(KyMetaData(QFileInfo(photo)).imageOrientation(), IMAGE_ORIENTATION_TURNED_90);
    const ino_t before = retrInode(photo);

    // The new picture comes as it is shown.
    KyFoto(QFileInfo(photo)).createRetriever().storeDrawable(KyDrawable(retrPlain(QSize(48, 64), qRgb(0, 0, 220))));

    const QImage stored = retrStoredPixels(photo);
    ASSERT_EQ(stored.size(), QSize(48, 64));
    EXPECT_TRUE(retrNearColour(stored.pixel(24, 32), qRgb(0, 0, 220)));
    const KyMetaData kept{QFileInfo(photo)};
    EXPECT_EQ(kept.pictureTaken(), camera.taken);
    EXPECT_EQ(kept.adobeRating(), camera.rating);
    EXPECT_EQ(kept.read(KyMetaDataField(META_DATA_FIELD_EXIF_MODEL)), camera.model);
    EXPECT_EQ(kept.read(KyMetaDataField(META_DATA_FIELD_COPYRIGHT)), camera.copyright);
    EXPECT_NEAR(kept.geoPosition().latitude().decimalDegrees(), camera.position.latitude().decimalDegrees(), 1e-4);
    // Upright pixels with the old turn would be shown turned twice.
    EXPECT_EQ(kept.imageOrientation(), IMAGE_ORIENTATION_UPRIGHT);
    const std::unique_ptr<KyFotoRetrieverData> shown(KyFoto(QFileInfo(photo)).createRetriever().retrieve(QSize()));
    EXPECT_EQ(shown->drawable(QSize()).drawable().size(), QSize(48, 64));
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
    ASSERT_TRUE(KyTestPhotos::writeCameraJpeg(photo));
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

TEST_F(KyFotoRetrieverStoreTest, PhotoWhoseFileIsGoneIsWrittenAnew)
{
    const QString photo = path(QStringLiteral("gone.png"));
    KyFoto(QFileInfo(photo)).createRetriever().storeDrawable(KyDrawable(retrPlain(QSize(6, 4), qRgb(0, 0, 220))));
    const QImage stored = retrStoredPixels(photo);
    ASSERT_EQ(stored.size(), QSize(6, 4));
    EXPECT_EQ(stored.pixel(3, 2), qRgb(0, 0, 220));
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
    ASSERT_TRUE(KyTestPhotos::writeCameraJpeg(source));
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
    const KyTestPhotos::Camera camera = KyTestPhotos::fullCamera();
    ASSERT_TRUE(KyTestPhotos::writeCameraJpeg(photo, camera));
    const QByteArray stored = retrReadBytes(photo);
    const std::unique_ptr<KyFotoRetrieverData> data(KyFoto(QFileInfo(photo)).createRetriever().retrieve(QSize()));
    EXPECT_EQ(data->foto(), KyFoto(QFileInfo(photo)));

    EXPECT_EQ(data->file(KyMediaFormat(MEDIA_FORMAT_JPEG)), stored);

    // Another format and a recoding: the pixels turned upright (the stored
    // bottom-left quadrant, blue, comes to the top left), the turn dropped,
    // the rest of the metadata kept.
    const QByteArray png = data->file(KyMediaFormat(MEDIA_FORMAT_PNG));
    const QByteArray recoded = data->recodedFile(KyMediaFormat(MEDIA_FORMAT_JPEG));
    EXPECT_NE(recoded, stored);
    for (const auto &converted : {std::make_pair(QStringLiteral("converted.png"), png),
                                  std::make_pair(QStringLiteral("converted.jpg"), recoded)}) {
        SCOPED_TRACE(converted.first.toStdString());
        const QImage pixels = retrStoredPixels(converted.second);
        ASSERT_EQ(pixels.size(), QSize(48, 64));
        EXPECT_TRUE(retrNearColour(pixels.pixel(12, 16), qRgb(0, 0, 255)));
        EXPECT_TRUE(retrNearColour(pixels.pixel(36, 16), qRgb(255, 0, 0)));
        const KyMetaData metaData(QFileInfo(path(converted.first)), converted.second);
        EXPECT_NE(metaData.imageOrientation(), IMAGE_ORIENTATION_TURNED_90);
        EXPECT_EQ(metaData.pictureTaken(), camera.taken);
        EXPECT_EQ(metaData.adobeRating(), camera.rating);
    }

    KyTest::MessageCapture messages;
    EXPECT_TRUE(data->file(KyMediaFormat(MEDIA_FORMAT_UNKNOWN)).isEmpty());
    EXPECT_TRUE(messages.warnings().contains(QStringLiteral("theImageFileFormat is not supported")));
}

TEST_F(KyFotoRetrieverStoreTest, CachingOptionDecidesWhetherTheExifThumbnailServes)
{
    const QString photo = path(QStringLiteral("thumbed.jpg"));
    retrJpegWithOtherThumbnail(photo, QSize(400, 300), qRgb(220, 0, 0), qRgb(0, 0, 220));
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
    EXPECT_FALSE(metaData->metaData().preferredSize().isValid());
    EXPECT_EQ(QFileInfo::exists(photo), bool(GetParam().bytes));
}

// Cut inside its metadata, before any picture data.
QByteArray retrTruncatedJpeg()
{
    return KyTestPhotos::cameraJpegBytes().left(200);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KyFotoRetrieverBrokenFile,
    ::testing::Values(RetrBrokenRow{"missing", nullptr, FOTO_HEALTH_MISSING},
                      RetrBrokenRow{"empty", [] { return QByteArray(""); }, FOTO_HEALTH_BROKEN},
                      RetrBrokenRow{"noise", [] { return QByteArray(4096, '\x5a'); }, FOTO_HEALTH_BROKEN},
                      RetrBrokenRow{"truncated", retrTruncatedJpeg, FOTO_HEALTH_BROKEN}),
    [](const ::testing::TestParamInfo<RetrBrokenRow> &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Metadata of local files

struct RetrMetaDataRow {
    const char *name;
    // Makes the file in the folder and gives its path.
    std::function<QString(const QDir &)> make;
    QSize preferredSize;
    QDateTime taken;
    int rating;
    QString model;
};

class KyFotoRetrieverMetaDataOfFiles : public KyFotoRetrieverStoreTest,
                                       public ::testing::WithParamInterface<RetrMetaDataRow>
{
};

TEST_P(KyFotoRetrieverMetaDataOfFiles, ReadsEachFormatThroughItsReader)
{
    const QString file = GetParam().make(QDir(m_dir.path()));
    ASSERT_FALSE(file.isEmpty());
    const std::unique_ptr<KyFotoRetrieverMetaData> retrieved(KyFoto(QFileInfo(file)).createRetriever().retrieveMetaData());
    const KyFotoMetaData value = retrieved->metaData();
    EXPECT_TRUE(value.isValid());
    EXPECT_EQ(value.preferredSize(), GetParam().preferredSize);
    EXPECT_EQ(value.pictureTaken(PICTURE_TAKEN_OPTION_META_DATA_ONLY), GetParam().taken);
    EXPECT_EQ(value.adobeRating(), GetParam().rating);
    EXPECT_EQ(value.cameraModel(), GetParam().model);
    // Asked again, the object answers the value it keeps.
    EXPECT_TRUE(retrieved->metaData().isSharedWith(value));
}

QString retrCameraFile(const QDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("camera.jpg"));
    return KyTestPhotos::writeCameraJpeg(path) ? path : QString();
}

QString retrTiffFile(const QDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("scan.tif"));
    return KyTestPhotos::quadrants(QSize(50, 20)).save(path, "TIFF") ? path : QString();
}

// HEIC is read through the imaging-component queries, whose rating is the
// platform's number (75 for four stars).
QString retrHeicFile(const QDir &folder)
{
    const QString png = folder.filePath(QStringLiteral("source.png"));
    const QString path = folder.filePath(QStringLiteral("phone.heic"));
    if (!KyTestPhotos::quadrants(QSize(64, 48)).save(png, "PNG")
        || !KyTest::runTool(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("60"), QStringLiteral("-o"), path, png})
        || !KyTest::runTool(QStringLiteral("exiftool"),
                            {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                             QStringLiteral("-ExifIFD:DateTimeOriginal=2022:03:14 09:26:53"),
                             QStringLiteral("-XMP-xmp:Rating=4"), QStringLiteral("-Model=K 100"), path}))
        return QString();
    return path;
}

QString retrVideoFile(const QDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("clip.mov"));
    return QFile::copy(KyTest::dataFile(QStringLiteral("videos/anamorphic.mov")), path) ? path : QString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KyFotoRetrieverMetaDataOfFiles,
    ::testing::Values(
        RetrMetaDataRow{"cameraJpegThroughExiv2", retrCameraFile, QSize(48, 64), KyTestPhotos::fullCamera().taken,
                        KyTestPhotos::fullCamera().rating, KyTestPhotos::fullCamera().model},
        RetrMetaDataRow{"tiffSizedByTheImageLoader", retrTiffFile, QSize(50, 20), QDateTime(), 0, QString()},
        RetrMetaDataRow{"heicThroughTheImagingQueries", retrHeicFile, QSize(64, 48),
                        QDateTime(QDate(2022, 3, 14), QTime(9, 26, 53)), 4, QStringLiteral("K 100")},
        RetrMetaDataRow{"videoThroughTheVideoDecoders", retrVideoFile, QSize(91, 48),
                        QDateTime(QDate(2019, 7, 14), QTime(12, 34, 56)), 0, QStringLiteral("Test Camera 7")}),
    [](const ::testing::TestParamInfo<RetrMetaDataRow> &info) { return std::string(info.param.name); });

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

TEST_F(KyFotoRetrieverExternalTest, ServiceMetaDataHasItsGapsFilledFromTheStoresRecord)
{
    const QDateTime serviceDate(QDate(2020, 1, 2), QTime(3, 4, 5));
    m_store.serviceMetaData.setPreferredSize(QSize(640, 480));
    m_store.serviceMetaData.setPictureTaken(serviceDate);
    m_store.serviceMetaData.setCameraModel(QStringLiteral("Wolkenkamera"));
    m_store.record.setAdobeRating(3);
    m_store.record.setGeoPosition(KyGeoPosition(50.5, 7.25));

    const std::unique_ptr<KyFotoRetrieverMetaData> retrieved(foto(QStringLiteral("p1")).createRetriever().retrieveMetaData());
    const KyFotoMetaData value = retrieved->metaData();
    EXPECT_EQ(value.cameraModel(), QStringLiteral("Wolkenkamera"));
    EXPECT_EQ(value.preferredSize(), QSize(640, 480));
    // A record without a date or a size does not blank the service's.
    EXPECT_EQ(value.pictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), serviceDate);
    // The service gave no rating and no position: the record's count.
    EXPECT_EQ(value.adobeRating(), 3);
    EXPECT_DOUBLE_EQ(value.geoPosition().latitude().decimalDegrees(), 50.5);
    EXPECT_TRUE(m_store.downloads.isEmpty());

    // The record's date and size win where it has them.
    const QDateTime recordDate(QDate(2020, 5, 6), QTime(7, 8, 9));
    m_store.record.setPictureTaken(recordDate);
    m_store.record.setSize(QSize(320, 240));
    const std::unique_ptr<KyFotoRetrieverMetaData> again(foto(QStringLiteral("p1")).createRetriever().retrieveMetaData());
    EXPECT_EQ(again->metaData().pictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), recordDate);
    EXPECT_EQ(again->metaData().preferredSize(), QSize(320, 240));
}

TEST_F(KyFotoRetrieverExternalTest, WithoutServiceMetaDataTheRecordAndTheFullRenditionTell)
{
    const QDateTime recordDate(QDate(2018, 8, 9), QTime(10, 11, 12));
    m_store.record.setPictureTaken(recordDate);
    m_store.record.setAdobeRating(5);

    // Nothing names the size: the full rendition is downloaded for it, and
    // a failed download leaves it unknown, to be asked again.
    m_store.failing = true;
    const std::unique_ptr<KyFotoRetrieverMetaData> retrieved(foto(QStringLiteral("p1")).createRetriever().retrieveMetaData());
    EXPECT_FALSE(retrieved->metaData().preferredSize().isValid());
    m_store.failing = false;
    const KyFotoMetaData value = retrieved->metaData();
    EXPECT_EQ(value.preferredSize(), QSize(64, 48));
    EXPECT_EQ(m_store.downloads, QList<QSize>({QSize(), QSize()}));
    EXPECT_EQ(value.pictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), recordDate);
    EXPECT_EQ(value.adobeRating(), 5);
    // Known now: no further download.
    retrieved->metaData();
    EXPECT_EQ(m_store.downloads.size(), 2);
}

// Threads share one retriever value and one small cache: they look photos
// up, retrieve their data and metadata through their own copies, and
// invalidate and clear while the cache evicts. Bounded by its rounds.
TEST(KyFotoRetrieverStress, ThreadsRetrieveThroughSharedCopiesWhileTheCacheEvicts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<KyFoto> fotos;
    for (int i = 0; i < 24; ++i) {
        const QString path = dir.filePath(QStringLiteral("photo-%1.jpg").arg(i));
        // Every third photo is missing.
        if (i % 3 != 0)
            ASSERT_TRUE(KyTestPhotos::writeBareJpeg(path, QSize(32, 24)));
        fotos.append(KyFoto(QFileInfo(path)));
    }
    KyFotoRetrieverCache cache;
    cache.setMaximumCacheSize(8);
    const KyFotoRetriever shared = fotos.at(1).createRetriever();
    std::atomic<int> wrong{0};

    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 60; ++round) {
                const int index = (t * 7 + round * 5) % fotos.size();
                KyFotoRetriever own = shared;
                const std::unique_ptr<KyFotoRetrieverData> sharedData(own.retrieve(QSize()));
                if (sharedData->foto() != fotos.at(1))
                    ++wrong;
                KyFotoRetriever looked = cache.retriever(fotos.at(index));
                const std::unique_ptr<KyFotoRetrieverData> data(looked.retrieve(QSize(16, 12)));
                const KyFetchDrawableResult result = data->drawable(QSize(16, 12));
                const bool exists = index % 3 != 0;
                if (exists != (result.health() == FOTO_HEALTH_HEALTHY) || exists == result.drawable().isNull())
                    ++wrong;
                if (round % 4 == 0) {
                    const std::unique_ptr<KyFotoRetrieverMetaData> metaData(looked.retrieveMetaData());
                    if (exists && metaData->metaData().preferredSize() != QSize(32, 24))
                        ++wrong;
                }
                if (t == 0 && round % 10 == 0)
                    cache.clearCache();
                else if (round % 3 == 0)
                    cache.invalidate(fotos.at((index + 1) % fotos.size()));
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_LE(cache.currentCacheSize(), 8);
}

// Exif built to break parsers: what cannot be read cannot be kept, but the
// new picture is written whole.
TEST_F(KyFotoRetrieverStoreTest, PhotoWithCorruptMetaDataTakesTheNewPictureWhole)
{
    for (const char *name : {"huge_tag_exif.jpg", "infinite_loop_exif.jpg"}) {
        SCOPED_TRACE(name);
        const QString photo = path(QString::fromLatin1(name));
        ASSERT_TRUE(QFile::copy(KyTest::dataFile(QStringLiteral("images/goexif/corrupt/") + QString::fromLatin1(name)), photo));
        ASSERT_TRUE(QFile::setPermissions(photo, QFile::permissions(photo) | QFileDevice::WriteOwner));
        KyFoto(QFileInfo(photo)).createRetriever().storeDrawable(KyDrawable(retrPlain(QSize(30, 20), qRgb(0, 0, 220))));
        const QImage stored = retrStoredPixels(photo);
        ASSERT_EQ(stored.size(), QSize(30, 20));
        EXPECT_TRUE(retrNearColour(stored.pixel(15, 10), qRgb(0, 0, 220)));
    }
}

} // namespace
