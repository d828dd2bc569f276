#include "KyModelLoaderError.h"
#include "KyModelLoaderErrorSymptom.h"
#include "KyModelLoaderErrorSymptomType.h"

#include "KyArticle.h"
#include "KyArticleTestCatalogue.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Opens the protected queries that the dialogs are built from.
class InspectableLoaderError : public KyModelLoaderError
{
public:
    using KyModelLoaderError::allSymptoms;
    using KyModelLoaderError::describeErrors;
    using KyModelLoaderError::describeWarnings;
    using KyModelLoaderError::hasSymptoms;
};

// A book of many pages and a frame of a single picture, from the article
// test catalogue.
class KyModelLoaderErrorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue());
        m_book = KyArticle::createFromArticleId(KyArticleId(1001));
        m_singlePage = KyArticle::createFromArticleId(KyArticleId(1009));
        ASSERT_GT(m_book.pageCountOrganization().maxPages(), 1);
        ASSERT_LE(m_singlePage.pageCountOrganization().maxPages(), 1);
    }

    KyArticle m_book;
    KyArticle m_singlePage;
};

TEST_F(KyModelLoaderErrorTest, RepeatedRecordsOfOneKindMergeIntoOneSymptom)
{
    InspectableLoaderError errors;
    errors.recordMissingFont(QStringLiteral("Arial"), QStringLiteral("Seite 3"));
    errors.recordMissingFont(QStringLiteral("Arial"), QStringLiteral("Seite 3"));
    errors.recordMissingFont(QStringLiteral("Verdana"), QStringLiteral("Seite 4"));

    const QList<KyModelLoaderErrorSymptom> symptoms = errors.allSymptoms();
    ASSERT_EQ(symptoms.size(), 1);
    EXPECT_EQ(symptoms.first().type(), KyModelLoaderErrorSymptomType(KyModelLoaderErrorSymptomMissingFont));
    EXPECT_EQ(symptoms.first().affectedPages(),
              (QSet<QString>{QStringLiteral("Seite 3"), QStringLiteral("Seite 4")}));
    EXPECT_EQ(symptoms.first().detail(), (QSet<QString>{QStringLiteral("Arial"), QStringLiteral("Verdana")}));
}

TEST_F(KyModelLoaderErrorTest, SymptomsComeInAscendingTypeOrderWhateverTheRecordingOrder)
{
    InspectableLoaderError errors;
    errors.recordRemovedUnwantedTemplate(QStringLiteral("Seite 1"), QStringLiteral("Herbst"));
    errors.recordMissingCoverColor(QStringLiteral("rot"));
    errors.recordMissingClipart(QStringLiteral("Stern"), QStringLiteral("Seite 2"));
    errors.recordBadFont(QStringLiteral("Comic"), QStringLiteral("Seite 2"));

    QList<int> types;
    for (const KyModelLoaderErrorSymptom &symptom : errors.allSymptoms())
        types << int(symptom.type().value());
    EXPECT_EQ(types, (QList<int>{2, 4, 4096, 8192}));

    // The removed template keeps its page and its name apart despite the
    // reversed argument order; the cover colour has no page.
    const KyModelLoaderErrorSymptom removed = errors.allSymptoms().last();
    EXPECT_EQ(removed.affectedPages(), QSet<QString>{QStringLiteral("Seite 1")});
    EXPECT_EQ(removed.detail(), QSet<QString>{QStringLiteral("Herbst")});
    EXPECT_TRUE(errors.allSymptoms().at(2).affectedPages().isEmpty());
}

struct HtmlListCase
{
    const char *name;
    QStringList input;
    QString expected;
};

class KyModelLoaderErrorHtmlListTest : public testing::TestWithParam<HtmlListCase>
{
};

TEST_P(KyModelLoaderErrorHtmlListTest, SortsNumberAwareAndEscapes)
{
    EXPECT_EQ(KyModelLoaderErrorSymptom::toHtmlList(GetParam().input), GetParam().expected);
}

