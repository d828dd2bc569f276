#include "KyFotoChangeDispatcher.h"
#include "KyTestSupport.h"
#include "KyVideoListModel.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

KyVideo videoOf(const char *name)
{
    return KyVideo::create(KyFoto(QFileInfo(KyTest::dataFile(QStringLiteral("videos/") + name))), true);
}

TEST(KyVideoListModel, RowsAreTheFramesOfTheVideoAndFollowANewVideo)
{
    KyVideoListModel model;
    EXPECT_EQ(model.rowCount(), 0);
    const KyVideo pal = videoOf("counter-25fps.mp4");
    const KyVideo ntsc = videoOf("counter-ntsc.mp4");
    ASSERT_GT(pal.numFrames(), 5);
    ASSERT_NE(pal.numFrames(), ntsc.numFrames());

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setVideo(pal);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), pal.numFrames());
    const KyFoto third = model.foto(3);
    EXPECT_EQ(third, pal.frame(KyVideoFrameIndex(3)));
    EXPECT_EQ(model.modelIndex(third).row(), 3);
    EXPECT_EQ(model.data(model.index(3, 0), KyFotoListModelAbstract::FotoRole).value<KyFoto>(), third);
    EXPECT_EQ(model.data(model.index(3, 0), Qt::ToolTipRole).toString(), third.description());
    EXPECT_FALSE(model.modelIndex(pal.foto()).isValid()) << "the video itself is no frame";
    EXPECT_EQ(model.fotos().size(), pal.numFrames());

    model.setVideo(ntsc);
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(model.rowCount(), ntsc.numFrames());
    EXPECT_EQ(model.foto(3), ntsc.frame(KyVideoFrameIndex(3)));

    QSignalSpy counts(&model, &KyFotoListModelAbstract::fotoCountChanged);
    model.signalizeFotoCountChanged();
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts.at(0).at(0).toInt(), ntsc.numFrames());
}

TEST(KyVideoListModel, SelectedRowsBeyondTheVideoAreLeftOutAndRepeatsCountOnce)
{
    KyVideoListModel model;
    const KyVideo clip = videoOf("counter-25fps.mp4");
    model.setVideo(clip);
    const int count = model.rowCount();
    // Indexes of another model may name rows this one does not have.
    KyVideoListModel longer;
    longer.setVideo(videoOf("counter-ntsc.mp4"));
    const QList<QModelIndex> chosen{model.index(2, 0), model.index(2, 0), model.index(4, 0),
                                    longer.index(count, 0), longer.index(count + 5, 0)};
    const KyFotoList fotos = model.fotos(chosen);
    EXPECT_EQ(fotos.size(), 2);
    EXPECT_TRUE(fotos.contains(clip.frame(KyVideoFrameIndex(2))));
    EXPECT_TRUE(fotos.contains(clip.frame(KyVideoFrameIndex(4))));
    EXPECT_EQ(model.sortedFotos(chosen).size(), 2);
}

TEST(KyVideoListModel, WatchedFramesRepaintAndATurnMakesThemAnew)
{
    KyVideoListModel model;
    model.setVideo(videoOf("counter-25fps.mp4"));
    KyFotoChangeDispatcher *dispatcher = KyFotoChangeDispatcher::instance();
    const KyFoto frame = model.foto(5);
    EXPECT_EQ(dispatcher->countListeners(frame), 1);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    dispatcher->dispatchNewAvailableBitmap(frame, QSize(160, 90));
    ASSERT_TRUE(changed.count() == 1 || changed.wait(2000));
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 5);

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setRotation(KyAngle(90));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rotation(), KyAngle(90));
    EXPECT_EQ(model.video().rotation(), KyAngle(90));
    // The turned views ask again; the frame is made and watched anew.
    EXPECT_EQ(dispatcher->countListeners(frame), 0);
    EXPECT_EQ(model.foto(5), frame);
    EXPECT_EQ(dispatcher->countListeners(frame), 1);
}

} // namespace
