#include "KyProductTypeConfigRegistryAbstract.h"

#include "KyProductCheckerRegistry.h"
#include "KyProductTypeFixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace KyProductTypeFixtures;

namespace {

// A registry over folders of the test's choosing.
class ConfigFolderRegistry : public KyProductTypeConfigRegistryAbstract
{
public:
    explicit ConfigFolderRegistry(const QStringList &folders)
    {
        for (const QString &folder : folders)
            m_dirs.append(QDir(folder));
        load();
    }

protected:
    QList<QDir> supervisedDirs() const override { return m_dirs; }

private:
    QList<QDir> m_dirs;
};

KyProductType configType(const char *code)
{
    return KyProductType(QString::fromLatin1(code));
}

QSet<QString> codes(const KyProductTypeList &list)
{
    QSet<QString> result;
    for (const KyProductType &productType : list)
        result.insert(productType.toString());
    return result;
}

QSet<QString> codes(const QSet<KyProductType> &set)
{
    return codes(KyProductTypeList(set.values()));
}

void writeProduct(const QString &folder, const QString &fileName, const QString &productXml)
{
    QFile file(QDir(folder).filePath(fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("<products>%1</products>").arg(productXml).toUtf8());
}

// Every product type of both fixture folders that is read.
const QSet<QString> allFixtureCodes = {"FB14", "KAL23", "KD10", "KF10", "KV10", "ADV24", "SC30",
                                       "POSTER60", "ALU40", "FRAME30", "DUP1", ""};

class KyProductTypeConfigRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KyTest::MessageCapture capture;
        registry = std::make_unique<ConfigFolderRegistry>(QStringList{writableDir(), installedDir()});
        loadWarnings = capture.warnings();
    }

    std::unique_ptr<ConfigFolderRegistry> registry;
    QStringList loadWarnings;
};

TEST_F(KyProductTypeConfigRegistryTest, ReadsEveryProductFileOfItsFolders)
{
    EXPECT_EQ(codes(registry->allProducts()), allFixtureCodes);
    EXPECT_FALSE(registry->allProducts().contains(configType("INSIDE"))) << "sub-folders are not read";
    EXPECT_FALSE(registry->allProducts().contains(configType("FB09"))) << "the legacy folder is a sub-folder";

    // The broken file is named with its absolute path and skipped.
    const QString broken = QFileInfo(QDir(installedDir()).filePath(QStringLiteral("malformed.xml"))).absoluteFilePath();
    EXPECT_TRUE(loadWarnings.contains(QStringLiteral("could not open ") + broken)) << loadWarnings.join('\n').toStdString();
    EXPECT_FALSE(registry->allProducts().contains(configType("BROKEN")));

    // A file without "product" is kept under the empty product type, and is
    // not valid.
    EXPECT_NE(registry->description(KyProductType()), registry->voidDescription());
    EXPECT_FALSE(registry->isValid(KyProductType()));
}

TEST_F(KyProductTypeConfigRegistryTest, FirstFolderAndLaterFileWin)
{
    // The writable folder overrides the installed book.
    const KyProductTypeDescription *book = registry->description(configType("FB14"));
    EXPECT_EQ(book->priceListCategory(), "Fotobuch A4 (neu)");
    EXPECT_EQ(book->coverType().value(), KyCoverTypeSoftcover);

    // In one folder the later file in the listing (by name, ignoring case:
    // "duplicate-a" before "Duplicate-b") wins.
    EXPECT_EQ(registry->description(configType("DUP1"))->priceListCategory(), "second");

    // With the folders the other way round, the installed book wins.
    const ConfigFolderRegistry reversed(QStringList{installedDir(), writableDir()});
    EXPECT_EQ(reversed.description(configType("FB14"))->priceListCategory(), "Fotobuch A4");
}

TEST_F(KyProductTypeConfigRegistryTest, UnknownProductTypesGetTheVoidDescription)
{
    for (const KyProductType &unknown : {configType("NOPE"), configType("fb14")}) {
        SCOPED_TRACE(unknown.toString().toStdString());
        EXPECT_EQ(registry->description(unknown), registry->voidDescription());
        EXPECT_FALSE(registry->isValid(unknown));
        EXPECT_FALSE(registry->exists(unknown));
        EXPECT_EQ(registry->articleClass(unknown).value(), KyArticleClassNone);
        EXPECT_FALSE(registry->horizontalPages(unknown)) << "the void description is default-constructed";
        EXPECT_EQ(registry->pageTypes(unknown, 3).size(), 1);
        EXPECT_TRUE(registry->variants(unknown).isEmpty());
    }
    EXPECT_FALSE(registry->voidDescription()->isValid());
    EXPECT_NE(registry->voidDescription(), nullptr);

    EXPECT_TRUE(registry->isValid(configType("FB14")));
    EXPECT_TRUE(registry->exists(configType("FRAME30")));
}