const HtmlListCase kHtmlListCases[] = {
    {"PageNineBeforePageTen",
     {QStringLiteral("Seite 10"), QStringLiteral("Seite 9")},
     QStringLiteral("<ul><li>Seite 9</li><li>Seite 10</li></ul>")},
    {"EveryNumberInATextCounts",
     {QStringLiteral("Doppelseite 2/10"), QStringLiteral("Doppelseite 2/3"), QStringLiteral("Doppelseite 1/40")},
     QStringLiteral("<ul><li>Doppelseite 1/40</li><li>Doppelseite 2/3</li><li>Doppelseite 2/10</li></ul>")},
    // Eleven digits keep their last ten: 2345678901 < 2345678902.
    {"LongNumbersCompareByTheirLastTenDigits",
     {QStringLiteral("x2345678902"), QStringLiteral("x12345678901")},
     QStringLiteral("<ul><li>x12345678901</li><li>x2345678902</li></ul>")},
    {"TextWithoutNumbersIsCaseSensitive",
     {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a")},
     QStringLiteral("<ul><li>B</li><li>a</li><li>b</li></ul>")},
    {"NamesAreEscaped",
     {QStringLiteral("<b>Fett</b> & \"Co\"")},
     QStringLiteral("<ul><li>&lt;b&gt;Fett&lt;/b&gt; &amp; &quot;Co&quot;</li></ul>")},
    {"APlaceholderInANameStaysLiteral",
     {QStringLiteral("Vorlage %1"), QStringLiteral("Vorlage %2")},
     QStringLiteral("<ul><li>Vorlage %1</li><li>Vorlage %2</li></ul>")},
};

INSTANTIATE_TEST_SUITE_P(Cases, KyModelLoaderErrorHtmlListTest, testing::ValuesIn(kHtmlListCases),
                         [](const testing::TestParamInfo<HtmlListCase> &info) { return info.param.name; });

TEST_F(KyModelLoaderErrorTest, ParagraphListsPagesOnlyForProductsOfSeveralPages)
{
    const KyModelLoaderErrorSymptomType type(KyModelLoaderErrorSymptomMissingClipart);
    KyModelLoaderErrorSymptom symptom(type, QStringLiteral("Seite 10"), QStringLiteral("Stern"));
    symptom += KyModelLoaderErrorSymptom(type, QStringLiteral("Seite 9"), QStringLiteral("Mond"));

    EXPECT_EQ(symptom.describe(m_book),
              QStringLiteral("<p>") + type.describeSymptom()
                  + QStringLiteral("<br><ul><li>Seite 9</li><li>Seite 10</li></ul><br>") + type.describeSolution()
                  + QStringLiteral("<br><ul><li>Mond</li><li>Stern</li></ul><br></p>"));
    EXPECT_EQ(symptom.describe(m_singlePage),
              QStringLiteral("<p>") + type.describeSymptom() + QStringLiteral("<br>") + type.describeSolution()
                  + QStringLiteral("<br><ul><li>Mond</li><li>Stern</li></ul><br></p>"));
}

TEST_F(KyModelLoaderErrorTest, SymptomWithoutPagesOrDetailsHasNoLists)
{
    const KyModelLoaderErrorSymptomType type(KyModelLoaderErrorSymptomRemovedQr);
    const KyModelLoaderErrorSymptom symptom(type, QString(), QString());
    EXPECT_TRUE(symptom.affectedPages().isEmpty());
    EXPECT_TRUE(symptom.detail().isEmpty());
    EXPECT_EQ(symptom.describe(m_book), QStringLiteral("<p>") + type.describeSymptom() + QStringLiteral("<br>")
                                           + type.describeSolution() + QStringLiteral("<br></p>"));
}

TEST_F(KyModelLoaderErrorTest, WarningsAreUniqueErrorsAreNot)
{
    InspectableLoaderError errors;
    errors.recordWarning(QStringLiteral("Seitenzahl angepasst"));
    errors.recordWarning(QStringLiteral("Seitenzahl angepasst"));
    errors.recordWarning(QStringLiteral("seitenzahl angepasst"));
    errors.recordError(QStringLiteral("kaputt"));
    errors.recordError(QStringLiteral("kaputt"));

    EXPECT_EQ(errors.describeWarnings(m_book),
              QStringLiteral("<p>Seitenzahl angepasst</p><hr><p>seitenzahl angepasst</p>"));
    EXPECT_EQ(errors.describeErrors(), QStringLiteral("<p>kaputt</p><p>kaputt</p>"));
}

TEST_F(KyModelLoaderErrorTest, OrphanedDirectoryComesFirstWithItsPathEscaped)
{
    InspectableLoaderError errors;
    errors.recordWarning(QStringLiteral("erste"));
    errors.recordMissingBundledProject(QStringLiteral("/p/a&b.mcf"), true);
    errors.recordOrphanedDirectory(QStringLiteral("/home/<ich>/Buch"));

    const QStringList pieces = errors.describeWarnings(m_book).split(QStringLiteral("<hr>"));
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_TRUE(pieces[0].contains(QStringLiteral("Verzeichnis /home/&lt;ich&gt;/Buch importiert.<br>Das Umbenennen")))
        << qPrintable(pieces[0]);
    EXPECT_EQ(pieces[1], QStringLiteral("<p>erste</p>"));
    EXPECT_TRUE(pieces[2].contains(QStringLiteral("Der Schuber zu diesem Projekt")));
    EXPECT_TRUE(pieces[2].contains(QStringLiteral("(Datei /p/a&amp;b.mcf nicht gefunden.)")));
}

TEST_F(KyModelLoaderErrorTest, MissingBundledProjectNamesWhatIsMissingAndIsNeverMerged)
{
    InspectableLoaderError errors;
    errors.recordMissingBundledProject(QStringLiteral("buch.mcf"), false);
    errors.recordMissingBundledProject(QStringLiteral("buch.mcf"), false);
    const QStringList pieces = errors.describeWarnings(m_book).split(QStringLiteral("<hr>"));
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_TRUE(pieces[0].startsWith(QStringLiteral("<p>Das Produkt, zu dem dieser Schuber gehört")));
    EXPECT_EQ(pieces[0], pieces[1]);
}

TEST_F(KyModelLoaderErrorTest, MissingProductIsAWarningOnlyWhenTheProjectIsScaled)
{
    struct Case
    {
        bool scaled;
        bool tradePartner;
        QString text;
    };
    const QString scaledTail = QStringLiteral(" Ihr Projekt wird daher auf die nächst passende Größe skaliert.");
    const QString plain = QStringLiteral("Dieses Produkt ist aktuell nicht bestellbar.");
    const QString partner = QStringLiteral("Dieses Produkt ist mit dem aktuell ausgewählten Handelspartner nicht bestellbar.");
    const Case cases[] = {
        {false, false, plain},
        {false, true, partner},
        {true, false, plain + scaledTail},
        {true, true, partner + scaledTail},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "scaled " << c.scaled << " trade partner " << c.tradePartner);
        InspectableLoaderError errors;
        errors.recordMissingProduct(c.scaled, c.tradePartner);
        const QString paragraph = QStringLiteral("<p>%1</p>").arg(c.text);
        EXPECT_EQ(errors.errorsOccurred(), !c.scaled);
        EXPECT_EQ(errors.warningsOccurred(), c.scaled);
        EXPECT_EQ(c.scaled ? errors.describeWarnings(m_book) : errors.describeErrors(), paragraph);
    }
}

