#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoKeyFileInfo.h"
#include "KyFotoList.h"
#include "KyFotoMimeData.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyTestSupport.h"
#include "KyFotoSafeContainer.h"
#include "KyVideo.h"
#include "KyVideoFrameIndex.h"
#include "KyVideoFrameIndexList.h"

#include <QClipboard>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A folder with two pictures, a video and a text file that no builder takes.
class KyFotoListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QImage wide(40, 20, QImage::Format_RGB32);
        wide.fill(Qt::red);
        ASSERT_TRUE(wide.save(path("a.jpg")));
        ASSERT_TRUE(wide.scaled(20, 40).save(path("b.png")));
        ASSERT_TRUE(QFile::copy(KyTest::dataFile("videos/counter-25fps.mp4"), path("clip.mp4")));
        QFile notes(path("notes.txt"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("no photo");
    }

    QString path(const QString &name) const { return m_folder.filePath(name); }
    QUrl url(const QString &name) const { return QUrl::fromLocalFile(path(name)); }
    KyFoto foto(const QString &name) const { return KyFoto(QFileInfo(path(name))); }
    KyFoto frame(const QString &name, int index) const
    {
        return KyFoto(KyFotoKeyFileInfo(QFileInfo(path(name)), KyVideoFrameIndex(index)));
    }

    QTemporaryDir m_folder;
};

TEST_F(KyFotoListTest, ConstructorsFromFilesPathsAndUrls)
{
    // One file named twice, once through a detour in its path.
    const KyFotoList files(QList<QFileInfo>{QFileInfo(path("a.jpg")), QFileInfo(path("b.png")),
                                            QFileInfo(m_folder.path() + "/./a.jpg")});
    EXPECT_EQ(files, (KyFotoList{foto("a.jpg"), foto("b.png")}));

    const KyFotoList paths(QStringList{path("b.png"), QString(), path("b.png"), QString(), path("gone.jpg")});
    ASSERT_EQ(paths.size(), 3);
    EXPECT_EQ(paths[0], foto("b.png"));
    EXPECT_FALSE(paths[1].isValid());
    EXPECT_EQ(paths[2], foto("gone.jpg"));

    // Whatever the builders make, with no duplicate check: the folder gives
    // its pictures, a text file and a missing file give nothing.
    const KyFotoList built(QList<QUrl>{url("b.png"), url("notes.txt"), url("gone.jpg"), url("b.png")});
    EXPECT_EQ(built, (KyFotoList{foto("b.png"), foto("b.png")}));
    const KyFotoList folder(QList<QUrl>{QUrl::fromLocalFile(m_folder.path())});
    EXPECT_TRUE(folder.contains(foto("a.jpg")));
    EXPECT_TRUE(folder.contains(foto("b.png")));

    // Missing files stay when nobody asks the builders.
    const KyFotoList unchecked = KyFotoList::urlsDoNotHaveToExist({url("gone.jpg"), url("a.jpg")});
    EXPECT_EQ(unchecked, (KyFotoList{foto("gone.jpg"), foto("a.jpg")}));

    const KyFotoList single{KyFoto()};
    EXPECT_EQ(KyFotoList(KyFoto()), single);
    EXPECT_EQ(KyFotoList(KyFoto()).size(), 1);
}

struct InvalidCountCase
{
    const char *name;
    int n;
    int size;
};

class KyFotoListInvalidCountTest : public ::testing::TestWithParam<InvalidCountCase>
{
};

TEST_P(KyFotoListInvalidCountTest, MakesThatManyInvalidPhotos)
{
    const KyFotoList fotos = KyFotoList::createListWithNInvalidFotos(GetParam().n);
    EXPECT_EQ(fotos.size(), GetParam().size);
    for (const KyFoto &foto : fotos)
        EXPECT_FALSE(foto.isValid());
}

INSTANTIATE_TEST_SUITE_P(Counts, KyFotoListInvalidCountTest,
                         ::testing::Values(InvalidCountCase{"Negative", -3, 0}, InvalidCountCase{"Zero", 0, 0},
                                           InvalidCountCase{"Three", 3, 3}),
                         [](const ::testing::TestParamInfo<InvalidCountCase> &info) { return info.param.name; });

