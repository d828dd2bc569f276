#include "KyBackgroundJobManager.h"
#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoCacheManager.h"
#include "KyFotoList.h"
#include "KyMainWindowHandle.h"
#include "KyFotoSortOption.h"
#include "KyTestPhotos.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

// Five camera photos whose orders all differ (file dates in parentheses):
//   a: rated 3, taken 2015 (2001)     b: rated 5, taken 2013 (2003)
//   c: unrated, no date taken (1990)  d: rated 5, taken 2014 (2002)
//   e: unrated, no date taken (2010)
// The photos without a date taken lie before and after all others by file
// date, so that the date-taken order, which compares them by file date, is
// one order.
struct KyFotoSortPhoto
{
    char letter;
    int rating;
    int takenYear;
    int fileYear;
};

const KyFotoSortPhoto kyFotoSortPhotos[] = {
    {'a', 3, 2015, 2001}, {'b', 5, 2013, 2003}, {'c', 0, 0, 1990}, {'d', 5, 2014, 2002}, {'e', 0, 0, 2010},
};

class KyFotoListSortingTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        ASSERT_TRUE(s_dir->isValid());
        for (const KyFotoSortPhoto &photo : kyFotoSortPhotos) {
            KyTestPhotos::Camera settings;
            settings.rating = photo.rating;
            if (photo.takenYear)
                settings.taken = QDateTime(QDate(photo.takenYear, 6, 1), QTime(12, 0));
            const QString path = s_dir->filePath(QStringLiteral("%1.jpg").arg(QLatin1Char(photo.letter)));
            ASSERT_TRUE(KyTestPhotos::writeCameraJpeg(path, settings));
            setFileYear(path, photo.fileYear);
        }
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    // The file date is the earlier of the change and the modification time:
    // a modification in the past decides it.
    static void setFileYear(const QString &path, int year)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(year, 3, 1), QTime(8, 0)), QFileDevice::FileModificationTime));
    }

    static KyFoto foto(char letter)
    {
        return KyFoto(QFileInfo(s_dir->filePath(QStringLiteral("%1.jpg").arg(QLatin1Char(letter)))));
    }
    static KyFotoList fotos(const char *letters)
    {
        KyFotoList list;
        for (const char *letter = letters; *letter; ++letter)
            list.append(foto(*letter));
        return list;
    }
    static std::string letters(const KyFotoList &list)
    {
        std::string text;
        for (const KyFoto &photo : list)
            text += photo.localFileInfo().baseName().toStdString();
        return text;
    }

    static QTemporaryDir *s_dir;
};

QTemporaryDir *KyFotoListSortingTest::s_dir = nullptr;

struct KyFotoSortCase
{
    const char *name;
    int option;
    bool ascending;
    const char *input;
    const char *expected;
};

class KyFotoListSortOrderTest : public KyFotoListSortingTest, public ::testing::WithParamInterface<KyFotoSortCase>
{
};

