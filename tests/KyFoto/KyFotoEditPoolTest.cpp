#include "KyCachingOption.h"
#include "KyDrawable.h"
#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoChangeListener.h"
#include "KyFotoEditPool.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyLogger.h"
#include "KyTestPhotos.h"
#include "KyTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A pool as the photo browser makes it, whose edited photos go in beside
// their originals.
class InsertingPoolProbe : public KyFotoEditPool
{
public:
    InsertingPoolProbe(const QList<KyFotoEditPoolItem> &items, int index)
        : KyFotoEditPool(EDIT_STRATEGY_INSERT, items, index)
    {
    }
};

// Photos p0.jpg ... p4.jpg of one folder, the pool's source location.
class KyFotoEditPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (int i = 0; i < 5; ++i)
            m_fotos << photo(QStringLiteral("p%1.jpg").arg(i));
        ASSERT_TRUE(KyLogger::instance()->setLogFile(m_dir.filePath("usage.log")));
    }
    void TearDown() override { KyLogger::instance()->close(); }

    KyFoto photo(const QString &name) const
    {
        EXPECT_TRUE(KyTestPhotos::writeBareJpeg(m_dir.filePath(name), QSize(80, 60)));
        return KyFoto(QFileInfo(m_dir.filePath(name)));
    }
    QUrl folder() const { return QUrl::fromLocalFile(m_dir.path()); }
    QList<KyFotoEditPoolItem> items(const KyFotoList &fotos) const
    {
        QList<KyFotoEditPoolItem> made;
        for (const KyFoto &foto : fotos)
            made << KyFotoEditPoolItem(foto, folder());
        return made;
    }
    QStringList navigationLines()
    {
        KyLogger::instance()->close();
        QFile file(m_dir.filePath("usage.log"));
        QStringList lines;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QString &line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
                if (line.contains("FOTOEDITOR"))
                    lines << line.mid(line.indexOf("FOTOEDITOR"));
            }
        }
        return lines;
    }

    QTemporaryDir m_dir;
    KyFotoList m_fotos;
};

TEST_F(KyFotoEditPoolTest, TheEmptyPool)
{
    KyFotoEditPool pool = KyFotoEditPool::createEmptyPool();
    EXPECT_TRUE(pool.isEmpty());
    EXPECT_EQ(pool.currentIndex(), -1);
    EXPECT_FALSE(pool.currentFoto().isValid());
    EXPECT_TRUE(pool.currentItem().isNull());
    EXPECT_FALSE(pool.canGotoNext());
    EXPECT_FALSE(pool.canGotoPrevious());
    EXPECT_FALSE(pool.sourceNodeForFoto(m_fotos[0]).isValid());
    pool.removeUneditableFotos();
    EXPECT_EQ(pool.currentIndex(), 0);
    // Moved onto its first place, an empty pool still takes an edited photo.
    pool.gotoPosition(POSITION_CHANGE_FIRST);
    pool.fotoEdited(m_fotos[1]);
    EXPECT_EQ(pool.allFotos(), KyFotoList{m_fotos[1]});
    EXPECT_EQ(pool.currentFoto(), m_fotos[1]);
}

TEST_F(KyFotoEditPoolTest, ItemsAreValidWithAPhotoAndALocation)
{
    const KyFotoEditPoolItem item(m_fotos[0], folder());
    EXPECT_TRUE(item.isValid());
    EXPECT_FALSE(item.isNull());
    EXPECT_TRUE(KyFotoEditPoolItem(m_fotos[0], QUrl()).isNull());
    EXPECT_TRUE(KyFotoEditPoolItem(KyFoto(), folder()).isNull());
    const KyFotoEditPoolItem edited = item.createModifiedVersion(m_fotos[1]);
    EXPECT_EQ(edited.foto(), m_fotos[1]);
    EXPECT_EQ(edited.sourceLocation(), folder());
    EXPECT_NE(edited, item);
    EXPECT_NE(KyFotoEditPoolItem(m_fotos[0], QUrl("file:///elsewhere")), item);
    EXPECT_TRUE(item.isEditable());
}