TEST_F(KyFotoListTest, SetOperationsCompareByPhotoEquality)
{
    const KyFoto a = foto("a.jpg");
    const KyFoto b = foto("b.png");
    const KyFoto c = foto("c.jpg");
    // An equal photo built apart, not sharing a's record.
    const KyFoto otherA(QFileInfo(path("a.jpg")));

    KyFotoList unique{a};
    unique.appendUnique(KyFotoList{b, otherA, c, b});
    unique.appendUnique(c);
    EXPECT_EQ(unique, (KyFotoList{a, b, c}));

    const KyFotoList twice{a, b, a, c};
    EXPECT_EQ(twice.without(KyFotoList{otherA}), (KyFotoList{b, c}));
    EXPECT_EQ(twice.without(QSet<KyFoto>{b, c}), (KyFotoList{a, a}));
    EXPECT_EQ(twice.asSet(), (QSet<KyFoto>{a, b, c}));
    EXPECT_TRUE(twice.intersects(KyFotoList{foto("x.jpg"), otherA}));
    EXPECT_FALSE(twice.intersects(KyFotoList{foto("x.jpg")}));
    EXPECT_FALSE(twice.intersects(KyFotoList()));

    KyFotoList removed = twice;
    removed.removeTheseFotos(KyFotoList{otherA, foto("x.jpg")});
    EXPECT_EQ(removed, (KyFotoList{b, a, c}));
    removed.removeTheseFotos(KyFotoList{a, a, a});
    EXPECT_EQ(removed, (KyFotoList{b, c}));

    EXPECT_EQ(twice.reverted(), (KyFotoList{c, a, b, a}));
    EXPECT_TRUE(KyFotoList().reverted().isEmpty());

    // QList's own appending still works beside the file-info form.
    KyFotoList appended{a};
    appended += KyFotoList{b};
    appended += QList<QFileInfo>{QFileInfo(path("a.jpg")), QFileInfo(path("a.jpg"))};
    EXPECT_EQ(appended, (KyFotoList{a, b, a, a}));
}

struct TakeCase
{
    const char *name;
    int listSize;
    int n;
    int taken;
};

class KyFotoListTakeTest : public ::testing::TestWithParam<TakeCase>
{
};

TEST_P(KyFotoListTakeTest, TakesFromTheFrontAndKeepsTheRest)
{
    const TakeCase &row = GetParam();
    KyFotoList fotos;
    for (int i = 0; i < row.listSize; ++i)
        fotos.append(KyFoto(QFileInfo(QStringLiteral("/photos/%1.jpg").arg(i))));
    const KyFotoList before = fotos;
    const KyFotoList taken = fotos.takeFirstN(row.n);
    EXPECT_EQ(taken, before.mid(0, row.taken));
    EXPECT_EQ(fotos, before.mid(row.taken));
}

INSTANTIATE_TEST_SUITE_P(Counts, KyFotoListTakeTest,
                         ::testing::Values(TakeCase{"Negative", 2, -1, 0}, TakeCase{"Zero", 2, 0, 0},
                                           TakeCase{"Some", 4, 3, 3}, TakeCase{"All", 2, 2, 2},
                                           TakeCase{"MoreThanThere", 2, 3, 2}, TakeCase{"FromEmpty", 0, 5, 0}),
                         [](const ::testing::TestParamInfo<TakeCase> &info) { return info.param.name; });

TEST_F(KyFotoListTest, RemoveUnhealthyTakesEveryCopyOfABrokenPhoto)
{
    const KyFoto healthy = foto("a.jpg");
    const KyFoto broken = foto("broken-for-list.jpg");
    const KyFoto missing = foto("missing-for-list.jpg");
    KyFotoAccess::setFotoHealth(broken, FOTO_HEALTH_BROKEN);
    KyFotoAccess::setFotoHealth(missing, FOTO_HEALTH_MISSING);

    KyFotoList fotos{broken, healthy, missing, KyFoto(), broken};
    KyFotoList removedOne = fotos;
    removedOne.removeTheseFotos(KyFotoList{broken});
    EXPECT_EQ(removedOne, (KyFotoList{healthy, missing, KyFoto(), broken}));

    EXPECT_TRUE(fotos.removeUnhealthy());
    EXPECT_EQ(fotos, KyFotoList{healthy});
    EXPECT_FALSE(fotos.removeUnhealthy());
    EXPECT_EQ(fotos, KyFotoList{healthy});
}