TEST_F(KyModelLoaderErrorTest, MissingAndRecoveredPhotosKeepSeparateParagraphs)
{
    InspectableLoaderError errors;
    errors.reportMissingFoto(QStringLiteral("Seite 1"));
    errors.reportRecoveredFoto(QStringLiteral("Seite 2"));

    const QStringList pieces = errors.describeWarnings(m_book).split(QStringLiteral("<hr>"));
    ASSERT_EQ(pieces.size(), 2);
    const KyModelLoaderErrorSymptomType missing(KyModelLoaderErrorSymptomMissingFotos);
    const KyModelLoaderErrorSymptomType recovered(KyModelLoaderErrorSymptomRecoveredFotos);
    EXPECT_EQ(missing.describeSymptom(), recovered.describeSymptom());
    EXPECT_NE(missing.describeSolution(), recovered.describeSolution());
    EXPECT_TRUE(pieces[0].contains(missing.describeSolution()));
    EXPECT_TRUE(pieces[0].contains(QStringLiteral("Seite 1")));
    EXPECT_TRUE(pieces[1].contains(recovered.describeSolution()));
    EXPECT_TRUE(pieces[1].contains(QStringLiteral("Seite 2")));
}

TEST_F(KyModelLoaderErrorTest, QueriesTellSymptomsWarningsAndErrorsApart)
{
    InspectableLoaderError errors;
    EXPECT_FALSE(errors.warningsOccurred());
    EXPECT_FALSE(errors.hasSymptoms());

    errors.recordBadFont(QStringLiteral("Comic"), QStringLiteral("Seite 1"));
    EXPECT_TRUE(errors.warningsOccurred());
    EXPECT_FALSE(errors.errorsOccurred());
    EXPECT_FALSE(errors.hasMissingFonts());

    errors.recordMissingFont(QStringLiteral("Arial"), QStringLiteral("Seite 1"));
    EXPECT_TRUE(errors.hasMissingFonts());
}

