#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoContainerInterface.h"
#include "KyFotoFilter.h"
#include "KyFotoFilterCamera.h"
#include "KyFotoFilterFilename.h"
#include "KyFotoFilterList.h"
#include "KyFotoFilterNone.h"
#include "KyFotoFilterRating.h"
#include "KyFotoFilterSearchField.h"
#include "KyFotoFilterUsedFotos.h"
#include "KyFotoMetaData.h"
#include "KyMetaData.h"
#include "KyMetaDataCache.h"
#include "KyMetaDataField.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct FilterTestCamera {
    const char *make;
    const char *model;
};

// A small JPEG whose ratings and camera are written into its metadata, read
// back once through a fresh record so that a failing write shows here.
KyFoto filterTestPhoto(const QDir &dir, const QString &name, int adobe, int own, const FilterTestCamera &camera)
{
    const QString path = dir.filePath(name);
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(qRgb(40, 90, 160));
    EXPECT_TRUE(image.save(path, "JPEG"));
    const QFileInfo file(path);
    KyMetaData metaData(file);
    metaData.setAdobeRating(adobe);
    metaData.setVemoRating(own);
    metaData.write(META_DATA_FIELD_EXIF_MAKE, QString::fromUtf8(camera.make));
    metaData.write(META_DATA_FIELD_EXIF_MODEL, QString::fromUtf8(camera.model));
    EXPECT_TRUE(metaData.save(file));
    KyMetaDataCache::instance()->invalidate(file);
    const KyMetaData reread(file);
    EXPECT_EQ(reread.adobeRating(), adobe);
    EXPECT_EQ(reread.vemoRating(), own);
    EXPECT_EQ(reread.read(META_DATA_FIELD_EXIF_MAKE), QString::fromUtf8(camera.make));
    EXPECT_EQ(reread.read(META_DATA_FIELD_EXIF_MODEL), QString::fromUtf8(camera.model));
    return KyFoto(file);
}

QStringList filterTestNames(const QList<KyFoto> &fotos)
{
    QStringList names;
    for (const KyFoto &foto : fotos)
        names << foto.description();
    return names;
}

// The host's side: how often each photo is used, and what it was asked.
class FilterTestContainer : public KyFotoContainerInterface
{
public:
    bool isHere(const KyFoto &foto) const override { return usages.value(foto) > 0; }
    int countFotoUsagesHere(const KyFoto &foto, bool qrCode) const override
    {
        ++questions;
        if (qrCode)
            ++qrCodeQuestions;
        return usages.value(foto);
    }

    QHash<KyFoto, int> usages;
    mutable int questions = 0;
    mutable int qrCodeQuestions = 0;
};

KyFoto filterTestNamed(const QString &name)
{
    // The file need not exist: the name filters read only the name.
    return KyFoto(QFileInfo(QDir::temp().filePath(name)));
}

} // namespace

// ---- ratings ----

struct RatingFilterRow {
    const char *name;
    int adobe;
    int own;
    int minimum;
    bool passes;
};

class KyFotoFilterRatingTest : public ::testing::TestWithParam<RatingFilterRow>
{
};

TEST_P(KyFotoFilterRatingTest, AdobeRatingDecidesUnlessItIsZero)
{
    const RatingFilterRow row = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const KyFoto foto = filterTestPhoto(QDir(dir.path()), QStringLiteral("rated.jpg"), row.adobe, row.own, {"", ""});
    // The cache starts cold: the filter itself must read the file.
    ASSERT_FALSE(KyFotoAccess::metaData(foto, BACKGROUND_JOB_PRIORITY_HIGH, true).isValid());

    const KyFotoFilter filter{KyFotoFilterRating(row.minimum)};
    EXPECT_EQ(filter.isFotoValid(foto), row.passes);
    EXPECT_EQ(filter.type(), FOTO_FILTER_TYPE_RATING);
    EXPECT_EQ(filter.minRating(), row.minimum);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KyFotoFilterRatingTest,
    ::testing::Values(RatingFilterRow{"AdobeBelowMinimumRejectsDespiteHighOwnRating", 2, 5, 3, false},
                      RatingFilterRow{"AdobeZeroLetsOwnRatingDecide", 0, 4, 3, true},
                      RatingFilterRow{"AdobeZeroAndOwnBelowMinimum", 0, 2, 3, false},
                      RatingFilterRow{"AdobeAtMinimumWithoutOwnRating", 3, 0, 3, true},
                      RatingFilterRow{"AdobeAboveMinimumAndOwnBelow", 5, 1, 4, true},
                      RatingFilterRow{"UnratedAgainstMinimumOne", 0, 0, 1, false},
                      RatingFilterRow{"ZeroMinimumLetsUnratedThrough", 0, 0, 0, true}),
    [](const ::testing::TestParamInfo<RatingFilterRow> &info) { return std::string(info.param.name); });