TEST_F(KyFotoListTest, ConversionsToUrlsFilesAndResources)
{
    const KyFotoList fotos{foto("a.jpg"), frame("clip.mp4", 12), foto("gone.jpg"), KyFoto()};

    const QList<QUrl> urls = fotos.toUrlList();
    ASSERT_EQ(urls.size(), 4);
    EXPECT_EQ(urls[0], url("a.jpg"));
    EXPECT_EQ(QUrlQuery(urls[1]).queryItemValue("frame"), "12");
    EXPECT_EQ(urls[1].toLocalFile(), path("clip.mp4"));
    QStringList texts;
    QList<QVariant> variants;
    for (const QUrl &each : urls) {
        texts << each.toString();
        variants << QVariant(each);
    }
    EXPECT_EQ(fotos.toUrlStringList(), texts);
    EXPECT_EQ(fotos.toUrlVariantList(), variants);

    // The frame gives its video's file; the missing file and the invalid
    // photo give none.
    const QList<QFileInfo> existing = fotos.localFiles();
    ASSERT_EQ(existing.size(), 2);
    EXPECT_EQ(existing[0].absoluteFilePath(), path("a.jpg"));
    EXPECT_EQ(existing[1].absoluteFilePath(), path("clip.mp4"));
    const QList<QFileInfo> all = fotos.toLocalFileInfoList();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[2].absoluteFilePath(), path("gone.jpg"));

    KyResourceIDSet expected;
    for (const KyFoto &each : fotos)
        expected.unite(each.resources());
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(fotos.resources(), expected);
    EXPECT_TRUE(KyFotoList().resources().isEmpty());
}

TEST_F(KyFotoListTest, ImagesAreDecodedAtFullResolution)
{
    const QList<QImage> pictures = KyFotoList{foto("a.jpg"), foto("gone.jpg"), foto("b.png")}.images();
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_EQ(pictures[0].size(), QSize(40, 20));
    // A photo whose file is gone gets the drawable cache's card for a
    // missing photo, and is recorded as missing.
    EXPECT_EQ(KyFotoAccess::fotoHealth(foto("gone.jpg")), FOTO_HEALTH_MISSING);
    EXPECT_EQ(pictures[2].size(), QSize(20, 40));
}

TEST_F(KyFotoListTest, HasSourceOfFollowsRelationshipsToTheTop)
{
    const KyFoto original = foto("original-for-list.jpg");
    const KyFoto copy = foto("copy-for-list.jpg");
    const KyFoto edit = foto("edit-for-list.jpg");
    auto *registry = KyFotoParentChildRelationshipRegistry::instance();
    ASSERT_TRUE(registry->addRelationship(original, copy, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY)));
    ASSERT_TRUE(registry->addRelationship(copy, edit, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY)));

    const KyFotoList page{foto("a.jpg"), edit};
    EXPECT_TRUE(page.hasSourceOf(original));
    EXPECT_TRUE(KyFotoList::hasSourceOf(page, original));
    // The copy in between is no source, but a photo without relatives is its
    // own.
    EXPECT_FALSE(page.hasSourceOf(copy));
    EXPECT_TRUE(page.hasSourceOf(foto("a.jpg")));
    EXPECT_FALSE(KyFotoList().hasSourceOf(original));
}

TEST_F(KyFotoListTest, DropsOfTheProgramOfFilesAndOfThePhotoApp)
{
    EXPECT_TRUE(KyFotoList(nullptr, nullptr).isEmpty());

    // The program's own list wins over the URIs it also offers.
    const KyFotoList own{foto("gone.jpg"), frame("clip.mp4", 3)};
    const std::unique_ptr<KyFotoMimeData> inside(own.toMimeData());
    ASSERT_TRUE(inside->hasUrls());
    EXPECT_EQ(KyFotoList(inside.get(), nullptr), own);

    QMimeData files;
    files.setUrls({url("b.png"), url("notes.txt"), url("a.jpg"), url("b.png")});
    EXPECT_EQ(KyFotoList(&files, nullptr), (KyFotoList{foto("b.png"), foto("a.jpg")}));

    QByteArray payload;
    {
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream << QList<QUrl>{url("a.jpg"), url("gone.jpg"), url("a.jpg"), url("b.png")};
    }
    QMimeData assets;
    assets.setData(KyFotoMimeData::MIME_TYPE_KY_APPLE_PHOTOS, payload);
    // Also set as URLs, which the photo app's format overrides.
    assets.setUrls({url("clip.mp4")});
    EXPECT_EQ(KyFotoList(&assets, nullptr), (KyFotoList{foto("a.jpg"), foto("b.png")}));

    QMimeData broken;
    broken.setData(KyFotoMimeData::MIME_TYPE_KY_APPLE_PHOTOS, payload.left(payload.size() - 3));
    EXPECT_TRUE(KyFotoList(&broken, nullptr).isEmpty());
}

