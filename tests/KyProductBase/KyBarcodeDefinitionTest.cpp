#include "KyBarcodeDefinition.h"
#include "KyBarcodeDefinitionList.h"
#include "KyStrictOrdering.h"

#include <KyTestSupport.h>

#include <QDomDocument>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QDomElement parse(const QString &xml)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(xml)) << qPrintable(xml);
    return document.documentElement();
}

struct Barcode : KyBarcodeDefinition {
    Barcode(const QRect &rect, int pageNr, const QString &imageName)
        : KyBarcodeDefinition(rect, pageNr, imageName)
    {
    }
    explicit Barcode(const KyBarcodeDefinition &definition)
        : KyBarcodeDefinition(definition)
    {
    }
    using KyBarcodeDefinition::imageName;
};

struct BarcodeList : KyBarcodeDefinitionList {
    explicit BarcodeList(const KyBarcodeDefinitionList &list)
        : KyBarcodeDefinitionList(list)
    {
    }
    using KyBarcodeDefinitionList::findDefinition;
};

QString imageNameOf(const KyBarcodeDefinition &definition)
{
    return Barcode(definition).imageName();
}

struct ReadCase {
    const char *name;
    const char *xml;
    KyDistanceUnitEnum unit;
    QRect rect;
    int pageNr;
    const char *imageName;
    bool valid;
};

const ReadCase readCases[] = {
    {"all attributes",
     R"(<barcode position_x="10" position_y="100" width="50" height="30" pageNr="3"/>)", KyDistanceUnitBase,
     QRect(10, 70, 50, 30), 3, "dummy-barcode.png", true},
    {"no attributes", "<barcode/>", KyDistanceUnitBase, QRect(1, 0, 1, 1), 0, "dummy-barcode.png", true},
    {"zero width", R"(<barcode width="0"/>)", KyDistanceUnitBase, QRect(1, 0, 0, 1), 0, "dummy-barcode.png", false},
    {"empty image", R"(<barcode image=""/>)", KyDistanceUnitBase, QRect(1, 0, 1, 1), 0, "", false},
    {"image trimmed", R"(<barcode image="  ean.png "/>)", KyDistanceUnitBase, QRect(1, 0, 1, 1), 0, "ean.png",
     true},
    {"top truncated towards zero", R"(<barcode position_y="0.5" height="1.2"/>)", KyDistanceUnitBase,
     QRect(1, 0, 1, 1), 0, "dummy-barcode.png", true},
    {"negative top truncated towards zero", R"(<barcode position_y="0.5" height="2.7"/>)", KyDistanceUnitBase,
     QRect(1, -2, 1, 2), 0, "dummy-barcode.png", true},
    {"millimetres", R"(<barcode position_x="1.55" position_y="20" width="5" height="2"/>)",
     KyDistanceUnitMillimetre, QRect(15, 180, 50, 20), 0, "dummy-barcode.png", true},
    {"inches are whole base units", R"(<barcode position_x="1" position_y="2" width="1" height="1"/>)",
     KyDistanceUnitInch, QRect(254, 254, 254, 254), 0, "dummy-barcode.png", true},
    {"malformed page", R"(<barcode pageNr="two"/>)", KyDistanceUnitBase, QRect(1, 0, 1, 1), 0,
     "dummy-barcode.png", true},
};

class KyBarcodeReadTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(KyBarcodeReadTest, ReadsOneDefinition)
{
    const ReadCase &c = GetParam();
    const KyBarcodeDefinition definition =
        KyBarcodeDefinition::createFromProductsXML(parse(QString::fromUtf8(c.xml)), KyDistanceUnit(c.unit));
    EXPECT_EQ(definition.rect(), c.rect);
    EXPECT_EQ(definition.pageNr(), c.pageNr);
    EXPECT_EQ(imageNameOf(definition), QString::fromUtf8(c.imageName));
    EXPECT_EQ(definition.isValid(), c.valid);

