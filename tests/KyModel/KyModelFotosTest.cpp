#include "KyFoto.h"
#include "KyFotoList.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyMerrowinPosition.h"
#include "KyModelTestDocument.h"
#include "KyRotatedRect.h"
#include "KyTestArea.h"
#include "KyTestFotoAreas.h"
#include "KyTestPhotos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace KyModelFixtures;

namespace {

// A document with pages and photo files made for the test; the pages own the
// areas put on them. Each test writes into a folder of its own, so photos
// and their recorded relationships never meet those of another test.
class KyModelFotosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useTestCatalogue());
        ASSERT_TRUE(m_dir.isValid());
    }

    void build(int articleId, int pageCount)
    {
        m_model.reset(newModel(articleId));
        m_model->appendPages(newPages(m_model.get(), KyPageTypeNormalPage, pageCount));
        pages = m_model->pages();
        ASSERT_EQ(pages.size(), pageCount);
    }

    KyFoto still(const QString &name)
    {
        const QString path = m_dir.filePath(name + QStringLiteral(".jpg"));
        EXPECT_TRUE(KyTestPhotos::writeBareJpeg(path));
        return KyFoto(QFileInfo(path));
    }

    KyFoto clip(const QString &name)
    {
        const QString path = m_dir.filePath(name + QStringLiteral(".mp4"));
        EXPECT_TRUE(QFile::copy(KyTest::dataFile(QStringLiteral("videos/counter-25fps.mp4")), path));
        return KyFoto(QFileInfo(path));
    }

    // A still taken from the video, as the video editor records it.
    KyFoto frameOf(const KyFoto &video, const QString &name)
    {
        const KyFoto frame = still(name);
        EXPECT_TRUE(KyFotoParentChildRelationshipRegistry::instance()->addRelationship(
            video, frame, KyFotoRelationshipNature(RELATIONSHIP_IS_FRAME_OF)));
        return frame;
    }

    // Well inside the page, whatever the product's page size.
    QRectF inside(int page) const
    {
        const QSizeF size = pages[page]->usableSize();
        return QRectF(size.width() / 10, size.height() / 10, size.width() / 4, size.height() / 4);
    }

    KyMerrowinPosition at(int page) const { return at(page, inside(page)); }
    KyMerrowinPosition at(int page, const QRectF &rect) const
    {
        return KyMerrowinPosition(pages[page], KyRotatedRect(rect), 1);
    }

    KyTestFotoArea *photo(int page, const KyFoto &foto, KyAreaTypeEnum type = KyAreaTypeImageArea)
    {
        auto *area = new KyTestFotoArea(at(page), foto, KyAreaType(type));
        pages[page]->appendArea(area, false);
        return area;
    }

    KyTestQRCodeArea *code(int page, const KyFoto &video)
    {
        auto *area = new KyTestQRCodeArea(at(page), video);
        pages[page]->appendArea(area, false);
        return area;
    }

    // An area of the kind that is no photo container.
    KyTestArea *plain(int page, KyAreaTypeEnum type)
    {
        auto *area = new KyTestArea(at(page), KyAreaAbility(KyAreaAbilityAll), KyAreaType(type));
        pages[page]->appendArea(area, false);
        return area;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TestModel> m_model;
    KyPageList pages;
};

} // namespace

TEST_F(KyModelFotosTest, PhotosOfAKindAreListedOnceAtTheirFirstUse)
{
    ASSERT_NO_FATAL_FAILURE(build(BookArticle, 4));
    const KyFoto beach = still(QStringLiteral("beach"));
    const KyFoto dog = still(QStringLiteral("dog"));
    const KyFoto sky = still(QStringLiteral("sky"));
    EXPECT_TRUE(m_model->fotos(KyAreaType(KyAreaTypeAbstractImageArea)).isEmpty());

    photo(0, beach);
    photo(1, KyFoto()); // an empty frame
    photo(1, dog);
    photo(2, beach);
    photo(3, sky, KyAreaTypeImageBackgroundArea);
    photo(3, beach);
    plain(3, KyAreaTypeImageArea); // shows no photo of its own

    EXPECT_EQ(m_model->fotos(KyAreaType(KyAreaTypeImageArea)), KyFotoList({beach, dog}));
    EXPECT_EQ(m_model->fotos(KyAreaType(KyAreaTypeAbstractImageArea)), KyFotoList({beach, dog, sky}));
    EXPECT_EQ(m_model->fotos(KyAreaType(KyAreaTypeImageBackgroundArea)), KyFotoList({sky}));
    EXPECT_TRUE(m_model->fotos(KyAreaType(KyAreaTypeTextArea)).isEmpty());
}

TEST_F(KyModelFotosTest, VideosOfCodesComeFirstThenThoseOfShownFramesEachOnce)
{
    ASSERT_NO_FATAL_FAILURE(build(BookArticle, 4));
    const KyFoto party = clip(QStringLiteral("party"));
    const KyFoto garden = clip(QStringLiteral("garden"));
    const KyFoto partyFrame = frameOf(party, QStringLiteral("party-frame"));
    const KyFoto gardenFrame = frameOf(garden, QStringLiteral("garden-frame"));
    // An edit of a frame still comes from the video.
    const KyFoto gardenEdit = still(QStringLiteral("garden-edit"));
    ASSERT_TRUE(KyFotoParentChildRelationshipRegistry::instance()->addRelationship(
        gardenFrame, gardenEdit, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY)));

    photo(0, gardenFrame);
    photo(0, still(QStringLiteral("plain-photo")));
    photo(1, partyFrame, KyAreaTypeImageBackgroundArea);
    photo(2, gardenEdit);
    code(3, party);
    code(3, KyFoto()); // a code before its video is chosen

    // The code's video leads although its page comes last; the frame of the
    // same video adds nothing.
    EXPECT_EQ(m_model->videos(), KyFotoList({party, garden}));
}