TEST_F(KyFotoListTest, APastedPictureNeedsASafeContainer)
{
    QMimeData pasted;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    pasted.setImageData(picture);
    KyTest::MessageCapture messages;
    EXPECT_TRUE(KyFotoList(&pasted, nullptr).isEmpty());
    EXPECT_TRUE(messages.warnings().contains("kann nur funktinieren, wenn ein SafeContainer angegeben wird."))
        << messages.warnings().join('\n').toStdString();
}

TEST_F(KyFotoListTest, WhatADropCouldHold)
{
    QMimeData empty;
    QMimeData picture;
    picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
    QMimeData text;
    text.setUrls({url("notes.txt")});
    QMimeData photo;
    photo.setUrls({url("notes.txt"), url("a.jpg")});
    QMimeData video;
    video.setUrls({url("a.jpg"), url("clip.mp4")});
    const std::unique_ptr<KyFotoMimeData> own(KyFotoList{foto("a.jpg")}.toMimeData());

    struct Row
    {
        const char *name;
        const QMimeData *data;
        bool fotos;
        bool videos;
        bool decodable;
    };
    const Row rows[] = {
        {"nothing", nullptr, false, false, false},
        {"empty", &empty, false, false, false},
        {"picture", &picture, true, false, false},
        {"text file", &text, false, false, true},
        {"photo among others", &photo, true, false, true},
        {"video", &video, true, true, true},
        {"own list", own.get(), true, false, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KyFotoList::containsFotos(row.data), row.fotos);
        EXPECT_EQ(KyFotoList::containsVideos(row.data), row.videos);
        EXPECT_EQ(KyFotoList::couldDecode(row.data), row.decodable);
    }
}

TEST_F(KyFotoListTest, TheClipboardCouldHoldPhotos)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);
    auto *files = new QMimeData;
    files->setUrls({url("a.jpg")});
    clipboard->setMimeData(files);
    EXPECT_TRUE(KyFotoList::couldDecodeClipboard());
    clipboard->setMimeData(KyFotoList{foto("b.png")}.toMimeData());
    EXPECT_TRUE(KyFotoList::couldDecodeClipboard());
    clipboard->setText("a.jpg");
    EXPECT_FALSE(KyFotoList::couldDecodeClipboard());
    clipboard->clear();
}

TEST_F(KyFotoListTest, TravelsAsARegisteredValue)
{
    const KyFotoList fotos{foto("a.jpg"), foto("b.png")};
    const QVariant variant = QVariant::fromValue(fotos);
    EXPECT_EQ(QMetaType::typeName(variant.userType()), QByteArray("KyFotoList"));
    EXPECT_EQ(variant.value<KyFotoList>(), fotos);
}

KyVideoFrameIndexList kyFrameIndicesOf(const QList<int> &numbers)
{
    KyVideoFrameIndexList indices;
    for (int number : numbers)
        indices.append(KyVideoFrameIndex(number));
    return indices;
}

struct VideoFramesCase
{
    const char *name;
    // Empty for the invalid photo.
    const char *file;
    QList<int> frames;
    QList<int> expected;
};

class KyFotoListVideoFramesTest : public KyFotoListTest, public ::testing::WithParamInterface<VideoFramesCase>
{
};

