#pragma once

#include "KyAPMDataBase.h"
#include "KyArticle.h"
#include "KyArticleId.h"
#include "KyModel.h"
#include "KyModelLoadMode.h"
#include "KyPage.h"
#include "KyPageList.h"
#include "KyPageRegular.h"
#include "KyPageType.h"
#include "KyPageTypeList.h"
#include "KyProductTypeConfigRegistry.h"
#include "KyTestSupport.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace KyModelFixtures {

// The article test catalogue and its product types, loaded once per process.
inline void useTestCatalogue()
{
    static const bool loaded = [] {
        qputenv("KY_RESOURCE_DIR", QFile::encodeName(KyTest::dataFile(QStringLiteral("articles/resources"))));
        KyProductTypeConfigRegistry::instance()->load();
        return KyAPMDataBase::instance()->load(KyTest::dataFile(QStringLiteral("articles/catalogue.xml")));
    }();
    ASSERT_TRUE(loaded);
}

inline KyArticle article(int id)
{
    return KyArticle::createFromArticleId(KyArticleId(id));
}

// Catalogue articles the document tests build on.
enum : int {
    // Book, 24 to 128 pages in steps of 2, duplex.
    BookArticle = 1001,
    // Card of two products, 24 pages.
    CardArticle = 1008,
    // Wall calendar, not duplex: one page per spread.
    SimplexCalendarArticle = 1006,
    // Booklet, 24 to 48 pages in steps of 4.
    BookletArticle = 6004,
};

// The least product document: what the product classes add is not needed to
// exercise the document itself. Protected members are opened for the tests.
class TestModel : public KyModel
{
public:
    using KyModel::KyModel;

    KyMementoModel *createMemento() override { return nullptr; }
    QString defaultSaveName() override { return QStringLiteral("Testprojekt"); }

    using KyModel::adjustFotoBookPageCountBlankPages;
    using KyModel::createPageGenerationList;

protected:
    KyProductConverter *createConverter(const KyConfiguredArticle &, KyScene *, bool) override { return nullptr; }
    KyModelCheckerAbstract *createModelChecker() const override { return nullptr; }
};

inline TestModel *newModel(int articleId)
{
    return new TestModel(article(articleId), QFileInfo(), KyModelLoadMode(KyModelLoadModeNormal));
}

// A blank page of the type for the document, of the kind that carries such
// pages (card sides switch types only on regular pages); the document takes
// it over when the page is appended.
inline KyPage *newPage(KyModel *model, KyPageTypeEnum type)
{
    const int regular = KyPageTypeCardFront | KyPageTypeCardBack | KyPageTypeNormalPage | KyPageTypeEmptyPage;
    if ((type & ~regular) == 0)
        return new KyPageRegular(model, KyPageType(type));
    return new KyPage(model, KyPageType(type));
}

inline KyPageList newPages(KyModel *model, KyPageTypeEnum type, int count)
{
    KyPageList pages;
    for (int i = 0; i < count; ++i)
        pages.append(newPage(model, type));
    return pages;
}

} // namespace KyModelFixtures