TEST_P(KyFotoListSortOrderTest, SortsByTheOption)
{
    const KyFotoSortCase &row = GetParam();
    const KyFotoList input = fotos(row.input);
    EXPECT_EQ(letters(input.sorted(KyFotoSortOption(row.option), row.ascending)), row.expected);
    // A sorted copy: the list itself keeps its order.
    EXPECT_EQ(letters(input), row.input);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, KyFotoListSortOrderTest,
    ::testing::Values(KyFotoSortCase{"ByName", FOTO_SORT_BY_NAME, true, "dbeac", "abcde"},
                      KyFotoSortCase{"ByNameDescending", FOTO_SORT_BY_NAME, false, "dbeac", "edcba"},
                      KyFotoSortCase{"ByFileDate", FOTO_SORT_BY_FILE_DATE, true, "abcde", "cadbe"},
                      KyFotoSortCase{"ByDateTaken", FOTO_SORT_BY_DATE_TAKEN, true, "abcde", "cbdae"},
                      KyFotoSortCase{"ByDateTakenDescending", FOTO_SORT_BY_DATE_TAKEN, false, "abcde", "eadbc"},
                      // Equal ratings go by date taken, the unrated by file date.
                      KyFotoSortCase{"ByRating", FOTO_SORT_BY_RATING, true, "edcba", "bdace"},
                      KyFotoSortCase{"ByRatingDescending", FOTO_SORT_BY_RATING, false, "edcba", "ecadb"},
                      // Three of five have a date taken: by date taken.
                      KyFotoSortCase{"AutomaticMostlyDated", FOTO_SORT_AUTOMATIC, true, "abcde", "cbdae"},
                      // Two of four: by name.
                      KyFotoSortCase{"AutomaticHalfDated", FOTO_SORT_AUTOMATIC, true, "ecba", "abce"},
                      KyFotoSortCase{"UnknownKeepsTheOrder", 0, true, "dbeac", "dbeac"},
                      KyFotoSortCase{"UnknownDescendingReverses", 9, false, "dbeac", "caebd"},
                      KyFotoSortCase{"Empty", FOTO_SORT_BY_DATE_TAKEN, true, "", ""}),
    [](const ::testing::TestParamInfo<KyFotoSortCase> &info) { return std::string(info.param.name); });

TEST_F(KyFotoListSortingTest, EffectiveOptionFollowsTheMajorityOfDatesTaken)
{
    struct Row
    {
        const char *fotos;
        bool most;
    };
    for (const Row &row : {Row{"", false}, Row{"c", false}, Row{"a", true}, Row{"abce", false}, Row{"abc", true},
                           Row{"ceab", false}, Row{"ceabd", true}}) {
        SCOPED_TRACE(row.fotos);
        const KyFotoList list = fotos(row.fotos);
        EXPECT_EQ(list.mostFotosHaveExif(), row.most);
        EXPECT_EQ(list.effectiveSortOption(FOTO_SORT_AUTOMATIC), row.most ? FOTO_SORT_BY_DATE_TAKEN : FOTO_SORT_BY_NAME);
        EXPECT_EQ(list.effectiveSortOption(FOTO_SORT_BY_RATING), FOTO_SORT_BY_RATING);
    }
}

// Photos that need no file: the slices look at positions only.
KyFotoList kyFotoSliceFotos(int count)
{
    KyFotoList list;
    for (int i = 0; i < count; ++i)
        list.append(KyFoto(QFileInfo(QStringLiteral("/nonexistent/slice-%1.jpg").arg(i))));
    return list;
}

QList<int> kyFotoSlicePositions(const KyFotoList &all, const KyFotoList &part)
{
    QList<int> positions;
    for (const KyFoto &photo : part)
        positions.append(all.indexOf(photo));
    return positions;
}

struct KyFotoSliceCase
{
    const char *name;
    int size;
    int n;
    QList<int> slice;
    QList<int> groupSizes;
};

class KyFotoListSliceTest : public ::testing::TestWithParam<KyFotoSliceCase>
{
};

TEST_P(KyFotoListSliceTest, SpreadsEvenly)
{
    const KyFotoSliceCase &row = GetParam();
    const KyFotoList all = kyFotoSliceFotos(row.size);
    EXPECT_EQ(kyFotoSlicePositions(all, all.perfectSlice(row.n)), row.slice);

    const QList<KyFotoList> groups = all.splitEvenly(row.n);
    QList<int> sizes;
    KyFotoList joined;
    for (const KyFotoList &group : groups) {
        sizes.append(group.size());
        joined += group;
    }
    EXPECT_EQ(sizes, row.groupSizes);
    // Consecutive groups that lose and repeat nothing.
    EXPECT_EQ(joined, row.groupSizes.isEmpty() ? KyFotoList() : all);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, KyFotoListSliceTest,
    ::testing::Values(KyFotoSliceCase{"TenInThree", 10, 3, {0, 3, 7}, {3, 4, 3}},
                      KyFotoSliceCase{"TenInFour", 10, 4, {0, 3, 5, 8}, {3, 2, 3, 2}},
                      KyFotoSliceCase{"TenInOne", 10, 1, {0}, {10}},
                      KyFotoSliceCase{"TwoInFour", 2, 4, {0, 1}, {1, 1}},
                      KyFotoSliceCase{"AsManyAsPhotos", 4, 4, {0, 1, 2, 3}, {1, 1, 1, 1}},
                      KyFotoSliceCase{"None", 10, 0, {}, {}}, KyFotoSliceCase{"Negative", 10, -2, {}, {}},
                      KyFotoSliceCase{"EmptyList", 0, 3, {}, {}}),
    [](const ::testing::TestParamInfo<KyFotoSliceCase> &info) { return std::string(info.param.name); });