TEST_P(KyFotoListVideoFramesTest, OnePhotoPerFrameOfAVideoOnly)
{
    const VideoFramesCase &row = GetParam();
    const KyFoto source = QByteArray(row.file).isEmpty() ? KyFoto() : foto(row.file);
    const KyFotoList fotos(source, kyFrameIndicesOf(row.frames));

    KyFotoList expected;
    for (int index : row.expected)
        expected.append(frame(row.file, index));
    EXPECT_EQ(fotos, expected);
    // The same photos as the video hands out for its frames.
    if (!row.expected.isEmpty()) {
        EXPECT_EQ(fotos, KyVideo::create(source, true).frames(kyFrameIndicesOf(row.expected)));
    }
    EXPECT_EQ(fotos.extractFrameIndices(), kyFrameIndicesOf(row.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, KyFotoListVideoFramesTest,
    ::testing::Values(VideoFramesCase{"FramesInTheirOrderRepeatsKept", "clip.mp4", {7, 0, 7, 74}, {7, 0, 7, 74}},
                      VideoFramesCase{"NoFrames", "clip.mp4", {}, {}},
                      VideoFramesCase{"APictureIsNoVideo", "a.jpg", {1, 2}, {}},
                      VideoFramesCase{"AVideoNotYetOnDisk", "gone.mp4", {2, 1}, {2, 1}},
                      VideoFramesCase{"NoPhoto", "", {1}, {}}),
    [](const ::testing::TestParamInfo<VideoFramesCase> &info) { return info.param.name; });

TEST_F(KyFotoListTest, FrameIndicesOfTheFramesOnly)
{
    // Frame 0 is a frame; photos that are none give no index.
    const KyFotoList mixed{foto("a.jpg"), frame("clip.mp4", 5), KyFoto(), frame("clip.mp4", 0), foto("clip.mp4"),
                           frame("clip.mp4", 5)};
    EXPECT_EQ(mixed.extractFrameIndices(), kyFrameIndicesOf({5, 0, 5}));
    EXPECT_TRUE(KyFotoList().extractFrameIndices().isEmpty());
    EXPECT_TRUE(KyFotoList({foto("a.jpg"), foto("clip.mp4")}).extractFrameIndices().isEmpty());
}

struct PastedPictureCase
{
    const char *name;
    QImage::Format format;
    QColor colour;
    const char *suffix;
};

class KyFotoListPastedPictureTest : public KyFotoListTest, public ::testing::WithParamInterface<PastedPictureCase>
{
};

TEST_P(KyFotoListPastedPictureTest, BecomesANewPhotoOfTheSafeContainer)
{
    const PastedPictureCase &row = GetParam();
    ASSERT_TRUE(QDir(path(".")).mkpath("temporary"));
    ASSERT_TRUE(QDir(path(".")).mkpath("persistent"));
    KyFotoSafeContainer container(QDir(path("temporary")), QDir(path("persistent")));
    QImage picture(12, 6, row.format);
    picture.fill(row.colour);
    QMimeData pasted;
    pasted.setImageData(picture);

    const KyFotoList fotos(&pasted, &container);
    ASSERT_EQ(fotos.size(), 1);
    const KyFoto made = fotos.first();
    ASSERT_TRUE(made.isLocalFile());
    EXPECT_EQ(made.localFileInfo().absolutePath(), QFileInfo(path("temporary")).absoluteFilePath());
    EXPECT_EQ(made.localFileInfo().suffix(), row.suffix);
    EXPECT_TRUE(container.isSavedHere(made));
    EXPECT_EQ(KyFotoAccess::manifestationStatus(made), MANIFESTATION_DONE);

    // The file holds the picture, transparency included where it had some.
    const QImage written(made.localFilePath());
    ASSERT_EQ(written.size(), picture.size());
    const QColor pixel = written.pixelColor(5, 3);
    EXPECT_NEAR(pixel.red(), row.colour.red(), 8);
    EXPECT_NEAR(pixel.green(), row.colour.green(), 8);
    EXPECT_NEAR(pixel.blue(), row.colour.blue(), 8);
    EXPECT_EQ(pixel.alpha(), row.colour.alpha());

    // A second paste is a photo of its own.
    const KyFotoList again(&pasted, &container);
    ASSERT_EQ(again.size(), 1);
    EXPECT_NE(again.first(), made);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, KyFotoListPastedPictureTest,
    ::testing::Values(PastedPictureCase{"Opaque", QImage::Format_RGB32, QColor(200, 40, 90), "jpeg"},
                      PastedPictureCase{"Transparent", QImage::Format_ARGB32, QColor(10, 200, 60, 0), "png"}),
    [](const ::testing::TestParamInfo<PastedPictureCase> &info) { return info.param.name; });

TEST_F(KyFotoListTest, PastedDataWithoutAReadablePictureGivesNoPhoto)
{
    KyFotoSafeContainer container(QDir(m_folder.path()), QDir(m_folder.path()));
    QMimeData pasted;
    pasted.setData("application/x-qt-image", "no picture");
    ASSERT_TRUE(pasted.hasImage());
    const QStringList before = QDir(m_folder.path()).entryList(QDir::Files);
    KyTest::MessageCapture messages;
    EXPECT_TRUE(KyFotoList(&pasted, &container).isEmpty());
    EXPECT_FALSE(messages.warnings().isEmpty());
    // Nothing was written for it.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), before);
}

} // namespace