TEST_F(KyProductTypeConfigRegistryTest, IsTheProductTypeChecker)
{
    EXPECT_EQ(registry->type(), ProductTypeChecker);
    EXPECT_TRUE(registry->isValidBoxStyle(configType("NOPE"), KyArticleVariants()));
    EXPECT_TRUE(registry->isValidBoxStyle(configType("FB14"), KyArticleVariants(QStringLiteral("boxstyle"), QStringLiteral("x"))));
}

TEST_F(KyProductTypeConfigRegistryTest, ListsAreSortedByCode)
{
    const KyProductTypeList all = registry->allProducts();
    QStringList listed = all.toStringList();
    QStringList sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(listed, sorted);

    const KyProductTypeList unclassified = registry->findAllIn(KyProductClassificationGroup());
    EXPECT_TRUE(std::is_sorted(unclassified.begin(), unclassified.end(), [](const KyProductType &a, const KyProductType &b) {
        return a.toString() < b.toString();
    }));
}

TEST_F(KyProductTypeConfigRegistryTest, FindsProductsByClassAndCover)
{
    using Classes = KyEmptyMeansAllSet<KyArticleClass>;
    using Covers = KyEmptyMeansAllSet<KyCoverType>;
    const struct
    {
        const char *name;
        Classes classes;
        Covers covers;
        QSet<QString> expected;
    } cases[] = {
        {"both empty stands for all", Classes(), Covers(), {}},
        {"cards", Classes{KyArticleClass(KyArticleClassCard)}, Covers(), {"KD10", "KF10", "KV10"}},
        {"hard covers", Classes(), Covers{KyCoverType(KyCoverTypeHardcover)}, {"SC30"}},
        {"books in soft cover", Classes{KyArticleClass(KyArticleClassBook)}, Covers{KyCoverType(KyCoverTypeSoftcover)},
         {"FB14", "DUP1"}},
        {"class equality, not bits", Classes{KyArticleClass(KyArticleClassCalendar)}, Covers(), {}},
        {"no such combination", Classes{KyArticleClass(KyArticleClassCard)}, Covers{KyCoverType(KyCoverTypeHardcover)},
         {}},
        {"pre-assembled without cover", Classes{KyArticleClass(KyArticleClassPreAssembled)},
         Covers{KyCoverType(KyCoverTypeNone)}, {"FRAME30"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codes(registry->findProducts(c.classes, c.covers)), c.expected);
    }
}

TEST_F(KyProductTypeConfigRegistryTest, ClassQueries)
{
    EXPECT_EQ(registry->firstValidProduct(KyProductTypeList({configType("NOPE"), KyProductType(), configType("KD10"), configType("FB14")})),
              configType("KD10"));
    EXPECT_EQ(registry->firstValidProduct(KyProductTypeList({configType("NOPE"), KyProductType()})), KyProductType());
    EXPECT_EQ(registry->firstValidProduct(KyProductTypeList()), KyProductType());

    EXPECT_EQ(registry->articleClass(configType("KAL23")).value(), KyArticleClassNormalCalendar);
    EXPECT_TRUE(registry->hasArticleClass(configType("KAL23"), KyArticleClass(KyArticleClassCalendar))) << "shares a bit";
    EXPECT_FALSE(registry->hasArticleClass(configType("KAL23"), KyArticleClass(KyArticleClassAgenda)));
    EXPECT_FALSE(registry->hasArticleClass(configType("NOPE"), KyArticleClass(KyArticleClassCard)));
}

TEST_F(KyProductTypeConfigRegistryTest, ClassificationsOfWallDecor)
{
    const KyProductClassificationGroup poster(QStringLiteral("Poster"));
    const KyProductClassificationGroup alu(QStringLiteral("Foto auf Alu-Dibond"));
    EXPECT_EQ(registry->findAllIn(poster), KyProductTypeList({configType("POSTER60")}));
    EXPECT_EQ(registry->findAllIn(alu), KyProductTypeList({configType("ALU40")}));
    EXPECT_TRUE(registry->findAllIn(KyProductClassificationGroup(QStringLiteral("Leinwand"))).isEmpty());
    EXPECT_EQ(codes(registry->findAllIn(KyProductClassificationGroup())),
              (allFixtureCodes - QSet<QString>{"POSTER60", "ALU40"}));

    const KyProductClassificationManager decor =
        registry->createProductClassifationManager(KyArticleClass(KyArticleClassDeko));
    EXPECT_EQ(decor.classificationGroups().size(), 2);
    EXPECT_EQ(decor.classificationGroup(configType("POSTER60")), poster);
    EXPECT_EQ(decor.type(alu, QStringLiteral("40x30"), KyDistanceUnit(KyDistanceUnitCentimetre)), configType("ALU40"));

    const KyProductClassificationManager cards =
        registry->createProductClassifationManager(KyArticleClass(KyArticleClassCard));
    EXPECT_TRUE(cards.type(poster, QStringLiteral("60x40"), KyDistanceUnit(KyDistanceUnitCentimetre)).isUnknown());
    EXPECT_EQ(cards.classificationGroups(), (QList<KyProductClassificationGroup>{KyProductClassificationGroup()}));
}

TEST(KyProductTypeConfigRegistryFolderTest, PageFilesInProductionOrder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeProduct(folder.path(), QStringLiteral("a.xml"),
                 QStringLiteral("<product name=\"N312\" class=\"card\" binding=\"GIFT\">"
                                "<productionnumbering>3,1,2</productionnumbering></product>"));
    writeProduct(folder.path(), QStringLiteral("b.xml"),
                 QStringLiteral("<product name=\"N2143\" class=\"card\" binding=\"GIFT\">"
                                "<productionnumbering>2,1,4,3</productionnumbering></product>"));
    writeProduct(folder.path(), QStringLiteral("c.xml"),
                 QStringLiteral("<product name=\"PLAIN\" class=\"card\" binding=\"GIFT\"/>"));
    const ConfigFolderRegistry registry(QStringList{folder.path()});

    const QStringList abc = {"a", "b", "c"};
    const QStringList abcde = {"a", "b", "c", "d", "e"};
    const struct
    {
        const char *name;
        KyProductType productType;
        QStringList names;
        QStringList expected;
    } cases[] = {
        {"numbering 3,1,2", configType("N312"), abc, {"b", "c", "a"}},
        // 2,1,4,3 continues with 4: c and e share the number 4 and keep their order.
        {"equal numbers keep their order", configType("N2143"), abcde, {"b", "a", "d", "c", "e"}},
        {"no numbering", configType("PLAIN"), abcde, abcde},
        {"product type of the empty text", KyProductType(), abc, abc},
        {"no names", configType("N312"), {}, {}},
        // Unknown types are numbered 1, 2, 3 by the void description.
        {"unknown product type", configType("NOPE"), abc, abc},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(registry.sortPageFileNameListInInternOrder(c.productType, c.names), c.expected);
    }

    // More names than numbers are made: the names past the limit follow on.
    QStringList many;
    for (int i = 0; i < KyProductTypeDescription::maxPageCount + 3; ++i)
        many.append(QString::number(i));
    KyTest::MessageCapture capture;
    const QStringList sorted = registry.sortPageFileNameListInInternOrder(configType("N312"), many);
    ASSERT_EQ(sorted.size(), many.size());
    EXPECT_EQ(sorted.mid(0, 4), (QStringList{"1", "2", "0", "3"})) << "3,1,2 continues with 3, 4 ...";
    EXPECT_EQ(sorted.mid(sorted.size() - 3), many.mid(many.size() - 3));
    EXPECT_EQ(capture.warnings().size(), 1);
}

TEST(KyProductTypeConfigRegistryFolderTest, QuestionsPassedToTheDescription)
{
    const ConfigFolderRegistry registry(QStringList{installedDir()});
    const KyProductType book = configType("FB14");
    const KyJigType background(KyJigTypeBackground);

    EXPECT_TRUE(registry.thereIsOnlyOneAllowedBackgroundCategory(book, KyPageType(KyPageTypeFullCover)));
    EXPECT_FALSE(registry.thereIsOnlyOneAllowedBackgroundCategory(book, KyPageType(KyPageTypeNormalPage)))
        << "two categories";
    EXPECT_FALSE(registry.thereIsOnlyOneAllowedBackgroundCategory(book, KyPageType(KyPageTypeSpine))) << "none";
    EXPECT_EQ(registry.allowedJigCategories(book, KyPageType(KyPageTypeNormalPage), background).size(), 2);
    EXPECT_TRUE(registry.limitJigCategories(book, KyPageType(KyPageTypeFullCover), background));
    EXPECT_FALSE(registry.limitJigCategories(book, KyPageType(KyPageTypeFullCover), KyJigType(KyJigTypeClipart)));
    EXPECT_TRUE(registry.fullBackgroundOnEachPage(book));
    EXPECT_TRUE(registry.horizontalPages(book));
    EXPECT_FALSE(registry.horizontalPages(configType("KAL23")));
    EXPECT_EQ(registry.pageTypes(book, 2).size(), 4);
    EXPECT_EQ(registry.productionNumberingList(book, 4), (KyProductionNumberingList{0, 1, 2, 3}));
    EXPECT_EQ(registry.variants(book).size(), 2);
}

TEST(KyProductTypeConfigRegistryFolderTest, MissingOrEmptyFoldersAddNothing)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const ConfigFolderRegistry registry(QStringList{empty.path() + QStringLiteral("/missing"), empty.path()});
    EXPECT_TRUE(registry.allProducts().isEmpty());
    EXPECT_EQ(registry.description(configType("FB14")), registry.voidDescription());
}