TEST_F(KyModelFotosTest, OnlyACodeMeansTheDocumentHasVideos)
{
    ASSERT_NO_FATAL_FAILURE(build(BookArticle, 2));
    const KyFoto party = clip(QStringLiteral("party"));
    photo(0, frameOf(party, QStringLiteral("party-frame")));
    EXPECT_EQ(m_model->videos(), KyFotoList({party}));
    // A printed frame books no video add-on.
    EXPECT_FALSE(m_model->containsVideos());

    code(1, party);
    EXPECT_TRUE(m_model->containsVideos());
    EXPECT_EQ(m_model->videos(), KyFotoList({party}));
}

TEST_F(KyModelFotosTest, PhotoAreasAreFoundByTheirId)
{
    ASSERT_NO_FATAL_FAILURE(build(BookArticle, 4));
    KyTestFotoArea *frame = photo(3, still(QStringLiteral("beach")));
    KyTestFotoArea *background = photo(1, KyFoto(), KyAreaTypeImageBackgroundArea);
    KyTestArea *text = plain(2, KyAreaTypeTextArea);
    KyTestArea *notAPhotoArea = plain(2, KyAreaTypeImageArea);

    EXPECT_EQ(m_model->findFotoAreaWithId(int(frame->id())), frame);
    EXPECT_EQ(m_model->findFotoAreaWithId(int(background->id())), background);
    EXPECT_EQ(m_model->findFotoAreaWithId(int(text->id())), nullptr);
    EXPECT_EQ(m_model->findFotoAreaWithId(int(notAPhotoArea->id())), nullptr);
    const quint32 highest = std::max({frame->id(), background->id(), text->id(), notAPhotoArea->id()});
    EXPECT_EQ(m_model->findFotoAreaWithId(int(highest + 1)), nullptr);
    EXPECT_EQ(m_model->findFotoAreaWithId(-1), nullptr);
}

namespace {

// How the first spread of a calendar is filled: photo frames (filled or
// not), whether a text sits beside them, and how many spreads there are.
struct DecisiveCase
{
    const char *name;
    int spreads;
    std::vector<bool> framesFilled;
    bool withText;
    bool decides;
};

const DecisiveCase kDecisiveCases[] = {
    {"OneFilledFrame", 1, {true}, false, true},
    {"OneFrameBesideAText", 1, {true}, true, true},
    {"OneEmptyFrame", 1, {false}, false, false},
    {"TwoFrames", 1, {true, true}, false, false},
    {"NoFrame", 1, {}, true, false},
    {"SecondSpread", 2, {true}, false, false},
};

class KyModelDecisivePhotoTest : public KyModelFotosTest, public ::testing::WithParamInterface<DecisiveCase>
{
};

} // namespace

TEST_P(KyModelDecisivePhotoTest, OnlyTheOneFrameOfAOneSpreadProductDecides)
{
    const DecisiveCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(build(SimplexCalendarArticle, c.spreads));
    ASSERT_EQ(m_model->countScenes(), c.spreads);
    if (c.withText)
        plain(0, KyAreaTypeTextArea);
    KyFoto first;
    for (std::size_t i = 0; i < c.framesFilled.size(); ++i) {
        const KyFoto shown = c.framesFilled[i] ? still(QStringLiteral("photo%1").arg(i)) : KyFoto();
        if (i == 0)
            first = shown;
        photo(0, shown);
    }

    const KyFoto decisive = m_model->deceisivePhoto();
    EXPECT_EQ(decisive.isValid(), c.decides);
    if (c.decides)
        EXPECT_EQ(decisive, first);
}

INSTANTIATE_TEST_SUITE_P(KyModel, KyModelDecisivePhotoTest, ::testing::ValuesIn(kDecisiveCases),
                         [](const ::testing::TestParamInfo<DecisiveCase> &info) { return info.param.name; });

namespace {

struct OrderableCase
{
    const char *name;
    int articleId;
    bool needsFotos;
};

const OrderableCase kOrderableCases[] = {
    {"Book", BookArticle, true},
    {"Card", CardArticle, true},
    {"Calendar", SimplexCalendarArticle, false},
};

class KyModelOrderableTest : public KyModelFotosTest, public ::testing::WithParamInterface<OrderableCase>
{
};

} // namespace

TEST_P(KyModelOrderableTest, ProductsThatSellOnlyWithPhotos)
{
    m_model.reset(newModel(GetParam().articleId));
    EXPECT_EQ(m_model->needsFotosToBeOrderable(), GetParam().needsFotos);
}

INSTANTIATE_TEST_SUITE_P(KyModel, KyModelOrderableTest, ::testing::ValuesIn(kOrderableCases),
                         [](const ::testing::TestParamInfo<OrderableCase> &info) { return info.param.name; });
