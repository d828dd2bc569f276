#include "KyCatalogueCodes.h"
#include "KyPriceClass.h"
#include "KyProductType.h"
#include "KyProductTypeList.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// Codes are built from the catalogue's own letters so the rules are tested,
// not one catalogue's values.
QString book()
{
    return KyCatalogueCodes::photoBookCodeLetters().at(0);
}

QString bigBook()
{
    return KyCatalogueCodes::photoBookCodeLetters().at(1);
}

QString calendar()
{
    return KyCatalogueCodes::calendarCodePrefix();
}

QDomElement articleElement(QDomDocument &document, const QString &xml)
{
    EXPECT_TRUE(document.setContent(xml));
    return document.documentElement();
}

} // namespace

TEST(KyCatalogueCodesTest, ProductCodesHaveTheirDocumentedForms)
{
    const QRegularExpression capitals(QStringLiteral("^[A-Z]+$"));
    EXPECT_TRUE(capitals.match(calendar()).hasMatch());

    const QStringList agendas = KyCatalogueCodes::agendaCodes();
    ASSERT_EQ(agendas.size(), 2);
    for (const QString &agenda : agendas)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1[0-9]{2}$").arg(calendar())).match(agenda).hasMatch())
            << qPrintable(agenda);
    EXPECT_NE(agendas.at(0), agendas.at(1));

    const QStringList letters = KyCatalogueCodes::photoBookCodeLetters();
    ASSERT_EQ(letters.size(), 2);
    EXPECT_TRUE(capitals.match(letters.at(0)).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1[A-Z]$").arg(letters.at(0))).match(letters.at(1)).hasMatch());

    EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1[0-9]_[0-9]{2}$").arg(letters.at(0)))
                    .match(KyCatalogueCodes::defaultProductCode())
                    .hasMatch());
}