TEST(KyProductTypeConfigRegistryFolderTest, ASecondLoadOnlyAddsNewProductTypes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeProduct(folder.path(), QStringLiteral("one.xml"),
                 QStringLiteral("<product name=\"ONE\" class=\"card\" binding=\"GIFT\"/>"));
    writeProduct(folder.path(), QStringLiteral("two.xml"),
                 QStringLiteral("<product name=\"TWO\" class=\"card\" binding=\"GIFT\"/>"));
    ConfigFolderRegistry registry(QStringList{folder.path()});
    const KyProductTypeDescription *one = registry.description(configType("ONE"));
    ASSERT_TRUE(one->isValid());

    // One file changed, one removed, one added.
    writeProduct(folder.path(), QStringLiteral("one.xml"), QStringLiteral("<product name=\"ONE\" class=\"book\"/>"));
    ASSERT_TRUE(QFile::remove(QDir(folder.path()).filePath(QStringLiteral("two.xml"))));
    writeProduct(folder.path(), QStringLiteral("three.xml"),
                 QStringLiteral("<product name=\"THREE\" class=\"book\" binding=\"SOFT\"/>"));
    registry.load();

    EXPECT_EQ(registry.description(configType("ONE")), one) << "kept, not replaced";
    EXPECT_EQ(one->articleClass().value(), KyArticleClassCard);
    EXPECT_TRUE(registry.isValid(configType("TWO"))) << "a removed file keeps its description";
    EXPECT_TRUE(registry.isValid(configType("THREE")));
    EXPECT_EQ(registry.allProducts().toStringList(), (QStringList{"ONE", "THREE", "TWO"}));
}

