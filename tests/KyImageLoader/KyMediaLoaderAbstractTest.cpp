#include "KyCTimeHandler.h"
#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KyMediaLoaderAbstract.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// A loader with fixed format lists, so that the base's own helpers can be
// checked apart from any decoder.
class KyFixedListsLoader : public KyMediaLoaderAbstract
{
public:
    KyFixedListsLoader(KyMediaFormatList writable, KyMediaFormatList supported)
        : m_writable(std::move(writable)), m_supported(std::move(supported))
    {
    }
    KyMediaFormatList writableMediaFormats() const override { return m_writable; }
    KyMediaFormatList supportedMediaFormats() const override { return m_supported; }
    bool supportsMediaFormat(const KyMediaFormat &format) const override { return m_supported.contains(format); }
    KyDrawable drawable(const KyMediaDescriptor &, const QSize &size, const KyImageOption &) const override
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        return KyDrawable(image);
    }
    QSize unrotatedSize(const KyMediaDescriptor &) const override { return QSize(30, 20); }
    QDateTime recordingDate(const KyMediaDescriptor &) const override { return QDateTime(); }
    bool save(const KyMediaDescriptor &, const KyDrawable &, const KyMetaData &) const override { return false; }
    bool save(const KyMediaDescriptor &, const KyMetaData &) const override { return false; }
    bool save(const KyMediaDescriptor &, const KyDrawable &) const override { return false; }
    bool save(QBuffer *, const KyMediaFormat &, const KyDrawable &) const override { return false; }
    bool save(QBuffer *, const KyMediaFormat &, const KyDrawable &, const KyMetaData &) const override { return false; }
    void invalidateMetaData(const KyMediaDescriptor &) const override {}

private:
    KyMediaFormatList m_writable;
    KyMediaFormatList m_supported;
};

KyFixedListsLoader writersOfATypicalSystem()
{
    const KyMediaFormatList writable{MEDIA_FORMAT_BMP, MEDIA_FORMAT_ICO, MEDIA_FORMAT_JPEG, MEDIA_FORMAT_PNG,
                                     MEDIA_FORMAT_TIFF};
    KyMediaFormatList supported = writable;
    supported << MEDIA_FORMAT_GIF << MEDIA_FORMAT_CR2;
    return KyFixedListsLoader(writable, supported);
}

} // namespace

TEST(KyMediaLoaderAbstractTest, convertableFormatsKeepTransparencyAndPutTheFormatItselfFirst)
{
    const KyFixedListsLoader loader = writersOfATypicalSystem();

    // GIF is not writable: only the writers that hold at least binary alpha.
    const KyMediaFormatList gif = loader.convertableFormats(MEDIA_FORMAT_GIF);
    EXPECT_EQ(gif, (KyMediaFormatList{MEDIA_FORMAT_PNG, MEDIA_FORMAT_TIFF}));

    const KyMediaFormatList jpeg = loader.convertableFormats(MEDIA_FORMAT_JPEG);
    ASSERT_EQ(jpeg.size(), 5);
    EXPECT_EQ(jpeg.at(0), KyMediaFormat(MEDIA_FORMAT_JPEG));
    EXPECT_EQ(jpeg.at(1), KyMediaFormat(MEDIA_FORMAT_PNG));
    for (KyMediaFormatEnum other : {MEDIA_FORMAT_BMP, MEDIA_FORMAT_ICO, MEDIA_FORMAT_TIFF})
        EXPECT_TRUE(jpeg.mid(2).contains(other)) << KyMediaFormat(other).encode().toStdString();

    // Raw files are never written, yet a conversion may keep them as they are.
    const KyMediaFormatList raw = loader.convertableFormats(MEDIA_FORMAT_CR2);
    ASSERT_GE(raw.size(), 3);
    EXPECT_EQ(raw.at(0), KyMediaFormat(MEDIA_FORMAT_CR2));
    EXPECT_EQ(raw.at(1), KyMediaFormat(MEDIA_FORMAT_PNG));
    EXPECT_EQ(raw.at(2), KyMediaFormat(MEDIA_FORMAT_JPEG));

    EXPECT_EQ(loader.convertableFormats(MEDIA_FORMAT_MP4), (KyMediaFormatList{MEDIA_FORMAT_MP4}));
    EXPECT_TRUE(loader.convertableFormats(MEDIA_FORMAT_UNKNOWN).isEmpty());
}

TEST(KyMediaLoaderAbstractTest, helpersFollowTheLoadersOwnAnswers)
{
    const KyFixedListsLoader loader = writersOfATypicalSystem();
    const KyMediaDescriptor gif(QFileInfo(QStringLiteral("/nowhere/anim.GIF")));
    const KyMediaDescriptor pdf(QFileInfo(QStringLiteral("/nowhere/letter.pdf")));

    EXPECT_EQ(loader.mediaFormat(gif), KyMediaFormat(MEDIA_FORMAT_GIF));
    EXPECT_TRUE(loader.hasSupportedMediaFormat(gif));
    EXPECT_FALSE(loader.hasSupportedMediaFormat(pdf));
    EXPECT_TRUE(loader.isSupportedFormat(MEDIA_FORMAT_GIF));
    EXPECT_FALSE(loader.isSupportedWritableFormat(MEDIA_FORMAT_GIF));
    EXPECT_TRUE(loader.isSupportedWritableFormat(MEDIA_FORMAT_TIFF));

    // The base turns nothing: displayed size is the stored one, upright.
    EXPECT_EQ(loader.imageOrientation(gif), IMAGE_ORIENTATION_UPRIGHT);
    EXPECT_EQ(loader.size(gif), QSize(30, 20));

    const QImage bitmap = loader.bitmap(gif, QSize(7, 5));
    EXPECT_EQ(bitmap.size(), QSize(7, 5));
    EXPECT_EQ(bitmap.pixelColor(3, 2), QColor(Qt::red));
}

TEST(KyMediaLoaderAbstractTest, fileCreationDateIsTheEarlierOfModificationAndCreationTime)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("copied.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("photo");
    ASSERT_TRUE(file.flush());
    const QDateTime taken(QDate(2011, 6, 3), QTime(10, 0), Qt::UTC);
    ASSERT_TRUE(file.setFileTime(taken, QFileDevice::FileModificationTime));
    file.close();
    const KyFixedListsLoader loader = writersOfATypicalSystem();

    // A copy's creation time is the moment of copying, after its
    // modification time.
    const KyMediaDescriptor copied{QFileInfo(path)};
    EXPECT_EQ(loader.fileCreationDate(copied).toUTC(), taken);

    // A creation time carried over from the original is earlier and wins.
    const QDateTime original(QDate(2009, 1, 2), QTime(8, 30), Qt::UTC);
    KyCTimeHandler::instance()->writeCTime(path, original);
    EXPECT_EQ(loader.fileCreationDate(KyMediaDescriptor(QFileInfo(path))).toUTC(), original);

    // No file: both times are missing.
    const KyMediaDescriptor missing{QFileInfo(dir.filePath(QStringLiteral("missing.jpg")))};
    EXPECT_FALSE(loader.fileCreationDate(missing).isValid());
}
