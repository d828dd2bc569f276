#include "KyCatalogueCodes.h"
#include "KyProductClassification.h"
#include "KyProductClassificationGroup.h"
#include "KyProductClassificationManager.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

const QString alu = QStringLiteral("Foto auf Alu-Dibond");
const KyDistanceUnit cm(KyDistanceUnitCentimetre);
const KyDistanceUnit inch(KyDistanceUnitInch);

// Wall-decor products of three groups as the product files describe them,
// one product without a classification and one without a name.
const char catalogueXml[] = R"(
<products>
  <product name="POSTER20"><classification cm="30x20" inch="12x8" group="Poster"/></product>
  <product name="POSTER40"><classification cm="60x40" inch="24x16" group="Poster"/></product>
  <product name="POSTER40B"><classification cm="60x40" group="Poster"/></product>
  <product name="ALU40"><classification cm="40 X 60" inch="16x24" group="Foto auf Alu-Dibond"/></product>
  <product name="ALU75"><classification cm="100x75" inch="40x30" group="Foto auf Alu-Dibond"/></product>
  <product name="ALU15"><classification cm="20x15" inch="8x6" group="Foto auf Alu-Dibond"/></product>
  <product name="CANVAS"><classification cm="10x20x30" group="Leinwand"/></product>
  <product name="PLAIN"/>
  <product><classification cm="50x50" group="Poster"/></product>
</products>)";

class KyProductClassificationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(document.setContent(QByteArray(catalogueXml)));
        QList<KyProductClassification> classifications;
        for (QDomElement product = document.documentElement().firstChildElement(QStringLiteral("product"));
             !product.isNull(); product = product.nextSiblingElement(QStringLiteral("product")))
            classifications << KyProductClassification(product);
        all = classifications;
    }

    const KyProductClassification &byName(const char *name) const
    {
        for (const KyProductClassification &classification : all) {
            if (classification.productType().toString() == QLatin1String(name))
                return classification;
        }
        ADD_FAILURE() << "no product " << name;
        return all.first();
    }

    KyProductClassificationManager manager() const { return KyProductClassificationManager(all); }

    QDomDocument document;
    QList<KyProductClassification> all;
};

KyProductType type(const char *code)
{
    return KyProductType(QString::fromLatin1(code));
}

} // namespace

TEST_F(KyProductClassificationTest, ReadsGroupAndSizeNames)
{
    const KyProductClassification &poster = byName("POSTER20");
    EXPECT_TRUE(poster.isValid());
    EXPECT_EQ(poster.group(), KyProductClassificationGroup(QStringLiteral("Poster")));
    EXPECT_EQ(poster.sizeName(cm), "30x20");
    EXPECT_EQ(poster.visibleName(inch), "12x8");
    EXPECT_EQ(poster.sizeName(KyDistanceUnit(KyDistanceUnitMillimetre)), "30x20") << "every other unit is metric";
    EXPECT_EQ(poster.sizeNameWithUnit(cm), QString("30x20 " + cm.humanReadableName()));
    EXPECT_EQ(poster.sizeNameWithUnit(inch), QString("12x8 " + inch.humanReadableName()));
    EXPECT_EQ(byName("POSTER40B").sizeName(inch), QString()) << "the inch name even when it is empty";

    const KyProductClassification &plain = byName("PLAIN");
    EXPECT_TRUE(plain.isValid());
    EXPECT_EQ(plain.group(), KyProductClassificationGroup());
    EXPECT_EQ(plain.sizeName(cm), QString());
    EXPECT_EQ(plain.areaSize(), 0);

    EXPECT_FALSE(all.last().isValid()) << "a product without a name";
    const KyProductClassification fromNull{QDomElement()};
    EXPECT_FALSE(fromNull.isValid());
    EXPECT_EQ(fromNull.sizeDiagonal(), 0.0);
}

TEST(KyProductClassificationSizeTest, SizeComesFromTheCentimetreName)
{
    struct Case {
        const char *cm;
        int width, height;
    };
    const Case cases[] = {
        {"30x20", 30, 20},
        {"40 X 60", 40, 60},
        {" 7x 8 ", 7, 8},
        {"10x20x30", 0, 0},
        {"x20", 0, 0},
        {"20x", 0, 0},
        {"abcx20", 0, 20},
        {"30,5x20", 0, 20},
        {"", 0, 0},
        {"60", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cm);
        QDomDocument document;
        ASSERT_TRUE(document.setContent(QStringLiteral("<product name=\"P\"><classification cm=\"%1\"/></product>")
                                            .arg(QString::fromLatin1(c.cm))));
        const KyProductClassification classification(document.documentElement());
        EXPECT_EQ(classification.areaSize(), c.width * c.height);
        EXPECT_DOUBLE_EQ(classification.sizeDiagonal(), std::hypot(double(c.width), double(c.height)));
    }
}