TEST(KyFotoFilterRatingEdgeTest, PhotosWithoutMetadataPassOnlyAZeroMinimum)
{
    const KyFoto gone = filterTestNamed(QStringLiteral("no-such-photo-for-the-rating-filter.jpg"));
    for (const KyFoto &foto : {gone, KyFoto()}) {
        EXPECT_FALSE(KyFotoAccess::metaData(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false).isValid());
        EXPECT_FALSE(KyFotoFilterRating(1).isFotoValid(foto));
        EXPECT_TRUE(KyFotoFilterRating(0).isFotoValid(foto));
    }
}

TEST(KyFotoFilterRatingEdgeTest, MetadataIsReadAtOnceAtTheImmediatePriorityAndThenServedFromTheCache)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const KyFoto foto = filterTestPhoto(QDir(dir.path()), QStringLiteral("cached.jpg"), 4, 2, {"Canon", "EOS"});
    EXPECT_FALSE(KyFotoAccess::metaData(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, true).isValid());
    EXPECT_FALSE(KyFotoAccess::metaData(foto, BACKGROUND_JOB_PRIORITY_URGENT, true).isValid());
    EXPECT_EQ(KyFotoAccess::adobeRating(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false), 4);
    EXPECT_EQ(KyFotoAccess::vemoRating(foto, BACKGROUND_JOB_PRIORITY_LOW, true), 2);
    EXPECT_EQ(KyFotoAccess::metaData(foto, BACKGROUND_JOB_PRIORITY_LOW, false).cameraMake(), QStringLiteral("Canon"));
}

// ---- camera ----

class KyFotoFilterCameraTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_dir->isValid());
        const QDir dir(s_dir->path());
        s_fotos = {filterTestPhoto(dir, QStringLiteral("canon.jpg"), 0, 0, {"Canon", "Canon EOS 5D"}),
                   filterTestPhoto(dir, QStringLiteral("nikon.jpg"), 0, 0, {"Unknown Maker", "NIKON D750"}),
                   filterTestPhoto(dir, QStringLiteral("sony.jpg"), 0, 0, {"SONY", "ILCE-7M3"}),
                   filterTestPhoto(dir, QStringLiteral("none.jpg"), 0, 0, {"", ""})};
    }
    static void TearDownTestSuite()
    {
        s_fotos.clear();
        s_dir.reset();
    }

    static std::unique_ptr<QTemporaryDir> s_dir;
    static QList<KyFoto> s_fotos;
};

std::unique_ptr<QTemporaryDir> KyFotoFilterCameraTest::s_dir;
QList<KyFoto> KyFotoFilterCameraTest::s_fotos;

TEST_F(KyFotoFilterCameraTest, CommaSeparatedPartsMatchMakeOrModelInAnyCase)
{
    const struct {
        const char *pattern;
        QStringList passing;
    } rows[] = {
        {"canon, nikon", {"canon.jpg", "nikon.jpg"}},
        {"  sony  ", {"sony.jpg"}},
        {"eos", {"canon.jpg"}},
        {"d750,ilce", {"nikon.jpg", "sony.jpg"}},
        {"leica", {}},
        // An empty part is contained in every text, the empty camera too.
        {"leica,", {"canon.jpg", "nikon.jpg", "sony.jpg", "none.jpg"}},
        {"leica,,pentax", {"canon.jpg", "nikon.jpg", "sony.jpg", "none.jpg"}},
        {"", {"canon.jpg", "nikon.jpg", "sony.jpg", "none.jpg"}},
    };
    for (const auto &row : rows) {
        const KyFotoFilter filter{KyFotoFilterCamera(QString::fromUtf8(row.pattern))};
        EXPECT_EQ(filterTestNames(filter.apply(s_fotos)), row.passing) << "pattern: " << row.pattern;
        EXPECT_EQ(filter.countValidFotos(s_fotos), row.passing.size()) << "pattern: " << row.pattern;
    }
}