TEST_F(KyFotoListSortingTest, RepresentativeSubsetPrefersHighRatings)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto photo = [&](const QString &name, int rating) {
        KyTestPhotos::Camera settings;
        settings.rating = rating;
        EXPECT_TRUE(KyTestPhotos::writeCameraJpeg(dir.filePath(name), settings));
        return KyFoto(QFileInfo(dir.filePath(name)));
    };
    const KyFoto five = photo("five.jpg", 5);
    const KyFoto fourA = photo("four-a.jpg", 4);
    const KyFoto fourB = photo("four-b.jpg", 4);
    const KyFoto none = photo("none.jpg", 0);
    const KyFoto fourC = photo("four-c.jpg", 4);
    const KyFotoList mixed{five, fourA, fourB, none, fourC};

    // Level 4 holds enough: the 5 is taken, two of the 4s spread over them.
    EXPECT_EQ(mixed.representativeSubset(3), (KyFotoList{five, fourA, fourB}));
    // Level 5 alone holds enough.
    EXPECT_EQ(mixed.representativeSubset(1), KyFotoList({five}));
    EXPECT_EQ(mixed.representativeSubset(0), KyFotoList());
    // More than the list: all of it.
    EXPECT_EQ(mixed.representativeSubset(20), mixed);

    KyFotoList unrated;
    for (int i = 0; i < 10; ++i)
        unrated.append(photo(QStringLiteral("plain-%1.jpg").arg(i), 0));
    // step 10 / 4 = 2, starting at 1.
    EXPECT_EQ(unrated.representativeSubset(3), (KyFotoList{unrated[1], unrated[3], unrated[5]}));
}

// Opens the loading to the test.
class KyFotoListLoadingProbe : public KyFotoList
{
public:
    explicit KyFotoListLoadingProbe(const KyFotoList &fotos) : KyFotoList(fotos) {}
    using KyFotoList::loadAllMetadata;
    using KyFotoList::uncachedMetaDataGroups;
};

TEST(KyFotoListMetaDataLoading, LoadsTheUncachedPhotosInGroupsOfFifty)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    KyFotoList fotos;
    for (int i = 0; i < 121; ++i) {
        const QString path = dir.filePath(QStringLiteral("p%1.jpg").arg(i));
        ASSERT_TRUE(KyTestPhotos::writeBareJpeg(path, QSize(8, 8)));
        fotos.append(KyFoto(QFileInfo(path)));
    }
    // One cached photo, one listed twice and the invalid photo cost no job.
    KyFotoAccess::metaData(fotos[0], BACKGROUND_JOB_PRIORITY_IMMEDIATE, false);
    fotos << fotos[5] << KyFoto();
    KyFotoListLoadingProbe probe(fotos);

    const QList<KyFotoList> groups = probe.uncachedMetaDataGroups();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].size(), 50);
    EXPECT_EQ(groups[1].size(), 50);
    EXPECT_EQ(groups[2].size(), 20);
    EXPECT_EQ(groups[0].first(), fotos[1]);

    probe.loadAllMetadata();
    EXPECT_TRUE(probe.uncachedMetaDataGroups().isEmpty());
    for (int i = 0; i < 121; ++i)
        EXPECT_TRUE(KyFotoCacheManager::instance()->containsMetaData(fotos[i])) << i;
}