TEST_F(KyProductClassificationTest, ManagerListsGroupsAndSizesInListOrder)
{
    const KyProductClassificationManager m = manager();
    EXPECT_EQ(m.classificationGroups(),
              QList<KyProductClassificationGroup>({KyProductClassificationGroup(QStringLiteral("Poster")),
                                                   KyProductClassificationGroup(alu),
                                                   KyProductClassificationGroup(QStringLiteral("Leinwand")),
                                                   KyProductClassificationGroup()}));
    EXPECT_EQ(m.classificationGroup(type("ALU75")).value(), alu);
    EXPECT_EQ(m.classificationGroup(type("UNKNOWN")), KyProductClassificationGroup());

    EXPECT_EQ(m.classificationName(type("ALU40"), cm), "40 X 60");
    EXPECT_EQ(m.classificationName(type("ALU40"), inch), "16x24");
    EXPECT_EQ(m.classificationName(type("UNKNOWN"), cm), QString());

    const KyProductClassificationGroup poster(QStringLiteral("Poster"));
    EXPECT_EQ(m.classificationNames(poster, cm), QStringList({"30x20", "60x40", "50x50"}))
        << "a name shared by two products is listed once";
    EXPECT_EQ(m.classificationNames(poster, inch), QStringList({"12x8", "24x16"})) << "empty names are left out";
    EXPECT_TRUE(m.classificationNames(KyProductClassificationGroup(QStringLiteral("Nichts")), cm).isEmpty());
}

TEST_F(KyProductClassificationTest, ManagerFindsTheProductOfAGroupAndSize)
{
    const KyProductClassificationManager m = manager();
    const KyProductClassificationGroup poster(QStringLiteral("Poster"));
    struct Case {
        const char *name;
        KyProductClassificationGroup group;
        QString sizeName;
        KyDistanceUnit unit;
        KyProductType expected;
    };
    const Case cases[] = {
        {"first of two with that size", poster, "60x40", cm, type("POSTER40")},
        {"inch name", KyProductClassificationGroup(alu), "16x24", inch, type("ALU40")},
        {"size names match exactly", poster, "60X40", cm, KyProductType()},
        {"size of another group", poster, "100x75", cm, KyProductType()},
        {"centimetre name asked in inches", poster, "30x20", inch, KyProductType()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m.type(c.group, c.sizeName, c.unit), c.expected);
    }
}

TEST_F(KyProductClassificationTest, ClosestProductComparesDiagonals)
{
    const KyProductClassificationManager m = manager();
    struct Case {
        const char *name;
        const char *product;
        QString group;
        const char *expected;
    };
    const Case cases[] = {
        {"same diagonal, turned", "POSTER40", alu, "ALU40"},
        {"nearest smaller", "POSTER20", alu, "ALU15"},
        {"nearest larger", "ALU75", "Poster", "POSTER40"},
        {"unclassified measures from zero", "NOPE", alu, "ALU15"},
        {"own group: first of equal distances", "POSTER40B", "Poster", "POSTER40"},
        {"group nobody has", "POSTER40", "Nichts", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m.closestProduct(type(c.product), c.group).toString(), QString::fromLatin1(c.expected));
    }
}

TEST(KyProductClassificationGroupTest, DescriptionsAndCustomFormats)
{
    struct Case {
        QString group;
        QString description;
        bool customFormat;
    };
    const Case cases[] = {
        {"Poster", "Poster", false},
        {"Deko-Poster", "Poster", false},
        {"Leinwand", "Fotoleinwand", false},
        {"Foto auf Alu-Dibond", "Foto auf Alu-Dibond", true},
        {"Poster hinter Acryl-Glas digital", "Foto hinter Acrylglas (Direktdruck)", true},
        {"Gallery Print digital", "Foto als Gallery Print", true},
        {"Premium Poster (glossy)", QString::fromUtf8("Premium Poster Fotopapier Glänzend"), false},
        {KyCatalogueCodes::fineArtPrintGroup(), "Fine Art Print", false},
        {KyCatalogueCodes::photoStripAluminiumGroup(), "Fotoleiste auf Alu-Dibond (Direktdruck)", false},
        {KyCatalogueCodes::streetMapPosterGroup(), "Photo Streetmap Poster", false},
        {"poster", "", false},
        {"", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.group.toStdString());
        const KyProductClassificationGroup group(c.group);
        EXPECT_EQ(group.visibleDescription(), c.description);
        EXPECT_EQ(group.canCustomFormat(), c.customFormat);
    }
    // A named group is tested instead of the own one.
    EXPECT_FALSE(KyProductClassificationGroup(QStringLiteral("Gallery Print digital"))
                     .canCustomFormat(QStringLiteral("Leinwand")));
    EXPECT_TRUE(KyProductClassificationGroup(QStringLiteral("Poster")).canCustomFormat(alu));
    EXPECT_NE(KyProductClassificationGroup(QStringLiteral("Poster")),
              KyProductClassificationGroup(QStringLiteral("poster")));
}

TEST(KyProductClassificationGroupTest, CatalogueGroupCodesAreShortDistinctCapitals)
{
    const QStringList codes = {
        KyCatalogueCodes::photoStripGalleryPrintGroup(), KyCatalogueCodes::photoStripAluminiumGroup(),
        KyCatalogueCodes::photoStripAcrylicGlassGroup(), KyCatalogueCodes::photoStripFoamBoardGroup(),
        KyCatalogueCodes::fineArtPrintGroup(),           KyCatalogueCodes::photoOnWoodGroup(),
        KyCatalogueCodes::framedPhotoGroup(),            KyCatalogueCodes::streetMapPosterGroup(),
    };
    const QRegularExpression form(QStringLiteral("^[A-Z]{2,4}$"));
    QSet<QString> descriptions;
    for (const QString &code : codes) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_TRUE(form.match(code).hasMatch());
        descriptions << KyProductClassificationGroup(code).visibleDescription();
    }
    EXPECT_EQ(QSet<QString>(codes.cbegin(), codes.cend()).size(), codes.size());
    EXPECT_EQ(descriptions.size(), codes.size()) << "each code has a description of its own";
}