TEST(KyProductTypeConfigRegistryFolderTest, CopySharesTheDescriptions)
{
    const ConfigFolderRegistry registry(QStringList{installedDir()});
    const ConfigFolderRegistry copy(registry);
    EXPECT_EQ(copy.description(configType("KD10")), registry.description(configType("KD10")));
    EXPECT_EQ(copy.voidDescription(), registry.voidDescription());
}

// Checkers of the product-checker registry take part in the list of
// available products; the checker of kind 8 lies outside the mask.
class RefusingChecker : public KyProductChecker
{
public:
    RefusingChecker(KyProductCheckerType kind, QSet<QString> refused)
        : m_kind(kind)
        , m_refused(std::move(refused))
    {
    }
    bool isValid(const KyProductType &productType) const override
    {
        return !m_refused.contains(productType.toString());
    }
    KyProductCheckerType type() const override { return m_kind; }
    bool isValidBoxStyle(const KyProductType &, const KyArticleVariants &) const override { return true; }

private:
    KyProductCheckerType m_kind;
    QSet<QString> m_refused;
};

// A product file nested a hundred thousand levels deep overflowed the stack
// inside the DOM parser; it is refused and the other files are still read.
TEST(KyProductTypeConfigRegistryHostile, deeplyNestedFileIsSkippedWithAWarning)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeProduct(folder.path(), QStringLiteral("good.xml"),
                 QStringLiteral("<product name=\"GOOD\" class=\"card\" binding=\"GIFT\"/>"));
    writeProduct(folder.path(), QStringLiteral("deep.xml"),
                 QStringLiteral("<product name=\"DEEP\" class=\"card\">")
                     + QStringLiteral("<pages>").repeated(100000) + QStringLiteral("</pages>").repeated(100000)
                     + QStringLiteral("</product>"));

    KyTest::MessageCapture capture;
    const ConfigFolderRegistry registry(QStringList{folder.path()});
    EXPECT_TRUE(registry.description(configType("GOOD"))->isValid());
    EXPECT_FALSE(registry.description(configType("DEEP"))->isValid());
    const QString warnings = capture.warnings().join(QLatin1Char('\n'));
    EXPECT_TRUE(warnings.contains(QDir(folder.path()).filePath(QStringLiteral("deep.xml")) + QLatin1String(":1:")))
        << warnings.toStdString();
    EXPECT_TRUE(warnings.contains(QLatin1String("nest deeper than"))) << warnings.toStdString();
}

