#include "KyFontCreator.h"
#include "KyFontTestEnvironment.h"
#include "KyFontTester.h"
#include "KyTestSupport.h"
#include "KyXMLLoader.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFontDatabase>

namespace {
const char *statusName(KyFontTester::FontStatusResult status)
{
    switch (status) {
    case KyFontTester::FontGood:
        return "FontGood";
    case KyFontTester::FontIsMSShell:
        return "FontIsMSShell";
    case KyFontTester::FontBad:
        return "FontBad";
    case KyFontTester::FontMissing:
        return "FontMissing";
    }
    return "?";
}

struct StatusCase
{
    const char *family;
    KyFontTester::FontStatusResult expected;
};

const StatusCase statusCases[] = {
    {"ms shell dlg 2", KyFontTester::FontIsMSShell},
    {"MS Shell Dlg", KyFontTester::FontIsMSShell},
    {"MS Shell Dlg 3", KyFontTester::FontMissing},
    {"Good Family", KyFontTester::FontGood},
    {"GOOD family", KyFontTester::FontGood},
    // Family names out of rich text keep their entity.
    {"black &amp; white", KyFontTester::FontGood},
    {"BLACK &amp WHITE", KyFontTester::FontGood},
    {"Black &AMP; White", KyFontTester::FontMissing},
    // The list holds the entity, the query the plain ampersand.
    {"Salt & Pepper", KyFontTester::FontMissing},
    {"bad FAMILY", KyFontTester::FontBad},
    {"Nowhere Family", KyFontTester::FontMissing},
};
} // namespace

TEST(KyFontTesterTest, statusOfAFamilyFollowsTheListsIgnoringCase)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    KyTestableFontTester tester;
    for (const StatusCase &row : statusCases) {
        const KyFontTester::FontStatusResult withEmptyLists =
            row.expected == KyFontTester::FontIsMSShell ? KyFontTester::FontIsMSShell : KyFontTester::FontMissing;
        EXPECT_STREQ(statusName(tester.fontStatus(QString::fromUtf8(row.family))), statusName(withEmptyLists))
            << row.family << " with empty lists";
    }

    ASSERT_NO_FATAL_FAILURE(environment.writeDetectionFile(KyFontTestEnvironment::detection(
        {QStringLiteral("Good Family"), QStringLiteral("Black & White"), QStringLiteral("Salt &amp; Pepper")},
        {QStringLiteral("Bad Family")})));
    tester.loadDetectedFonts();
    for (const StatusCase &row : statusCases) {
        const QString family = QString::fromUtf8(row.family);
        const KyFontTester::FontStatusResult status = tester.fontStatus(family);
        EXPECT_STREQ(statusName(status), statusName(row.expected)) << row.family;
        EXPECT_EQ(tester.isFontGood(family), row.expected == KyFontTester::FontGood
                                                 || row.expected == KyFontTester::FontIsMSShell)
            << row.family;
        EXPECT_EQ(tester.isFontGood(QFont(family)), tester.isFontGood(family)) << row.family;
    }
}

TEST(KyFontTesterTest, availabilityAsksTheFontDatabase)
{
    const QStringList installed = KyFontTestEnvironment::installedFamilies();
    ASSERT_FALSE(installed.isEmpty());
    const QString family = installed.first();
    EXPECT_TRUE(KyFontTester::fontFamilyIsAvailable(family));
    EXPECT_TRUE(KyFontTester::fontFamilyIsAvailable(family.toUpper()));
    EXPECT_TRUE(KyFontTester::fontFamilyIsAvailable(QStringLiteral("MS SHELL DLG 2")));
    EXPECT_FALSE(KyFontTester::fontFamilyIsAvailable(family + QStringLiteral(" Not Installed")));
}

namespace {
struct ExpressionCase
{
    const char *text;
    bool matches;
};
} // namespace