TEST_F(KyFotoEditPoolTest, NavigationMovesWithinThePoolAndLogsEveryMove)
{
    KyFotoEditPool pool = KyFotoEditPool::createForEditor(items(m_fotos), 2);
    EXPECT_EQ(pool.currentFoto(), m_fotos[2]);
    EXPECT_TRUE(pool.canGotoNext());
    EXPECT_TRUE(pool.canGotoPrevious());

    pool.gotoPosition(POSITION_CHANGE_LAST);
    EXPECT_EQ(pool.currentIndex(), 4);
    EXPECT_FALSE(pool.canGotoNext());
    pool.gotoPosition(POSITION_CHANGE_NEXT);
    EXPECT_EQ(pool.currentIndex(), 4);
    pool.gotoPosition(POSITION_CHANGE_PREVIOUS);
    EXPECT_EQ(pool.currentIndex(), 3);
    pool.gotoPosition(POSITION_CHANGE_FIRST);
    EXPECT_EQ(pool.currentIndex(), 0);
    EXPECT_FALSE(pool.canGotoPrevious());
    pool.gotoPosition(POSITION_CHANGE_PREVIOUS);
    EXPECT_EQ(pool.currentIndex(), 0);
    pool.gotoPosition(KyPositionChange(9));
    EXPECT_EQ(pool.currentIndex(), 0);

    EXPECT_EQ(navigationLines(), QStringList({"FOTOEDITOR  ACTION:navigate TARGET:3 FROM:2 TO:4",
                                              "FOTOEDITOR  ACTION:navigate TARGET:2 FROM:4 TO:4",
                                              "FOTOEDITOR  ACTION:navigate TARGET:1 FROM:4 TO:3",
                                              "FOTOEDITOR  ACTION:navigate TARGET:0 FROM:3 TO:0",
                                              "FOTOEDITOR  ACTION:navigate TARGET:1 FROM:0 TO:0",
                                              "FOTOEDITOR  ACTION:navigate TARGET:9 FROM:0 TO:0"}));
}

TEST_F(KyFotoEditPoolTest, EditedPhotosJoinAsTheStrategySays)
{
    const KyFoto edited = photo("p2-edited.jpg");

    // Made from a browser's list: the edited version goes in after the photo.
    InsertingPoolProbe inserting(items(m_fotos), 2);
    inserting.fotoEdited(edited);
    EXPECT_EQ(inserting.count(), 6);
    EXPECT_EQ(inserting.currentIndex(), 3);
    EXPECT_EQ(inserting.allFotos(), KyFotoList({m_fotos[0], m_fotos[1], m_fotos[2], edited, m_fotos[3], m_fotos[4]}));
    EXPECT_EQ(inserting.currentItem().sourceLocation(), folder());

    // Made for the editor: the edited version replaces the photo.
    KyFotoEditPool replacing = KyFotoEditPool::createForEditor(items(m_fotos), 2);
    replacing.fotoEdited(edited);
    EXPECT_EQ(replacing.count(), 5);
    EXPECT_EQ(replacing.currentIndex(), 2);
    EXPECT_EQ(replacing.currentFoto(), edited);
    EXPECT_FALSE(replacing.contains(m_fotos[2]));

    // Out of range: nothing to replace.
    KyFotoEditPool outside = KyFotoEditPool::createForEditor(items(m_fotos), 7);
    outside.fotoEdited(edited);
    EXPECT_EQ(outside.allFotos(), m_fotos);
}

TEST_F(KyFotoEditPoolTest, RemovingKeepsTheIndexInsideThePool)
{
    // The last photo is current: the new last one becomes current.
    KyFotoEditPool atEnd = KyFotoEditPool::createForEditor(items(m_fotos), 4);
    atEnd.removeFoto(m_fotos[4]);
    EXPECT_EQ(atEnd.count(), 4);
    EXPECT_EQ(atEnd.currentFoto(), m_fotos[3]);

    // A photo before the current one: the index stays, the next photo is current.
    KyFotoEditPool middle = KyFotoEditPool::createForEditor(items(m_fotos), 2);
    middle.removeFoto(m_fotos[0]);
    EXPECT_EQ(middle.currentIndex(), 2);
    EXPECT_EQ(middle.currentFoto(), m_fotos[3]);
    middle.removeFoto(photo("stranger.jpg"));
    EXPECT_EQ(middle.count(), 4);

    // Duplicates: the items equal to the last one with the photo go, one
    // with another location stays.
    QList<KyFotoEditPoolItem> doubled = items({m_fotos[0], m_fotos[1], m_fotos[0]});
    doubled << KyFotoEditPoolItem(m_fotos[0], QUrl("file:///elsewhere"));
    KyFotoEditPool twice = KyFotoEditPool::createForEditor(doubled, 0);
    twice.removeFoto(m_fotos[0]);
    EXPECT_EQ(twice.allFotos(), KyFotoList({m_fotos[0], m_fotos[1], m_fotos[0]}));
    twice.removeFoto(m_fotos[0]);
    EXPECT_EQ(twice.allFotos(), KyFotoList{m_fotos[1]});
    EXPECT_EQ(twice.sourceNodeForFoto(m_fotos[1]).url(), folder());
}