// Long loads show their progress while the main window is up, one list at a
// time; short ones and loads behind a hidden window stay silent.
TEST(KyFotoListMetaDataLoading, ShowsItsProgressOnlyForLongLoadsBehindAVisibleWindow)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int written = 0;
    auto freshPhotos = [&](int count) {
        KyFotoList fotos;
        for (int i = 0; i < count; ++i) {
            const QString path = dir.filePath(QStringLiteral("w%1.jpg").arg(written++));
            EXPECT_TRUE(KyTestPhotos::writeBareJpeg(path, QSize(8, 8)));
            fotos.append(KyFoto(QFileInfo(path)));
        }
        return fotos;
    };
    bool seen = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            const auto *dialog = qobject_cast<QProgressDialog *>(widget);
            if (dialog && dialog->isVisible() && dialog->labelText() == QStringLiteral("Aufnahmedaten feststellen"))
                seen = true;
        }
    });
    look.start(0);

    // Workers announce their ends through Qt's event queue, which widgets
    // use too: the window changes only while no worker is busy.
    KyBackgroundJobManager *jobs = KyBackgroundJobManager::instance();
    ASSERT_TRUE(jobs->waitForAll(30000));
    QWidget window;
    KyMainWindowHandle::instance()->setMainWindow(&window);
    struct Row
    {
        const char *name;
        bool visible;
        int count;
        bool shown;
    };
    // The second long load finds the permit the first gave back.
    for (const Row &row : {Row{"hidden", false, 101, false}, Row{"short", true, 100, false},
                           Row{"long", true, 101, true}, Row{"long again", true, 101, true}}) {
        SCOPED_TRACE(row.name);
        window.setVisible(row.visible);
        seen = false;
        KyFotoListLoadingProbe(freshPhotos(row.count)).loadAllMetadata();
        EXPECT_EQ(seen, row.shown);
        ASSERT_TRUE(jobs->waitForAll(30000));
    }
    KyMainWindowHandle::instance()->setMainWindow(nullptr);
}

// Several threads sort overlapping lists by date while the metadata loads:
// each must see the whole order, and the groups must load once each.
TEST(KyFotoListSortingStress, SortsByDateFromSeveralThreads)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int count = 160;
    KyFotoList byDate;
    for (int i = 0; i < count; ++i) {
        KyTestPhotos::Camera settings;
        settings.taken = QDateTime(QDate(2000, 1, 1).addDays(i), QTime(9, 0));
        const QString path = dir.filePath(QStringLiteral("s%1.jpg").arg(i));
        ASSERT_TRUE(KyTestPhotos::writeCameraJpeg(path, settings));
        byDate.append(KyFoto(QFileInfo(path)));
    }

    constexpr int threadCount = 4;
    constexpr int rounds = 3;
    for (int round = 0; round < rounds; ++round) {
        KyFotoCacheManager::instance()->invalidate(byDate);
        std::vector<KyFotoList> inputs;
        std::mt19937 random(static_cast<unsigned>(round));
        for (int t = 0; t <= threadCount; ++t) {
            KyFotoList shuffled = byDate;
            std::shuffle(shuffled.begin(), shuffled.end(), random);
            inputs.push_back(t % 2 ? shuffled : KyFotoList(shuffled.mid(0, count / 2)));
        }
        std::vector<KyFotoList> results(threadCount + 1);
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t)
            threads.emplace_back([&, t] { results[t] = inputs[t].sorted(FOTO_SORT_BY_DATE_TAKEN, true); });
        results[threadCount] = inputs[threadCount].sorted(FOTO_SORT_BY_DATE_TAKEN, true);
        for (std::thread &thread : threads)
            thread.join();

        for (int t = 0; t <= threadCount; ++t) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", thread " << t);
            KyFotoList expected;
            for (const KyFoto &photo : byDate) {
                if (inputs[t].contains(photo))
                    expected.append(photo);
            }
            EXPECT_EQ(results[t], expected);
        }
    }
}

} // namespace