TEST_F(KyModelLoaderErrorTest, ClearEmptiesEverythingAndMarksDuplex)
{
    InspectableLoaderError errors;
    EXPECT_FALSE(errors.isDuplexProductErrors());
    errors.recordError(QStringLiteral("e"));
    errors.recordWarning(QStringLiteral("w"));
    errors.recordMissingMask(QStringLiteral("m"), QStringLiteral("Seite 1"));
    errors.setUserAlreadyCanceledSoNoDialogNeedsToBeShown(true);

    errors.clear();
    EXPECT_FALSE(errors.errorsOccurred());
    EXPECT_FALSE(errors.warningsOccurred());
    EXPECT_TRUE(errors.isDuplexProductErrors());
    EXPECT_FALSE(errors.userAlreadyCanceledSoNoDialogNeedsToBeShown());
}

TEST_F(KyModelLoaderErrorTest, CopiesAreIndependent)
{
    KyModelLoaderError original;
    original.recordMissingSVG(QStringLiteral("a.svg"), QStringLiteral("Seite 1"));
    KyModelLoaderError copy = original;
    copy.recordError(QStringLiteral("nur in der Kopie"));
    EXPECT_FALSE(original.errorsOccurred());
    EXPECT_TRUE(copy.warningsOccurred());
}

TEST_F(KyModelLoaderErrorTest, DumpJoinsErrorsAndWarningsWithALineFeed)
{
    KyModelLoaderError errors;
    errors.recordError(QStringLiteral("e"));
    errors.recordWarning(QStringLiteral("w"));
    EXPECT_EQ(errors.dumpErrorsAndWarnings(m_book), QStringLiteral("<p>e</p>\n<p>w</p>"));
}

// Rejects any dialog that opens while it lives, so a wrongly shown dialog
// fails the test instead of blocking it.
class DialogWatch
{
public:
    DialogWatch()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                ++m_opened;
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
            }
        });
        m_timer.start();
    }
    int opened() const { return m_opened; }

private:
    QTimer m_timer;
    int m_opened = 0;
};