TEST_F(KyFotoFilterCameraTest, EmptyPatternPassesPhotosWhoseMetadataCannotBeRead)
{
    const KyFoto gone = filterTestNamed(QStringLiteral("no-such-photo-for-the-camera-filter.jpg"));
    EXPECT_TRUE(KyFotoFilterCamera().isFotoValid(gone));
    EXPECT_FALSE(KyFotoFilterCamera(QStringLiteral("canon")).isFotoValid(gone));
}

TEST_F(KyFotoFilterCameraTest, HandleKeepsThePatternItWasMadeWith)
{
    KyFotoFilterCamera camera(QStringLiteral("sony"));
    const KyFotoFilter handle(camera);
    camera.setPattern(QStringLiteral("canon"));

    EXPECT_EQ(camera.cameraPattern(), QStringLiteral("canon"));
    EXPECT_EQ(handle.cameraPattern(), QStringLiteral("sony"));
    EXPECT_EQ(filterTestNames(handle.apply(s_fotos)), QStringList{QStringLiteral("sony.jpg")});
    EXPECT_TRUE(camera.isFotoValid(s_fotos.first()));
}

// ---- file names ----

TEST(KyFotoFilterFilenameTest, PatternIsACaseInsensitiveExpressionMatchedAnywhereInTheName)
{
    const struct {
        const char *pattern;
        const char *name;
        bool passes;
    } rows[] = {
        {"\\.png$", "a.PNG", true},
        {"\\.png$", "a.png.jpg", false},
        {"IMG_", "holiday_img_0001.jpg", true},
        {"IMG_", "IMG0001.jpg", false},
        {"^dsc", "xdsc.jpg", false},
        {"", "anything.jpg", true},
        // Regular expression, not a wildcard.
        {"*.jpg", "a.jpg", false},
        {"a.c", "abc.jpg", true},
        // Half-typed expressions match nothing rather than everything.
        {"IMG_(", "IMG_(1).jpg", false},
    };
    for (const auto &row : rows) {
        const QString pattern = QString::fromUtf8(row.pattern);
        const KyFoto foto = filterTestNamed(QString::fromUtf8(row.name));
        EXPECT_EQ(KyFotoFilterFilename(pattern).isFotoValid(foto), row.passes) << row.pattern << " on " << row.name;
        EXPECT_EQ(KyFotoFilterSearchField(pattern).isFotoValid(foto), row.passes)
            << row.pattern << " on " << row.name;
    }
}

TEST(KyFotoFilterFilenameTest, SearchFieldKeepsItsTypeThroughClonesAndHandles)
{
    const KyFotoFilterSearchField search(QStringLiteral("beach"));
    const std::unique_ptr<KyFotoFilterAbstract> clone(search.clone());
    EXPECT_EQ(clone->type(), FOTO_FILTER_TYPE_SEARCH_FIELD);
    EXPECT_EQ(clone->fileNamePattern(), QStringLiteral("beach"));
    EXPECT_TRUE(*clone == search);

    const KyFotoFilter handle(search);
    EXPECT_EQ(handle.type(), FOTO_FILTER_TYPE_SEARCH_FIELD);
    EXPECT_EQ(handle.fileNamePattern(), QStringLiteral("beach"));
    EXPECT_EQ(KyFotoFilter(KyFotoFilterFilename(QStringLiteral("beach"))).type(), FOTO_FILTER_TYPE_FILENAME);
}

// ---- used photos ----

TEST(KyFotoFilterUsedFotosTest, ContainerCountsDecideAndNoContainerRejectsAll)
{
    const KyFoto used = filterTestNamed(QStringLiteral("used.jpg"));
    const KyFoto unused = filterTestNamed(QStringLiteral("unused.jpg"));
    FilterTestContainer container;
    container.usages.insert(used, 2);
    const QList<KyFoto> fotos{used, unused};

    const KyFotoFilter wantUsed{KyFotoFilterUsedFotos(true, &container)};
    const KyFotoFilter wantUnused{KyFotoFilterUsedFotos(false, &container)};
    EXPECT_EQ(wantUsed.apply(fotos), QList<KyFoto>{used});
    EXPECT_EQ(wantUnused.apply(fotos), QList<KyFoto>{unused});
    EXPECT_TRUE(wantUsed.usedFotos());
    EXPECT_FALSE(wantUnused.usedFotos());
    EXPECT_EQ(container.questions, 4);
    // Every use counts, not only the QR-code links.
    EXPECT_EQ(container.qrCodeQuestions, 0);

    for (bool wanted : {true, false}) {
        const KyFotoFilterUsedFotos orphan(wanted, nullptr);
        EXPECT_FALSE(orphan.isFotoValid(used)) << wanted;
        EXPECT_FALSE(orphan.isFotoValid(unused)) << wanted;
    }
}

