#include "KyBitmapDecoder.h"
#include "KyBitmapDecoderRegistry.h"
#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>

#include <atomic>
#include <thread>
#include <vector>

namespace {

KyBitmapDecoderRegistry &registry()
{
    return *KyBitmapDecoderRegistry::instance();
}

QString primaryDecoderName(KyMediaFormatEnum format)
{
    const KyBitmapDecoder *decoder = registry().primaryDecoder(KyMediaFormat(format));
    return decoder ? decoder->name() : QString();
}

TEST(KyBitmapDecoderRegistryTest, primaryBackendsFollowThePrecedence)
{
    EXPECT_EQ(primaryDecoderName(MEDIA_FORMAT_PNG), QStringLiteral("Qt"));
    EXPECT_EQ(primaryDecoderName(MEDIA_FORMAT_JPEG), QStringLiteral("Qt"));
    EXPECT_EQ(primaryDecoderName(MEDIA_FORMAT_BMP), QStringLiteral("Qt"));
    EXPECT_EQ(primaryDecoderName(MEDIA_FORMAT_SVG), QStringLiteral("SVG"));
    ASSERT_NE(registry().primaryEncoder(KyMediaFormat(MEDIA_FORMAT_BMP)), nullptr);
    EXPECT_EQ(registry().primaryEncoder(KyMediaFormat(MEDIA_FORMAT_BMP))->name(), QStringLiteral("Qt"));
    EXPECT_EQ(registry().primaryEncoder(KyMediaFormat(MEDIA_FORMAT_SVG))->name(), QStringLiteral("SVG"));
    EXPECT_EQ(registry().decoders(KyMediaFormat(MEDIA_FORMAT_SVG)).size(), 1);
    // HEIC has one decoding path: Qt's plug-in is left out.
    EXPECT_EQ(primaryDecoderName(MEDIA_FORMAT_HEIC), QStringLiteral("WindowsImagingComponentAPI"));
    EXPECT_EQ(registry().decoders(KyMediaFormat(MEDIA_FORMAT_HEIC)).size(), 1);
    EXPECT_EQ(primaryDecoderName(MEDIA_FORMAT_ISOURCE_EXTRA), QStringLiteral("ISource5"));
}

QStringList decoderNames(KyMediaFormatEnum format)
{
    QStringList names;
    for (const KyBitmapDecoder *decoder : registry().decoders(KyMediaFormat(format)))
        names.append(decoder->name());
    return names;
}

TEST(KyBitmapDecoderRegistryTest, bmpAndTiffFallBackFromQtToTheImagingLibrary)
{
    const QStringList fallback{QStringLiteral("Qt"), QStringLiteral("ISource5")};
    EXPECT_EQ(decoderNames(MEDIA_FORMAT_BMP), fallback);
    EXPECT_EQ(decoderNames(MEDIA_FORMAT_TIFF), fallback);
    // Only Qt and SVG write.
    ASSERT_EQ(registry().encoders(KyMediaFormat(MEDIA_FORMAT_TIFF)).size(), 1);
    EXPECT_EQ(registry().encoders(KyMediaFormat(MEDIA_FORMAT_TIFF)).first()->name(), QStringLiteral("Qt"));
}

TEST(KyBitmapDecoderRegistryTest, formatsWithoutABackendWarnAndStayUnlisted)
{
    KyTest::MessageCapture messages;
    EXPECT_EQ(registry().primaryEncoder(KyMediaFormat(MEDIA_FORMAT_HEIC)), nullptr);
    EXPECT_TRUE(messages.warnings().contains(QStringLiteral("Kein BitmapEncoder für Format heic")))
        << messages.warnings().join(QLatin1Char('|')).toStdString();
    messages.clear();
    EXPECT_EQ(registry().primaryDecoder(KyMediaFormat(MEDIA_FORMAT_UNKNOWN)), nullptr);
    EXPECT_TRUE(messages.warnings().contains(QStringLiteral("Kein BitmapDecoder für Format")));

    EXPECT_TRUE(registry().decoders(KyMediaFormat(MEDIA_FORMAT_MP4)).isEmpty());
    EXPECT_FALSE(registry().readableImageFileFormats().contains(KyMediaFormat(MEDIA_FORMAT_MP4)));
    EXPECT_FALSE(registry().readableImageFileFormats().contains(KyMediaFormat(MEDIA_FORMAT_UNKNOWN)));
    EXPECT_FALSE(registry().writableImageFileFormats().contains(KyMediaFormat(MEDIA_FORMAT_UNKNOWN)));
}

TEST(KyBitmapDecoderRegistryTest, formatListsHoldEachFormatOnceInAscendingOrder)
{
    for (const KyMediaFormatList &formats :
         {registry().readableImageFileFormats(), registry().writableImageFileFormats()}) {
        ASSERT_FALSE(formats.isEmpty());
        for (int i = 1; i < formats.size(); ++i)
            EXPECT_TRUE(formats.at(i - 1) < formats.at(i)) << formats.at(i).encode().toStdString();
    }
    const KyMediaFormatList readable = registry().readableImageFileFormats();
    EXPECT_LT(readable.indexOf(KyMediaFormat(MEDIA_FORMAT_BMP)), readable.indexOf(KyMediaFormat(MEDIA_FORMAT_GIF)));
    EXPECT_LT(readable.indexOf(KyMediaFormat(MEDIA_FORMAT_GIF)), readable.indexOf(KyMediaFormat(MEDIA_FORMAT_JPEG)));
    // Read by two backends, listed once.
    EXPECT_EQ(readable.count(KyMediaFormat(MEDIA_FORMAT_BMP)), 1);
    EXPECT_EQ(readable.count(KyMediaFormat(MEDIA_FORMAT_TIFF)), 1);
    EXPECT_TRUE(readable.contains(KyMediaFormat(MEDIA_FORMAT_HEIC)));
    EXPECT_TRUE(readable.contains(KyMediaFormat(MEDIA_FORMAT_SVG)));
    EXPECT_TRUE(registry().writableImageFileFormats().contains(KyMediaFormat(MEDIA_FORMAT_SVG)));
}

// Every thread decodes through the same shared backends.
TEST(KyBitmapDecoderRegistryStressTest, backendsDecodeFromManyThreadsAtOnce)
{
    QImage picture(240, 160, QImage::Format_RGB32);
    picture.fill(qRgb(30, 60, 90));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, "jpeg").write(picture));
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"90\" height=\"60\">"
                           "<circle cx=\"45\" cy=\"30\" r=\"20\" fill=\"red\"/></svg>";
    KyBitmapDecoder *qt = registry().primaryDecoder(KyMediaFormat(MEDIA_FORMAT_JPEG));
    KyBitmapDecoder *vector = registry().primaryDecoder(KyMediaFormat(MEDIA_FORMAT_SVG));
    ASSERT_TRUE(qt && vector);
    const QImage expectedVector = vector->decode(svg, "svg", QSize(45, 45), KyMediaDescriptor());

    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                const QSize requested = (t + i) % 2 ? QSize(60, 60) : QSize(120, 120);
                if (qt->decode(jpeg, "jpg", requested, KyMediaDescriptor()).width() != requested.width())
                    ++failures;
                if (vector->decode(svg, "svg", QSize(45, 45), KyMediaDescriptor()) != expectedVector)
                    ++failures;
                if (vector->size(svg, "svg") != QSize(90, 60))
                    ++failures;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
}

} // namespace