    // The order server's form reads the same element.
    const KyBarcodeDefinitionList fromServer =
        KyBarcodeDefinitionList::createFromOSRP(parse(QString::fromUtf8(c.xml)), KyDistanceUnit(c.unit));
    EXPECT_EQ(fromServer.size(), c.valid ? 1 : 0);
    if (!fromServer.isEmpty()) {
        EXPECT_TRUE(fromServer.first() == definition);
    }
}

INSTANTIATE_TEST_SUITE_P(Attributes, KyBarcodeReadTest, ::testing::ValuesIn(readCases),
                         [](const ::testing::TestParamInfo<ReadCase> &info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(KyBarcodeDefinitionListTest, ReadsValidBarcodeChildrenInDocumentOrder)
{
    const QDomElement barcodes = parse(QStringLiteral(R"(<barcodes>
        <barcode position_x="5" position_y="20" width="10" height="10" pageNr="1" image="b.png"/>
        <qrcode position_x="7"/>
        <barcode width="0"/>
        <barcode image=""/>
        <barcode position_x="1" position_y="20" width="10" height="10" image="a.png"/>
        <group><barcode position_x="99"/></group>
    </barcodes>)"));
    const KyBarcodeDefinitionList list =
        KyBarcodeDefinitionList::createFromProductsXML(barcodes, KyDistanceUnit(KyDistanceUnitBase));
    ASSERT_EQ(list.size(), 2);
    EXPECT_TRUE(list.at(0) == Barcode(QRect(5, 10, 10, 10), 1, QStringLiteral("b.png")));
    EXPECT_TRUE(list.at(1) == Barcode(QRect(1, 10, 10, 10), 0, QStringLiteral("a.png")));

    EXPECT_TRUE(
        KyBarcodeDefinitionList::createFromProductsXML(QDomElement(), KyDistanceUnit(KyDistanceUnitBase)).isEmpty());
    EXPECT_TRUE(KyBarcodeDefinitionList::createFromOSRP(barcodes, KyDistanceUnit(KyDistanceUnitBase)).isEmpty())
        << "the order server names the barcode element itself";
}

TEST(KyBarcodeDefinitionListTest, PagesAndOccupiedRegion)
{
    KyBarcodeDefinitionList list;
    EXPECT_TRUE(list.barcodesOnPage(0).isEmpty());
    EXPECT_TRUE(list.occupiedRegion().isEmpty());

    const Barcode first(QRect(0, 0, 10, 10), 0, QStringLiteral("a.png"));
    const Barcode second(QRect(5, 5, 10, 10), 2, QStringLiteral("b.png"));
    const Barcode third(QRect(50, 0, 1, 1), 0, QStringLiteral("c.png"));
    list << first << second << third;

    const KyBarcodeDefinitionList onFirstPage = list.barcodesOnPage(0);
    ASSERT_EQ(onFirstPage.size(), 2);
    EXPECT_TRUE(onFirstPage.at(0) == first);
    EXPECT_TRUE(onFirstPage.at(1) == third);
    EXPECT_TRUE(list.barcodesOnPage(1).isEmpty());

    const QRegion region = list.occupiedRegion();
    EXPECT_TRUE(region.contains(QPoint(14, 14)));
    EXPECT_TRUE(region.contains(QPoint(50, 0)));
    EXPECT_FALSE(region.contains(QPoint(12, 2)));
    EXPECT_EQ(region.boundingRect(), QRect(0, 0, 51, 15));
}

TEST(KyBarcodeDefinitionListTest, FindDefinitionGivesTheFirstAtThatRectangle)
{
    const QRect place(0, 0, 10, 10);
    KyBarcodeDefinitionList list;
    list << Barcode(QRect(1, 1, 5, 5), 0, QStringLiteral("x.png")) << Barcode(place, 1, QStringLiteral("a.png"))
         << Barcode(place, 2, QStringLiteral("b.png"));
    const BarcodeList searchable(list);
    EXPECT_TRUE(searchable.findDefinition(place) == list.at(1));
    EXPECT_FALSE(searchable.findDefinition(QRect(0, 0, 10, 11)).isValid());
    EXPECT_TRUE(searchable.findDefinition(QRect(0, 0, 10, 11)) == KyBarcodeDefinition());
}

TEST(KyBarcodeDefinitionListTest, UpdateReplacesByPlaceAndTakesDuplicatesOnce)
{
    const QRect placeR(0, 0, 10, 10);
    const QRect placeS(20, 0, 10, 10);
    const Barcode a(placeR, 0, QStringLiteral("a.png"));
    const Barcode b(placeR, 1, QStringLiteral("b.png"));
    const Barcode c(placeS, 0, QStringLiteral("c.png"));
    const Barcode d(QRect(40, 0, 10, 10), 0, QStringLiteral("d.png"));

    struct UpdateCase {
        const char *name;
        QList<KyBarcodeDefinition> before;
        QList<KyBarcodeDefinition> update;
        QList<KyBarcodeDefinition> after;
    };
    const UpdateCase cases[] = {
        {"same place replaces", {a}, {b}, {b}},
        {"known one and a new place", {a}, {a, a, c}, {a, c}},
        {"duplicates of a replacement once", {a}, {b, b}, {b}},
        {"new places appended in order", {a}, {d, c}, {a, d, c}},
        {"replacement moves to the end", {a, c}, {b}, {c, b}},
        {"into an empty list", {}, {c, c, a}, {c, a}},
        {"empty update", {a, c}, {}, {a, c}},
    };
    for (const UpdateCase &u : cases) {
        SCOPED_TRACE(u.name);
        KyBarcodeDefinitionList list;
        list.append(u.before);
        KyBarcodeDefinitionList update;
        update.append(u.update);
        list.updateDefinitions(update);
        EXPECT_TRUE(static_cast<const QList<KyBarcodeDefinition> &>(list) == u.after);
    }
}

QList<KyBarcodeDefinition> orderingSamples()
{
    return {
        Barcode(QRect(0, 0, 1, 1), 0, QStringLiteral("a")), Barcode(QRect(0, 0, 1, 1), 0, QStringLiteral("b")),
        Barcode(QRect(0, 0, 1, 1), 1, QStringLiteral("a")), Barcode(QRect(1, 0, 1, 1), 0, QStringLiteral("a")),
        Barcode(QRect(0, 1, 1, 1), 0, QStringLiteral("a")), Barcode(QRect(0, 0, 2, 1), 0, QStringLiteral("a")),
        Barcode(QRect(0, 0, 1, 2), 0, QStringLiteral("a")), Barcode(QRect(1, 5, 1, 1), 0, QStringLiteral("a")),
        Barcode(QRect(2, 1, 1, 1), 0, QStringLiteral("a")), Barcode(QRect(2, 1, 1, 1), 0, QStringLiteral("a")),
        Barcode(QRect(5, 5, 5, 5), 2, QStringLiteral("z")), Barcode(QRect(5, 5, 5, 5), 0, QStringLiteral("zz")),
        KyBarcodeDefinition(),
    };
}

TEST(KyBarcodeOrderingTest, DefinitionsCompareMemberByMember)
{
    const Barcode left(QRect(1, 5, 1, 1), 0, QStringLiteral("a"));
    const Barcode right(QRect(2, 1, 1, 1), 0, QStringLiteral("a"));
    EXPECT_TRUE(left < right) << "x decides before y";
    EXPECT_FALSE(right < left) << "a smaller y must not outweigh a larger x";

    ASSERT_NO_FATAL_FAILURE(expectStrictTotalOrder(orderingSamples()));

    QList<KyBarcodeDefinition> sorted = orderingSamples();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    EXPECT_TRUE(sorted.first() == KyBarcodeDefinition());
}

TEST(KyBarcodeOrderingTest, ListsCompareByLengthThenMemberByMember)
{
    const Barcode a(QRect(0, 0, 1, 1), 0, QStringLiteral("a"));
    const Barcode b(QRect(1, 9, 1, 1), 0, QStringLiteral("a"));
    const Barcode c(QRect(2, 0, 1, 1), 0, QStringLiteral("a"));
    auto listOf = [](std::initializer_list<KyBarcodeDefinition> items) {
        KyBarcodeDefinitionList list;
        for (const KyBarcodeDefinition &item : items)
            list.append(item);
        return list;
    };
    const QList<KyBarcodeDefinitionList> lists = {listOf({}),     listOf({a}),    listOf({c}),    listOf({a, c}),
                                                  listOf({c, a}), listOf({a, b}), listOf({b, a}), listOf({a, a}),
                                                  listOf({a, b, c})};
    ASSERT_NO_FATAL_FAILURE(expectStrictTotalOrder(lists));

    EXPECT_TRUE(listOf({c}) < listOf({a, a})) << "shorter first";
    EXPECT_TRUE(listOf({a, c}) < listOf({b, a})) << "first element decides";
    EXPECT_FALSE(listOf({b, a}) < listOf({a, c}));
}

TEST(KyBarcodeImageTest, LoadsFromTheResourceFolderAndKeepsIt)
{
    QTemporaryDir resources;
    ASSERT_TRUE(resources.isValid());
    const QByteArray previous = qgetenv("KY_RESOURCE_DIR");
    qputenv("KY_RESOURCE_DIR", QFile::encodeName(resources.path()));
    ASSERT_TRUE(QDir(resources.path()).mkpath(QStringLiteral("icons/merrowin")));
    const QString file = resources.filePath(QStringLiteral("icons/merrowin/ean.png"));

    const Barcode definition(QRect(0, 0, 10, 10), 0, QStringLiteral("ean.png"));
    EXPECT_TRUE(definition.image().isNull()) << "no file yet";

    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::black);
    ASSERT_TRUE(picture.save(file));
    EXPECT_EQ(definition.image().size(), QSize(4, 3)) << "a failed load is retried";

    ASSERT_TRUE(QFile::remove(file));
    EXPECT_EQ(definition.image().size(), QSize(4, 3)) << "a loaded image is kept";
    const KyBarcodeDefinition copy = definition;
    EXPECT_EQ(copy.image().size(), QSize(4, 3)) << "copies take the loaded image along";

    if (previous.isNull())
        qunsetenv("KY_RESOURCE_DIR");
    else
        qputenv("KY_RESOURCE_DIR", previous);
}

TEST(KyBarcodeImageTest, NamesReachingOutsideTheBarcodeFolderAreRefused)
{
    QTemporaryDir resources;
    ASSERT_TRUE(resources.isValid());
    const QByteArray previous = qgetenv("KY_RESOURCE_DIR");
    qputenv("KY_RESOURCE_DIR", QFile::encodeName(resources.path()));
    ASSERT_TRUE(QDir(resources.path()).mkpath(QStringLiteral("icons/merrowin/sub")));
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // A readable image just outside the folder, which a crafted name aims at.
    ASSERT_TRUE(picture.save(resources.filePath(QStringLiteral("icons/secret.png"))));
    ASSERT_TRUE(picture.save(resources.filePath(QStringLiteral("icons/merrowin/sub/ok.png"))));

    for (const char *name : {"../secret.png", "sub/../../secret.png", "../merrowin/../secret.png"}) {
        SCOPED_TRACE(name);
        KyTest::MessageCapture capture;
        EXPECT_TRUE(Barcode(QRect(0, 0, 10, 10), 0, QString::fromUtf8(name)).image().isNull());
        EXPECT_EQ(capture.warnings().size(), 1);
    }
    EXPECT_EQ(Barcode(QRect(0, 0, 10, 10), 0, QStringLiteral("sub/ok.png")).image().size(), QSize(2, 2));

    if (previous.isNull())
        qunsetenv("KY_RESOURCE_DIR");
    else
        qputenv("KY_RESOURCE_DIR", previous);
}

} // namespace