// ---- handles ----

TEST(KyFotoFilterHandleTest, EqualityComparesTheFiveSettingsAndTheType)
{
    FilterTestContainer one;
    FilterTestContainer two;
    const struct {
        const char *name;
        KyFotoFilter left;
        KyFotoFilter right;
        bool equal;
    } rows[] = {
        {"camera filters made apart", KyFotoFilter(KyFotoFilterCamera(QStringLiteral("canon"))),
         KyFotoFilter(KyFotoFilterCamera(QStringLiteral("canon"))), true},
        {"camera patterns differ", KyFotoFilter(KyFotoFilterCamera(QStringLiteral("canon"))),
         KyFotoFilter(KyFotoFilterCamera(QStringLiteral("Canon"))), false},
        {"camera and file name on one text", KyFotoFilter(KyFotoFilterCamera(QStringLiteral("x"))),
         KyFotoFilter(KyFotoFilterFilename(QStringLiteral("x"))), false},
        {"file name and search field", KyFotoFilter(KyFotoFilterFilename(QStringLiteral("x"))),
         KyFotoFilter(KyFotoFilterSearchField(QStringLiteral("x"))), false},
        {"ratings differ", KyFotoFilter(KyFotoFilterRating(3)), KyFotoFilter(KyFotoFilterRating(4)), false},
        {"rating zero and none", KyFotoFilter(KyFotoFilterRating(0)), KyFotoFilter(), false},
        {"used and unused", KyFotoFilter(KyFotoFilterUsedFotos(true, &one)),
         KyFotoFilter(KyFotoFilterUsedFotos(false, &one)), false},
        {"used with other containers", KyFotoFilter(KyFotoFilterUsedFotos(true, &one)),
         KyFotoFilter(KyFotoFilterUsedFotos(true, &two)), true},
        {"default and none", KyFotoFilter(), KyFotoFilter(KyFotoFilterNone()), true},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(row.left == row.right, row.equal) << row.name;
        EXPECT_EQ(row.left != row.right, !row.equal) << row.name;
    }
}

TEST(KyFotoFilterHandleTest, CopiesShareAndAMovedFromHandleLetsEverythingThrough)
{
    KyFotoFilter original{KyFotoFilterFilename(QStringLiteral("^keep"))};
    const KyFotoFilter copy = original;
    EXPECT_TRUE(copy == original);

    const KyFotoFilter moved = std::move(original);
    EXPECT_EQ(moved.fileNamePattern(), QStringLiteral("^keep"));
    EXPECT_EQ(original.type(), FOTO_FILTER_TYPE_NONE); // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(original.isFotoValid(filterTestNamed(QStringLiteral("drop.jpg"))));
    EXPECT_FALSE(moved.isFotoValid(filterTestNamed(QStringLiteral("drop.jpg"))));
}

TEST(KyFotoFilterHandleTest, ValidAndInvalidCountsAddUpToTheListWithDuplicates)
{
    const KyFoto a = filterTestNamed(QStringLiteral("a.png"));
    const KyFoto b = filterTestNamed(QStringLiteral("b.jpg"));
    const QList<KyFoto> fotos{a, b, a, a, b};
    const KyFotoFilter filter{KyFotoFilterFilename(QStringLiteral("png$"))};
    EXPECT_EQ(filter.countValidFotos(fotos), 3);
    EXPECT_EQ(filter.countInvalidFotos(fotos), 2);
    EXPECT_EQ(filter.apply(fotos), (QList<KyFoto>{a, a, a}));
    EXPECT_EQ(filter.countInvalidFotos({}), 0);
}

// ---- lists ----

TEST(KyFotoFilterListTest, EmptyListLetsEverythingThroughUnchanged)
{
    const QList<KyFoto> fotos{filterTestNamed(QStringLiteral("b.jpg")), KyFoto(),
                              filterTestNamed(QStringLiteral("a.jpg"))};
    const KyFotoFilterList list;
    EXPECT_EQ(list.apply(fotos), fotos);
    EXPECT_TRUE(list.isFotoValid(KyFoto()));
    EXPECT_TRUE(list.filters().isEmpty());
}