TEST_F(KyModelLoaderErrorTest, NoDialogUnderTestOrAfterTheUserCancelled)
{
    DialogWatch watch;
    KyModelLoaderError errors;
    errors.recordError(QStringLiteral("e"));
    errors.recordMissingFont(QStringLiteral("Arial"), QStringLiteral("Seite 1"));
    EXPECT_TRUE(errors.showErrorMessages());
    EXPECT_TRUE(errors.showWarningMessages(m_book));

    // Outside the test mode only the cancelled flag keeps the dialog away.
    const QByteArray testMode = qgetenv("KY_UNIT_TEST");
    qputenv("KY_UNIT_TEST", "0");
    errors.setUserAlreadyCanceledSoNoDialogNeedsToBeShown(true);
    EXPECT_TRUE(errors.showErrorMessages());
    EXPECT_TRUE(errors.showWarningMessages(m_book));
    EXPECT_EQ(watch.opened(), 0);

    // Without either, the dialog opens; rejected, it reports false.
    errors.setUserAlreadyCanceledSoNoDialogNeedsToBeShown(false);
    EXPECT_FALSE(errors.showErrorMessages());
    qputenv("KY_UNIT_TEST", testMode);
    EXPECT_EQ(watch.opened(), 1);
}

struct SymptomTypeCase
{
    const char *name;
    KyModelLoaderErrorSymptomTypeEnum value;
    const char *keyword;
};

const SymptomTypeCase kSymptomTypes[] = {
    {"missingfont", KyModelLoaderErrorSymptomMissingFont, "missingfont"},
    {"badfont", KyModelLoaderErrorSymptomBadFont, "badfont"},
    {"missingclipart", KyModelLoaderErrorSymptomMissingClipart, "missingclipart"},
    {"missingmask", KyModelLoaderErrorSymptomMissingMask, "missingmask"},
    {"missingcss", KyModelLoaderErrorSymptomMissingCss, "missingcss"},
    {"missingsvg", KyModelLoaderErrorSymptomMissingSvg, "missingsvg"},
    {"removedgeomap", KyModelLoaderErrorSymptomRemovedGeoMap, "removedgeomap"},
    {"removedqr", KyModelLoaderErrorSymptomRemovedQr, "removedqr"},
    {"missingfotos", KyModelLoaderErrorSymptomMissingFotos, "missingfotos"},
    {"recoveredFotos", KyModelLoaderErrorSymptomRecoveredFotos, "recoveredFotos"},
    {"missingbackground", KyModelLoaderErrorSymptomMissingBackground, "missingbackground"},
    {"missingtemplate", KyModelLoaderErrorSymptomMissingTemplate, "missingtemplate"},
    {"missingcovercolor", KyModelLoaderErrorSymptomMissingCoverColor, "missingcovercolor"},
    {"removedTemplate", KyModelLoaderErrorSymptomRemovedTemplate, "removedTemplate"},
};

TEST(KyModelLoaderErrorSymptomTypeTest, EveryTypeHasItsKeywordAndTexts)
{
    const QString unknown = QStringLiteral("Unbekannter Fehler.");
    QSet<QString> solutions;
    for (const SymptomTypeCase &c : kSymptomTypes) {
        SCOPED_TRACE(c.name);
        const KyModelLoaderErrorSymptomType type(c.value);
        EXPECT_EQ(type.encode(), QString::fromLatin1(c.keyword));
        EXPECT_EQ(KyModelLoaderErrorSymptomType(QString::fromLatin1(c.keyword).toUpper()), type);
        EXPECT_NE(type.describeSymptom(), unknown);
        EXPECT_FALSE(type.describeSolution().isEmpty());
        solutions.insert(type.describeSolution());
    }
    EXPECT_EQ(solutions.size(), int(std::size(kSymptomTypes)));
}

TEST(KyModelLoaderErrorSymptomTypeTest, ValuesWithoutTextAreUnknown)
{
    for (const auto value : {KyModelLoaderErrorSymptomNone, KyModelLoaderErrorSymptomTypeEnum(3),
                             KyModelLoaderErrorSymptomTypeEnum(16384)}) {
        SCOPED_TRACE(int(value));
        const KyModelLoaderErrorSymptomType type(value);
        EXPECT_EQ(type.describeSymptom(), QStringLiteral("Unbekannter Fehler."));
        EXPECT_TRUE(type.describeSolution().isEmpty());
    }
    EXPECT_FALSE(KyModelLoaderErrorSymptomType().isValid());
    EXPECT_FALSE(KyModelLoaderErrorSymptom().isValid());
}

} // namespace