TEST(KyFontTesterTest, badFontExpressionFindsTheFamiliesLiterally)
{
    // Names that are patterns of their own: unescaped, "C++ Sans" would
    // match "CCC Sans" and "Sans (Pro)" would never match itself.
    const QStringList families {QStringLiteral("C++ Sans"), QStringLiteral("Sans (Pro)"), QStringLiteral("A.B")};
    const ExpressionCase cases[] = {
        {"<span style=\" font-family:'C++ Sans';\">", true},
        {"<span style=\" font-family:'CCC Sans';\">", false},
        {"<font name=\"'Sans (Pro)\"'>", true},
        {"font-family:'Sans Pro'", false},
        {"font-family:'A.B\"'", true},
        {"font-family:'AxB'", false},
        {"font-family:'Other'", false},
        {"font-family:''", false},
    };
    const QRegularExpression expression = KyFontTester::stringListToRegExp(families);
    ASSERT_TRUE(expression.isValid()) << expression.errorString().toStdString();
    for (const ExpressionCase &row : cases)
        EXPECT_EQ(expression.match(QString::fromUtf8(row.text)).hasMatch(), row.matches) << row.text;

    // No family: only an empty quoted family is found.
    const QRegularExpression none = KyFontTester::stringListToRegExp(QStringList());
    EXPECT_TRUE(none.match(QStringLiteral("font-family:''")).hasMatch());
    EXPECT_FALSE(none.match(QStringLiteral("font-family:'C++ Sans'")).hasMatch());
}

TEST(KyFontTesterTest, detectBadFontsUsesTheBadList)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    KyTestableFontTester tester;
    ASSERT_NO_FATAL_FAILURE(environment.writeDetectionFile(
        KyFontTestEnvironment::detection({QStringLiteral("Good One")}, {QStringLiteral("Bad (One)")})));
    tester.loadDetectedFonts();
    const QRegularExpression expression = tester.detectBadFonts();
    EXPECT_TRUE(expression.match(QStringLiteral("font-family:'Bad (One)'")).hasMatch());
    EXPECT_FALSE(expression.match(QStringLiteral("font-family:'Good One'")).hasMatch());
}

TEST(KyFontTesterTest, dialogFontAliasBecomesTheQuotedDefaultFamily)
{
    const QString family = KyFontCreator::instance()->defaultFontFamily();
    const struct
    {
        const char *input;
        QString expected;
    } cases[] = {
        {"<p style=\"font-family:'MS Shell Dlg 2'; font-size:8pt\">", "<p style=\"font-family:'" + family
                                                                          + "'; font-size:8pt\">"},
        {"font-family: MS Shell Dlg;", "font-family:'" + family + "';"},
        {"FONT-FAMILY : 'ms shell dlg'", "font-family:'" + family + "'"},
        {"font-family:'MS Shell Dlg 2'x font-family:'Arial'", "font-family:'" + family + "'x font-family:'Arial'"},
        {"font-family:'Arial'", QStringLiteral("font-family:'Arial'")},
    };
    for (const auto &row : cases) {
        QString text = QString::fromUtf8(row.input);
        KyFontTester::replaceMSShell(text);
        EXPECT_EQ(text, row.expected) << row.input;
        EXPECT_FALSE(text.contains(QStringLiteral("Shell Dlg"), Qt::CaseInsensitive)) << row.input;
    }
}

TEST(KyFontTesterTest, detectionFileIsReadByElementNamesAndAnyChildren)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    KyTestableFontTester tester;
    ASSERT_NO_FATAL_FAILURE(environment.writeDetectionFile(
        "<anything><good><f>One</f><font>Two</font></good><good><f>Ignored</f></good>"
        "<bad><x>Three</x></bad><badSpotColor><f>Four</f></badSpotColor></anything>"));
    tester.loadDetectedFonts();
    EXPECT_EQ(tester.goodFonts(), QStringList({QStringLiteral("One"), QStringLiteral("Two")}));
    EXPECT_EQ(tester.badFonts(), QStringList({QStringLiteral("Three")}));

    // Without a file every list is emptied.
    ASSERT_TRUE(QFile::remove(KyFontTestEnvironment::detectionFile()));
    tester.loadDetectedFonts();
    EXPECT_TRUE(tester.goodFonts().isEmpty());
    EXPECT_TRUE(tester.badFonts().isEmpty());
}