TEST(KyFotoFilterListTest, FiltersCombineWithAndKeepOrderAndStopAtTheFirstRejection)
{
    const KyFoto holidayPng = filterTestNamed(QStringLiteral("holiday-1.png"));
    const KyFoto holidayJpg = filterTestNamed(QStringLiteral("holiday-2.jpg"));
    const KyFoto homePng = filterTestNamed(QStringLiteral("home.png"));
    const KyFoto holidayPng3 = filterTestNamed(QStringLiteral("holiday-3.png"));
    FilterTestContainer container;

    KyFotoFilterList list;
    list.addFilter(KyFotoFilter(KyFotoFilterFilename(QStringLiteral("^holiday"))));
    list.addFilter(KyFotoFilter(KyFotoFilterSearchField(QStringLiteral("\\.png$"))));
    list.addFilter(KyFotoFilter(KyFotoFilterUsedFotos(false, &container)));

    const QList<KyFoto> fotos{holidayPng3, holidayJpg, homePng, holidayPng};
    EXPECT_EQ(list.apply(fotos), (QList<KyFoto>{holidayPng3, holidayPng}));
    EXPECT_EQ(container.questions, 2); // only what the name filters let through

    container.questions = 0;
    EXPECT_FALSE(list.isFotoValid(homePng));
    EXPECT_FALSE(list.isFotoValid(holidayJpg));
    EXPECT_EQ(container.questions, 0);
    EXPECT_TRUE(list.isFotoValid(holidayPng));
    EXPECT_EQ(container.questions, 1);

    container.usages.insert(holidayPng, 1);
    EXPECT_FALSE(list.isFotoValid(holidayPng));
}

TEST(KyFotoFilterListTest, TypeRemovedDropsOnlyThatTypeAndLeavesTheListAlone)
{
    KyFotoFilterList list;
    list.addFilter(KyFotoFilter(KyFotoFilterFilename(QStringLiteral("a"))));
    list.addFilter(KyFotoFilter(KyFotoFilterSearchField(QStringLiteral("b"))));
    list.addFilter(KyFotoFilter(KyFotoFilterRating(2)));
    list.addFilter(KyFotoFilter(KyFotoFilterFilename(QStringLiteral("c"))));

    const KyFotoFilterList withoutNames = list.typeRemoved(FOTO_FILTER_TYPE_FILENAME);
    ASSERT_EQ(withoutNames.filters().size(), 2);
    EXPECT_EQ(withoutNames.filters().at(0).type(), FOTO_FILTER_TYPE_SEARCH_FIELD);
    EXPECT_EQ(withoutNames.filters().at(1).type(), FOTO_FILTER_TYPE_RATING);
    EXPECT_EQ(list.filters().size(), 4);
    EXPECT_EQ(list.typeRemoved(FOTO_FILTER_TYPE_CAMERA), list);

    list.clear();
    EXPECT_TRUE(list.filters().isEmpty());
    EXPECT_EQ(list, KyFotoFilterList());
}

TEST(KyFotoFilterListTest, ListsAreEqualWithEqualFiltersInTheSameOrder)
{
    const KyFotoFilter rating{KyFotoFilterRating(3)};
    const KyFotoFilter camera{KyFotoFilterCamera(QStringLiteral("canon"))};
    KyFotoFilterList ratingThenCamera;
    ratingThenCamera.addFilter(rating);
    ratingThenCamera.addFilter(camera);
    KyFotoFilterList madeApart;
    madeApart.addFilter(KyFotoFilter(KyFotoFilterRating(3)));
    madeApart.addFilter(KyFotoFilter(KyFotoFilterCamera(QStringLiteral("canon"))));
    KyFotoFilterList cameraThenRating;
    cameraThenRating.addFilter(camera);
    cameraThenRating.addFilter(rating);
    KyFotoFilterList twice = ratingThenCamera;
    twice.addFilter(camera);

    EXPECT_TRUE(ratingThenCamera == madeApart);
    EXPECT_FALSE(ratingThenCamera != madeApart);
    EXPECT_TRUE(ratingThenCamera != cameraThenRating);
    EXPECT_TRUE(ratingThenCamera != twice);
    EXPECT_EQ(twice.filters().size(), 3);
}