TEST_F(KyProductTypeConfigRegistryTest, AvailableProductsPassEveryUsualChecker)
{
    RefusingChecker startScreen(StartScreenChecker, {"KD10"});
    RefusingChecker portal(DownloadPortalChecker, allFixtureCodes);
    KyProductCheckerRegistry *checkers = KyProductCheckerRegistry::instance();
    checkers->registerChecker(registry.get());
    checkers->registerChecker(&startScreen);
    checkers->registerChecker(&portal);

    const QSet<QString> available = codes(registry->allAvailableProducts());

    checkers->unregisterChecker(&portal);
    checkers->unregisterChecker(&startScreen);
    checkers->unregisterChecker(registry.get());

    // Not offered: the card the start screen refuses, and the descriptions
    // that are not valid (the file without "product").
    EXPECT_EQ(available, (allFixtureCodes - QSet<QString>{"KD10", ""}));
}

// Readers keep asking while a second load adds product types: each answer
// comes from the state before or after the load, never from one in between.
TEST(KyProductTypeConfigRegistryFolderTest, ConcurrentReadsDuringASecondLoad)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    constexpr int firstCount = 50;
    constexpr int secondCount = 400;
    for (int i = 0; i < firstCount; ++i)
        writeProduct(folder.path(), QStringLiteral("a%1.xml").arg(i),
                     QStringLiteral("<product name=\"A%1\" class=\"card\" binding=\"GIFT\"/>").arg(i));
    ConfigFolderRegistry registry(QStringList{folder.path()});
    for (int i = 0; i < secondCount; ++i)
        writeProduct(folder.path(), QStringLiteral("b%1.xml").arg(i),
                     QStringLiteral("<product name=\"B%1\" class=\"book\" binding=\"SOFT\"/>").arg(i));

    std::atomic<bool> loaded{false};
    std::atomic<int> failures{0};
    std::atomic<int> readsAfterLoad{0};
    // std::thread, not QThread: its join is a synchronisation the thread
    // sanitizer sees, so the next test may reuse this stack frame.
    std::vector<std::thread> readers;
    for (int r = 0; r < 4; ++r) {
        readers.emplace_back([&, r] {
            const KyProductType stable = configType("A7");
            const KyProductType added = KyProductType(QStringLiteral("B%1").arg(secondCount - 1 - r));
            int rounds = 0;
            while (readsAfterLoad.load() < 200 && rounds < 1000000) {
                ++rounds;
                const bool after = loaded.load();
                const int count = registry.allProducts().size();
                if (count != firstCount && count != firstCount + secondCount)
                    ++failures;
                if (!registry.isValid(stable) || registry.description(stable)->articleClass() != KyArticleClassCard)
                    ++failures;
                const bool found = registry.description(added) != registry.voidDescription();
                if (after && !found)
                    ++failures;
                if (found && !registry.description(added)->isValid())
                    ++failures;
                if (registry.findProducts({KyArticleClass(KyArticleClassCard)}, {}).size() != firstCount)
                    ++failures;
                if (after)
                    ++readsAfterLoad;
            }
        });
    }
    QThread::msleep(20);
    registry.load();
    loaded = true;
    // Each reader stops after a bounded number of rounds.
    for (auto &reader : readers)
        reader.join();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_GE(readsAfterLoad.load(), 200);
    EXPECT_EQ(registry.allProducts().size(), firstCount + secondCount);
}

} // namespace