TEST(KyProductTypeTest, PhotoBookCodesAreReducedToLettersAndDigits)
{
    struct Case {
        const char *name;
        QString code;
        QString expected;
    };
    const Case cases[] = {
        {"size suffix dropped", book() + "2_01", book() + "2"},
        {"longer letter code", bigBook() + "12_3", bigBook() + "12"},
        {"trailing letters dropped", book() + "7abc", book() + "7"},
        {"already reduced", book() + "4", book() + "4"},
        {"letters without digits", book() + "_01", book() + "_01"},
        {"starts with the letter but no match", book().left(1) + "Z9", book().left(1) + "Z9"},
        {"match later in the code is cut out", book().left(1) + "x" + book() + "3_1", book() + "3"},
        {"other first letter is untouched", "Q" + book() + "3_1", "Q" + book() + "3_1"},
        {"letter case matters", book().toLower() + "2_01", book().toLower() + "2_01"},
        {"not a book", calendar() + "12_1", calendar() + "12_1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const KyProductType type(c.code);
        EXPECT_EQ(type.toString(), c.expected);
        EXPECT_EQ(type.calcHashValue(), qHash(c.expected, 0)) << "the hash belongs to the reduced code";
    }
}

TEST(KyProductTypeTest, EmptyCodeIsTheUnknownProductType)
{
    for (const KyProductType &type : {KyProductType(), KyProductType(QString()), KyProductType(QLatin1String(""))}) {
        EXPECT_TRUE(type.isUnknown());
        EXPECT_FALSE(type.isValid());
        EXPECT_EQ(type.orderTxtName(), "UNKNOWN");
        EXPECT_EQ(type.toString(), QString());
        EXPECT_EQ(type.calcHashValue(), 0u);
        EXPECT_FALSE(type.isCalendar());
        EXPECT_FALSE(type.isAgenda());
        EXPECT_EQ(type, KyProductType());
    }
    const KyProductType known(calendar() + "01");
    EXPECT_TRUE(known.isValid());
    EXPECT_EQ(known.orderTxtName(), known.toString());
}

TEST(KyProductTypeTest, EqualityIsExactAndOrderFollowsTheHash)
{
    const KyProductType upper(QStringLiteral("POSTER30"));
    const KyProductType lower(QStringLiteral("poster30"));
    EXPECT_EQ(upper, KyProductType(QStringLiteral("POSTER30")));
    EXPECT_NE(upper, lower);
    EXPECT_TRUE(upper != lower);

    QList<KyProductType> types;
    for (const char *code : {"ALPHA", "BETA", "GAMMA", "DELTA", "EPSILON", "ZETA", "ETA"})
        types << KyProductType(QString::fromLatin1(code));
    std::sort(types.begin(), types.end());
    for (int i = 1; i < types.size(); ++i) {
        SCOPED_TRACE(types.at(i).toString().toStdString());
        EXPECT_LT(types.at(i - 1).calcHashValue(), types.at(i).calcHashValue());
        EXPECT_TRUE(types.at(i - 1) < types.at(i));
        EXPECT_FALSE(types.at(i) < types.at(i - 1));
    }

    const QSet<KyProductType> set{upper, lower, KyProductType(QStringLiteral("POSTER30"))};
    EXPECT_EQ(set.size(), 2);
    EXPECT_EQ(qHash(upper, 17u), upper.calcHashValue() ^ 17u);
}

TEST(KyProductTypeTest, CalendarsAndAgendasAreRecognisedByTheirCodes)
{
    const QString agenda = KyCatalogueCodes::agendaCodes().at(1);
    struct Case {
        const char *name;
        QString code;
        bool calendar, agenda;
    };
    const Case cases[] = {
        {"calendar", calendar() + "23", true, false},
        {"agenda is a calendar too", agenda, true, true},
        {"agenda with suffix", agenda + "X", true, false},
        {"lower-case prefix", calendar().toLower() + "23", false, false},
        {"book", book() + "2", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const KyProductType type(c.code);
        EXPECT_EQ(type.isCalendar(), c.calendar);
        EXPECT_EQ(type.isAgenda(), c.agenda);
    }
}

TEST(KyProductTypeTest, FromPbdReadsTheProductNameOrFallsBackToTheDefault)
{
    struct Case {
        const char *name;
        QString xml;
        KyProductType expected;
    };
    const Case cases[] = {
        {"named", "<article productname=\"POSTER30\"/>", KyProductType(QStringLiteral("POSTER30"))},
        {"book name is reduced", "<article productname=\"" + book() + "3_07\"/>", KyProductType(book() + "3")},
        {"absent gives the default", "<article/>", KyProductType(KyCatalogueCodes::defaultProductCode())},
        {"present but empty", "<article productname=\"\"/>", KyProductType()},
        {"not trimmed", "<article productname=\" POSTER30\"/>", KyProductType(QStringLiteral(" POSTER30"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDomDocument document;
        EXPECT_EQ(KyProductType::fromPbd(articleElement(document, c.xml)).toString(), c.expected.toString());
    }
    const KyProductType fallback = KyProductType::fromPbd(QDomElement());
    EXPECT_TRUE(fallback.isValid());
    EXPECT_NE(fallback.toString(), KyCatalogueCodes::defaultProductCode()) << "the default is reduced like any book";
}

TEST(KyProductTypeTest, FromPriceClassGoesThroughTheTextConstructor)
{
    EXPECT_EQ(KyProductType::fromPriceClass(KyPriceClass::create(book() + "5_12")), KyProductType(book() + "5"));
    EXPECT_EQ(KyProductType::fromPriceClass(KyPriceClass::create(QStringLiteral("POSTER30"))).toString(), "POSTER30");
    EXPECT_TRUE(KyProductType::fromPriceClass(KyPriceClass()).isUnknown());
}

TEST(KyProductTypeListTest, BuildsFromTextAndSkipsEmptyCodes)
{
    const KyProductTypeList fromCsv = KyProductTypeList::buildFromCSV(QStringLiteral("A1,,B2, C3,"));
    EXPECT_EQ(fromCsv.toStringList(), QStringList({"A1", "B2", " C3"}));

    const KyProductTypeList fromList(QStringList({QString(), "A1", "", "A1"}));
    EXPECT_EQ(fromList.toStringList(), QStringList({"A1", "A1"})) << "the text constructor keeps duplicates";

    EXPECT_TRUE(KyProductTypeList::buildFromCSV(QString()).isEmpty());
}

TEST(KyProductTypeListTest, AddWithoutDoublesSkipsKnownAndWarnsAboutEmpty)
{
    KyProductTypeList list = KyProductTypeList::buildFromCSV(QStringLiteral("A1,B2"));
    list.addWithoutDoubles(KyProductType(QStringLiteral("A1")));
    EXPECT_EQ(list.toStringList(), QStringList({"A1", "B2"}));

    list.addWithoutDoubles(KyProductTypeList::buildFromCSV(QStringLiteral("C3,B2,C3,a1")));
    EXPECT_EQ(list.toStringList(), QStringList({"A1", "B2", "C3", "a1"}));

    KyTest::MessageCapture capture;
    list.addWithoutDoubles(KyProductType());
    EXPECT_EQ(list.size(), 4);
    EXPECT_EQ(capture.warnings(), QStringList({"there is no \"UNKNOWN\""}));
}

TEST(KyProductTypeListTest, ManyUnknownProductTypesGiveOneLine)
{
    KyProductTypeList list;
    KyProductTypeList unknowns;
    for (int i = 0; i < 100000; ++i)
        unknowns.append(KyProductType());
    unknowns.append(KyProductType(QStringLiteral("A1")));
    KyTest::MessageCapture capture;
    list.addWithoutDoubles(unknowns);
    EXPECT_EQ(list.toStringList(), QStringList{"A1"});
    EXPECT_EQ(capture.warnings(), QStringList({"there is no \"UNKNOWN\" (100000 times in this read)"}));
}

TEST(KyProductTypeListTest, CalendarQueriesAndDebugOutput)
{
    const QString agenda = KyCatalogueCodes::agendaCodes().at(0);
    struct Case {
        const char *name;
        QStringList codes;
        bool containsCalendar, containsAgenda, containsNotOnlyCalendars;
    };
    const Case cases[] = {
        {"empty", {}, false, false, false},
        {"only calendars", {calendar() + "01", agenda}, true, true, false},
        {"mixed", {calendar() + "01", book() + "2"}, true, false, true},
        {"no calendar", {book() + "2"}, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const KyProductTypeList list(c.codes);
        EXPECT_EQ(list.containsCalendar(), c.containsCalendar);
        EXPECT_EQ(list.containsAgenda(), c.containsAgenda);
        EXPECT_EQ(list.containsNotOnlyCalendars(), c.containsNotOnlyCalendars);
    }

    QString text;
    QDebug(&text) << KyProductTypeList::buildFromCSV(QStringLiteral("A1,B2"));
    EXPECT_EQ(text.trimmed(), "(A1, B2)");
}