TEST(KyFontTesterTest, savingSortsAndDeduplicatesSoASecondSaveWritesTheSameFile)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    KyTestableFontTester tester;
    ASSERT_NO_FATAL_FAILURE(environment.writeDetectionFile(KyFontTestEnvironment::detection(
        {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")},
        {QStringLiteral("z"), QStringLiteral("y"), QStringLiteral("z")},
        {QStringLiteral("s2"), QStringLiteral("s1"), QStringLiteral("s2")},
        {QStringLiteral("q"), QStringLiteral("p"), QStringLiteral("q")})));
    tester.loadDetectedFonts();
    tester.saveDetectedFonts();
    const QByteArray first = KyFontTestEnvironment::readDetectionFile();
    tester.saveDetectedFonts();
    EXPECT_EQ(KyFontTestEnvironment::readDetectionFile(), first);
    EXPECT_EQ(tester.goodFonts(), QStringList({QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(tester.badFonts(), QStringList({QStringLiteral("y"), QStringLiteral("z")}));

    // What was written reads back, with the comment that warns editors.
    const QDomDocument document = KyXMLLoader::loadDocument(QFileInfo(KyFontTestEnvironment::detectionFile()));
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("fonts"));
    EXPECT_TRUE(root.attribute(QStringLiteral("comment")).startsWith(QStringLiteral("Don't touch this file")));
    QStringList lists;
    for (QDomElement list = root.firstChildElement(); !list.isNull(); list = list.nextSiblingElement()) {
        QStringList families;
        for (QDomElement f = list.firstChildElement(); !f.isNull(); f = f.nextSiblingElement()) {
            EXPECT_EQ(f.tagName(), QStringLiteral("f"));
            families.append(f.text());
        }
        lists.append(list.tagName() + QLatin1Char('=') + families.join(QLatin1Char(',')));
    }
    EXPECT_EQ(lists, QStringList({QStringLiteral("good=B,a,b"), QStringLiteral("bad=y,z"),
                                  QStringLiteral("spotColor=s1,s2"), QStringLiteral("badSpotColor=p,q")}));
    EXPECT_TRUE(first.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << first.left(60).toStdString();
}

TEST(KyFontTesterTest, markingAFamilyBadSavesItAtOnce)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    KyTestableFontTester tester;
    tester.markFontBad(QStringLiteral("Broken Family"));
    EXPECT_EQ(tester.fontStatus(QStringLiteral("broken family")), KyFontTester::FontBad);

    KyTestableFontTester later;
    later.loadDetectedFonts();
    EXPECT_EQ(later.badFonts(), QStringList({QStringLiteral("Broken Family")}));
}

TEST(KyFontTesterTest, mixingKeepsOnlyInstalledGoodFamilies)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    const QStringList installed = KyFontTestEnvironment::installedFamilies();
    ASSERT_FALSE(installed.isEmpty());
    const QString gone = installed.first() + QStringLiteral(" Uninstalled");
    KyTestableFontTester tester;
    ASSERT_NO_FATAL_FAILURE(environment.writeDetectionFile(KyFontTestEnvironment::detection(
        {gone, installed.first()}, {}, {installed.last(), gone})));
    tester.loadDetectedFonts();
    tester.mixGoodFontsAndInstalledFonts();
    EXPECT_EQ(tester.goodFonts(), QStringList({installed.first()}));
    EXPECT_EQ(tester.spotColorFonts(), QStringList({installed.last()}));
}

TEST(KyFontTesterTest, integrityCheckNamesFamiliesInListsThatExcludeEachOther)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    KyTestableFontTester tester;
    ASSERT_NO_FATAL_FAILURE(environment.writeDetectionFile(KyFontTestEnvironment::detection(
        {QStringLiteral("Both"), QStringLiteral("Fine")}, {QStringLiteral("Both"), QStringLiteral("Spot")},
        {QStringLiteral("Spot"), QStringLiteral("Fine")}, {QStringLiteral("Other")})));
    tester.loadDetectedFonts();
    KyTest::MessageCapture capture;
    tester.checkIntegrity();
    const QString log = capture.all().join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("The following fonts are bad and good at the same time"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("bad and available for spot color"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("bad and good for spot color"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("\"Both\""))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("\"Fine\""))) << log.toStdString();
    EXPECT_EQ(tester.badFonts().size(), 2);
}
