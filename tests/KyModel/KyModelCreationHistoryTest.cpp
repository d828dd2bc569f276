#include "KyKeyAccount.h"
#include "KyModelCreationHistory.h"
#include "KyTestSupport.h"
#include "KyVersionConfig.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

struct HistoryReadCase
{
    const char *name;
    const char *xml;
    int clientId;
    const char *clientVersion;
    // "" for no date.
    const char *creationDate;
};

void PrintTo(const HistoryReadCase &row, std::ostream *out)
{
    *out << row.name;
}

class CreationHistoryReadTest : public ::testing::TestWithParam<HistoryReadCase>
{
};

TEST_P(CreationHistoryReadTest, ReadsTheBlockOrFallsBackFieldByField)
{
    const HistoryReadCase &row = GetParam();
    const QDomDocument document = KyTest::parseXml(QString::fromUtf8(row.xml));
    const KyModelCreationHistory history(document.documentElement());

    EXPECT_EQ(history.clientId().toInt(), row.clientId);
    EXPECT_EQ(history.isValid(), row.clientId != 0);
    EXPECT_EQ(history.clientVersion(), QString::fromUtf8(row.clientVersion));
    const QString date = QString::fromUtf8(row.creationDate);
    if (date.isEmpty())
        EXPECT_FALSE(history.creationDate().isValid()) << qPrintable(history.creationDate().toString());
    else
        EXPECT_EQ(history.creationDate(), QDateTime::fromString(date, Qt::ISODate));
}

const HistoryReadCase historyReadCases[] = {
    {"whole", R"(<fotobook><creationHistory clientId="815" clientVersion=" 7.2.1-win " creationDate="2023-11-04 17:45"/></fotobook>)",
     815, "7.2.1-win", "2023-11-04T17:45:00"},
    {"firstBlockWins",
     R"(<fotobook><creationHistory clientId="1"/><creationHistory clientId="2" clientVersion="x"/></fotobook>)", 1, "",
     ""},
    {"noBlock", R"(<fotobook><project projectID="a"/></fotobook>)", 0, "", ""},
    {"blockOnlyAsGrandchild", R"(<fotobook><pages><creationHistory clientId="5"/></pages></fotobook>)", 0, "", ""},
    {"emptyBlock", R"(<fotobook><creationHistory/></fotobook>)", 0, "", ""},
    {"nonNumericClient", R"(<fotobook><creationHistory clientId="12ab" clientVersion="7"/></fotobook>)", 0, "7", ""},
    {"clientBeyondInt", R"(<fotobook><creationHistory clientId="99999999999"/></fotobook>)", 0, "", ""},
    {"negativeClient", R"(<fotobook><creationHistory clientId="-3"/></fotobook>)", -3, "", ""},
    {"dateWithSeconds", R"(<fotobook><creationHistory clientId="9" creationDate="2023-11-04 17:45:10"/></fotobook>)",
     9, "", ""},
    {"isoDate", R"(<fotobook><creationHistory clientId="9" creationDate="2023-11-04T17:45"/></fotobook>)", 9, "", ""},
    {"impossibleDate", R"(<fotobook><creationHistory clientId="9" creationDate="2023-02-30 10:00"/></fotobook>)", 9,
     "", ""},
    {"paddedDate", R"(<fotobook><creationHistory clientId="9" creationDate="  2020-01-02 03:04 "/></fotobook>)", 9, "",
     "2020-01-02T03:04:00"},
};

INSTANTIATE_TEST_SUITE_P(Rows, CreationHistoryReadTest, ::testing::ValuesIn(historyReadCases),
                         [](const ::testing::TestParamInfo<HistoryReadCase> &info) { return info.param.name; });

QDomElement freshRoot(QDomDocument *document)
{
    QDomElement root = document->createElement(QStringLiteral("fotobook"));
    document->appendChild(root);
    return root;
}

TEST(KyModelCreationHistoryTest, WritesOnlyWhatItHasAndOnlyWithAClient)
{
    KyKeyAccount::instance()->setClientID(KyClientId(77));
    const KyModelCreationHistory now = KyModelCreationHistory::create();
    KyKeyAccount::instance()->setClientID(KyClientId());
    EXPECT_EQ(now.clientVersion(), KyVersionConfig::instance()->extendedClientVersion());

    QDomDocument document;
    QDomElement root = freshRoot(&document);
    now.toXml(root);
    const QDomElement block = root.firstChildElement(QStringLiteral("creationHistory"));
    ASSERT_FALSE(block.isNull());
    EXPECT_EQ(block.attribute(QStringLiteral("clientId")), QStringLiteral("77"));
    EXPECT_EQ(block.attribute(QStringLiteral("clientVersion")), now.clientVersion());
    EXPECT_EQ(block.attribute(QStringLiteral("creationDate")),
              now.creationDate().toString(QStringLiteral("yyyy-MM-dd hh:mm")));

    // A client but neither version nor date: the bare element.
    const QDomDocument partial = KyTest::parseXml(QStringLiteral("<r><creationHistory clientId=\"3\"/></r>"));
    QDomDocument rewritten;
    QDomElement rewrittenRoot = freshRoot(&rewritten);
    KyModelCreationHistory(partial.documentElement()).toXml(rewrittenRoot);
    const QDomElement bare = rewrittenRoot.firstChildElement();
    EXPECT_EQ(bare.attributes().count(), 1);
    EXPECT_EQ(bare.attribute(QStringLiteral("clientId")), QStringLiteral("3"));

    // Without a client there is no history to write, whatever else it holds.
    const QDomDocument noClient = KyTest::parseXml(
        QStringLiteral("<r><creationHistory clientVersion=\"7\" creationDate=\"2020-01-02 03:04\"/></r>"));
    QDomDocument none;
    QDomElement noneRoot = freshRoot(&none);
    KyModelCreationHistory(noClient.documentElement()).toXml(noneRoot);
    EXPECT_FALSE(noneRoot.hasChildNodes());
}

TEST(KyModelCreationHistoryTest, PropertiesForTheOrderStatistics)
{
    const QDomDocument document = KyTest::parseXml(QStringLiteral(
        "<r><creationHistory clientId=\"815\" clientVersion=\"7.2\" creationDate=\"2023-11-04 17:45\"/></r>"));
    const QMap<QString, QString> properties = KyModelCreationHistory(document.documentElement()).toProperties();
    const QMap<QString, QString> expected{{"creation_client_id", "815"},
                                          {"creation_client_version", "7.2"},
                                          {"creation_date", "2023-11-04T17:45:00"}};
    EXPECT_EQ(properties, expected);

    const QMap<QString, QString> empty = KyModelCreationHistory().toProperties();
    const QMap<QString, QString> expectedEmpty{
        {"creation_client_id", "0"}, {"creation_client_version", ""}, {"creation_date", ""}};
    EXPECT_EQ(empty, expectedEmpty);
}

} // namespace