TEST_F(KyFotoEditPoolTest, VideosAndTheirFramesLeaveThePool)
{
    const QString clipPath = m_dir.filePath("clip.mp4");
    ASSERT_TRUE(QFile::copy(KyTest::dataFile("videos/counter-25fps.mp4"), clipPath));
    const KyFoto clip{QFileInfo(clipPath)};
    const KyFoto frame = photo("frame.jpg");
    ASSERT_TRUE(KyFotoParentChildRelationshipRegistry::instance()->addRelationship(clip, frame,
                                                                                   RELATIONSHIP_IS_FRAME_OF));

    KyFotoEditPool mixed = KyFotoEditPool::createForEditor(items({clip, m_fotos[0], frame, m_fotos[1]}), 3);
    EXPECT_FALSE(KyFotoEditPoolItem(frame, folder()).isEditable());
    mixed.removeUneditableFotos();
    EXPECT_EQ(mixed.allFotos(), KyFotoList({m_fotos[0], m_fotos[1]}));
    EXPECT_EQ(mixed.currentFoto(), m_fotos[1]);

    KyFotoEditPool videosOnly = KyFotoEditPool::createForEditor(items({clip, frame}), 1);
    videosOnly.removeUneditableFotos();
    EXPECT_TRUE(videosOnly.isEmpty());
    EXPECT_EQ(videosOnly.currentIndex(), 0);
}

// Which photos a browser pool holds, in which order, and which is current;
// photos are named by their index in m_fotos (p0 ... p4).
struct ExplorerRow
{
    const char *name;
    bool validNode;
    QList<int> selection;
    int current;
    bool ascending;
    QList<int> expected;
    int expectedIndex;
};

class KyFotoEditPoolExplorerTest : public KyFotoEditPoolTest, public ::testing::WithParamInterface<ExplorerRow>
{
};

TEST_P(KyFotoEditPoolExplorerTest, TakesTheNodeOrTheSelectionSorted)
{
    const ExplorerRow &row = GetParam();
    // Not a photo: the node's listing leaves it out.
    QFile notes(m_dir.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a photo");
    notes.close();
    KyFotoList selection;
    for (int i : row.selection)
        selection << m_fotos.at(i);
    const KyFoto current = row.current >= 0 ? m_fotos.at(row.current) : photo("elsewhere.jpg");
    const KyFotoSourceNode node = row.validNode ? KyFotoSourceNode(QDir(m_dir.path())) : KyFotoSourceNode();
    const KyFotoEditPool pool =
        KyFotoEditPool::createForExplorer(node, selection, current, FOTO_SORT_BY_NAME, row.ascending);
    KyFotoList expected;
    for (int i : row.expected)
        expected << m_fotos.at(i);
    EXPECT_EQ(pool.allFotos(), expected);
    EXPECT_EQ(pool.currentIndex(), row.expectedIndex);
    if (!pool.isEmpty())
        EXPECT_EQ(pool.sourceNodeForFoto(pool.currentFoto()), node);
}

INSTANTIATE_TEST_SUITE_P(
    Pools, KyFotoEditPoolExplorerTest,
    ::testing::Values(ExplorerRow{"nothingSelected", true, {}, 2, true, {0, 1, 2, 3, 4}, 2},
                      ExplorerRow{"onlyTheClickedPhoto", true, {3}, 3, true, {0, 1, 2, 3, 4}, 3},
                      ExplorerRow{"descending", true, {}, 1, false, {4, 3, 2, 1, 0}, 3},
                      ExplorerRow{"twoSelected", true, {4, 1}, 4, true, {1, 4}, 1},
                      ExplorerRow{"oneOtherPhotoSelected", true, {0}, 3, true, {0}, 0},
                      ExplorerRow{"currentNotInThePool", true, {2, 0}, -1, true, {0, 2}, 0},
                      ExplorerRow{"noNodeTakesTheSelection", false, {3}, 3, true, {3}, 0},
                      ExplorerRow{"noNodeNothingSelected", false, {}, 1, true, {}, 0}),
    [](const ::testing::TestParamInfo<ExplorerRow> &info) { return std::string(info.param.name); });

TEST_F(KyFotoEditPoolTest, TheCurrentPhotoAndItsNeighboursAreLoadedAhead)
{
    // The cache loads in the background only what somebody waits for, as
    // the editor does for the photos it shows.
    KyFotoChangeListener listener;
    listener.add(QList<KyFoto>(m_fotos));
    const KyCachingOption cachedOnly(CACHING_OPTION_USE_CACHE | CACHING_OPTION_DO_NOT_LOAD);
    auto cached = [&](const KyFoto &foto) {
        KyFotoCacheResultHint hint = KyFotoCacheResultHint(0);
        KyFotoAccess::drawable(foto, QSize(-1, -1), BACKGROUND_JOB_PRIORITY_NORMAL, cachedOnly, &hint);
        return hint == KyFotoCacheResultHint(1);
    };

    KyFotoEditPool pool = KyFotoEditPool::createForEditor(items(m_fotos), 1);
    EXPECT_TRUE(KyTest::waitUntil([&] { return cached(m_fotos[0]) && cached(m_fotos[1]) && cached(m_fotos[2]); }));
    pool.gotoPosition(POSITION_CHANGE_NEXT);
    EXPECT_TRUE(KyTest::waitUntil([&] { return cached(m_fotos[3]); }));
    EXPECT_FALSE(cached(m_fotos[4]));
}

} // namespace
