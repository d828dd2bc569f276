#include "KyDrawable.h"
#include "KyFotoBuilder.h"
#include "KyFotoKeyVideoStrip.h"
#include "KyFotoMetaData.h"
#include "KyFotoRetriever.h"
#include "KyFotoRetrieverData.h"
#include "KyFotoRetrieverMetaData.h"
#include "KyFotoSourceAbilities.h"
#include "KyMediaFormat.h"
#include "KyTestSupport.h"
#include "KyVideo.h"
#include "KyVideoStripConfig.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

KyVideo stripKeyClip()
{
    return KyVideo::create(KyFoto(QFileInfo(KyTest::dataFile("videos/counter-25fps.mp4"))), true);
}

KyVideoStripConfig stripKeyConfig()
{
    return KyVideoStripConfig({3, 40}, KyAngle(0), true, true, QColor(10, 20, 30), "area-1");
}

TEST(KyFotoKeyVideoStrip, IdentityAndNamesComeFromVideoAndConfiguration)
{
    const KyVideo clip = stripKeyClip();
    const KyFotoKeyVideoStrip key(clip, stripKeyConfig());
    EXPECT_TRUE(key.isValid());
    EXPECT_FALSE(key.isLocalFile());
    EXPECT_EQ(key.url().scheme(), QStringLiteral("videostrip"));
    EXPECT_EQ(key.url().toString(),
              "videostrip:" + stripKeyConfig().toCsv() + "/" + clip.foto().url().toString());
    EXPECT_EQ(key.description(), QStringLiteral("counter-25fps-3,40.mp4"));
    EXPECT_EQ(key.filenameHint(), QStringLiteral("counter-25fps-3,40"));
    EXPECT_EQ(int(key.abilities().value()), 0x1A);
    EXPECT_EQ(key.mediaFormat(), KyMediaFormat(MEDIA_FORMAT_PNG));
    EXPECT_EQ(key.hash(), stripKeyConfig().hash() ^ (clip.foto().hash() - 1));
    EXPECT_TRUE(key.resources().contains(key.url().toString()));
    EXPECT_TRUE(key.resources().contains(clip.fileInfo().absoluteFilePath()));

    // Another area gives another strip photo with the same hash.
    KyVideoStripConfig otherArea = stripKeyConfig();
    otherArea.setRefAreaID("area-2");
    const KyFotoKeyVideoStrip other(clip, otherArea);
    EXPECT_EQ(other.hash(), key.hash());
    EXPECT_FALSE(KyFoto(other) == KyFoto(key));
    EXPECT_TRUE(KyFoto(KyFotoKeyVideoStrip(key)) == KyFoto(key));

    // A strip of the null photo is no photo.
    EXPECT_FALSE(KyFotoKeyVideoStrip(KyVideo::create(KyFoto(), true), stripKeyConfig()).isValid());
}

TEST(KyFotoKeyVideoStrip, LongNameHintsAreCutInTheVideosPart)
{
    QTemporaryDir dir;
    const QString base = QString(198, QLatin1Char('v'));
    const KyVideo video = KyVideo::create(KyFoto(QFileInfo(dir.filePath(base + ".mp4"))), true);
    // "-" and the nine characters of the frame list make a suffix of ten.
    const KyVideoStripConfig config({100, 200, 3}, KyAngle(0), true, true, Qt::black, QString());
    const QString hint = KyFotoKeyVideoStrip(video, config).filenameHint();
    EXPECT_EQ(hint.size(), 198);
    EXPECT_TRUE(hint.endsWith("-etc-100,200,3")) << hint.toStdString();
    EXPECT_TRUE(hint.startsWith(base.left(184)));

    const KyVideo shortVideo = KyVideo::create(KyFoto(QFileInfo(dir.filePath("clip.mp4"))), true);
    EXPECT_EQ(KyFotoKeyVideoStrip(shortVideo, config).filenameHint(), QStringLiteral("clip-100,200,3"));
}

TEST(KyFotoKeyVideoStrip, TheBuilderReadsTheUrlBackIntoAnEqualStrip)
{
    const KyFoto strip(KyFotoKeyVideoStrip(stripKeyClip(), stripKeyConfig()));
    const KyFotoList built = KyFotoBuilder::instance()->buildFotos(strip.url());
    ASSERT_EQ(built.size(), 1);
    EXPECT_EQ(built.first(), strip);
    EXPECT_EQ(built.first().createKit().instructions().refAreaID(), QStringLiteral("area-1"));

    // A configuration without frames builds nothing.
    const KyFoto empty(KyFotoKeyVideoStrip(stripKeyClip(), KyVideoStripConfig()));
    EXPECT_TRUE(KyFotoBuilder::instance()->buildFotos(empty.url()).isEmpty());
}

TEST(KyFotoKeyVideoStrip, RetrieverPaintsTheStripAndRefusesWrites)
{
    const KyVideo clip = stripKeyClip();
    const KyFoto strip(KyFotoKeyVideoStrip(clip, stripKeyConfig()));
    KyFotoRetriever retriever = strip.createRetriever();

    // Two frames of 64 x 48, decorated.
    const QSize own(qRound(64 * 2 * 1.05), qRound(48 * 1.2));
    std::unique_ptr<KyFotoRetrieverData> data(retriever.retrieve(QSize()));
    const QImage full = data->drawable(QSize()).drawable().image();
    EXPECT_EQ(full.size(), own);
    EXPECT_EQ(full.pixelColor(1, 30), QColor(10, 20, 30)) << "the strip colour";
    const QImage small = data->drawable(QSize(67, 100)).drawable().image();
    EXPECT_EQ(small.width(), 67);
    EXPECT_LT(small.height(), 100);
    EXPECT_EQ(data->foto(), strip);
    EXPECT_FALSE(data->file(KyMediaFormat(MEDIA_FORMAT_PNG)).isEmpty());

    std::unique_ptr<KyFotoRetrieverMetaData> meta(retriever.retrieveMetaData());
    EXPECT_EQ(meta->metaData().preferredSize(), own);

    KyTest::MessageCapture messages;
    retriever.storeDrawable(KyDrawable(full));
    EXPECT_TRUE(messages.warnings().join('\n').contains("is read only!"));

    // Equal for equal strips, never equal to the video's own retriever.
    EXPECT_TRUE(retriever == KyFoto(KyFotoKeyVideoStrip(clip, stripKeyConfig())).createRetriever());
    EXPECT_FALSE(retriever == clip.foto().createRetriever());
    KyVideoStripConfig other = stripKeyConfig();
    other.setFrames({3});
    EXPECT_FALSE(retriever == KyFoto(KyFotoKeyVideoStrip(clip, other)).createRetriever());
}

} // namespace
