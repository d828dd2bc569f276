#include "KyProductElementFixture.h"
#include "KyProductionExtraPageGroupList.h"

#include <gtest/gtest.h>

#include <QDomDocument>

#include <limits>

namespace {

class TargetPageReader : public KyProductionExtraPageGroup
{
public:
    static QList<int> decode(const QString &text)
    {
        QDomDocument document;
        EXPECT_TRUE(document.setContent(QStringLiteral("<target_pages>%1</target_pages>").arg(text)));
        return decodeIntList(document.documentElement());
    }
};

KyProductionExtraPageGroup group(const QString &pages, const QString &pdfAttributes)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(
        QStringLiteral("<item><target_pages>%1</target_pages><pdf %2/></item>").arg(pages, pdfAttributes)));
    return KyProductionExtraPageGroup(document.documentElement());
}

QList<int> range(int from, int to)
{
    QList<int> pages;
    for (qint64 page = from; page <= to; ++page)
        pages << int(page);
    return pages;
}

} // namespace

TEST(KyProductionExtraPagesTest, DecodesPageNumbersAndRanges)
{
    const struct
    {
        const char *text;
        QList<int> pages;
    } cases[] = {
        {"1, 3-5, 9", {1, 3, 4, 5, 9}},
        {"5-3", {3, 4, 5}},
        {"-3", {0, 1, 2, 3}},
        {"7-", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"2,2", {2, 2}},
        {"x, 4, , ,, 1.5, 6", {4, 6}},
        {"a-2", {0, 1, 2}},
        {"2-4-6", {2, 3, 4, 5, 6}},
        {"  8 \n ,\t9  ", {8, 9}},
        {"", {}},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(TargetPageReader::decode(QString::fromLatin1(entry.text)), entry.pages);
    }
}

TEST(KyProductionExtraPagesTest, ReadsTheGroupsOfAProduct)
{
    const KyProductElementFixture file(QStringLiteral("extra-pages.xml"));
    const KyProductionExtraPageGroupList list(
        file.product(QStringLiteral("KLAPPKARTE")).firstChildElement(QStringLiteral("extra_production_pages")));
    ASSERT_EQ(list.size(), 4);

    EXPECT_EQ(list.at(0).targetPages(), (QList<int>{1, 3, 4, 5, 9}));
    EXPECT_EQ(list.at(0).content().filename(), "cutline.pdf");
    EXPECT_EQ(list.at(0).content().templateType(), "cutline");
    EXPECT_EQ(list.at(0).content().targetLayer(), 2);

    EXPECT_EQ(list.at(1).targetPages(), (QList<int>{2, 2}));
    EXPECT_EQ(list.at(1).content().targetLayer(), 0) << "no layer";

    EXPECT_EQ(list.at(2).targetPages(), (QList<int>{3, 4, 5} + range(0, 3) + range(0, 7) + QList<int>{12}));
    EXPECT_EQ(list.at(2).content().targetLayer(), 0) << "a layer that is no number";

    EXPECT_TRUE(list.at(3).targetPages().isEmpty());
    EXPECT_EQ(list.at(3).content(), KyProductionExtraPage());
    EXPECT_TRUE(list.at(3).content().filename().isEmpty());

    EXPECT_EQ(list.totalPages(), 5 + 2 + 16 + 0) << "duplicates count";
    EXPECT_TRUE(KyProductionExtraPageGroupList(QDomElement()).isEmpty());
    EXPECT_EQ(KyProductionExtraPageGroupList().totalPages(), 0);
}

TEST(KyProductionExtraPagesTest, GroupsCompareFileAndPagesOnly)
{
    const KyProductionExtraPageGroup reference = group(QStringLiteral("1,2"), QStringLiteral("filename=\"a.pdf\" type=\"x\" layer=\"1\""));
    const struct
    {
        const char *name;
        const char *pages;
        const char *pdf;
        bool equal;
    } cases[] = {
        {"same", "1,2", "filename=\"a.pdf\" type=\"x\" layer=\"1\"", true},
        {"range form", "1-2", "filename=\"a.pdf\" type=\"x\" layer=\"1\"", true},
        {"other template type", "1,2", "filename=\"a.pdf\" type=\"y\" layer=\"1\"", true},
        {"other layer", "1,2", "filename=\"a.pdf\" type=\"x\" layer=\"2\"", true},
        {"other file", "1,2", "filename=\"b.pdf\" type=\"x\" layer=\"1\"", false},
        {"file name case", "1,2", "filename=\"A.pdf\" type=\"x\" layer=\"1\"", false},
        {"other order", "2,1", "filename=\"a.pdf\" type=\"x\" layer=\"1\"", false},
        {"page twice", "1,2,2", "filename=\"a.pdf\" type=\"x\" layer=\"1\"", false},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        const KyProductionExtraPageGroup other = group(QLatin1String(entry.pages), QLatin1String(entry.pdf));
        EXPECT_EQ(other == reference, entry.equal);
        EXPECT_EQ(other != reference, !entry.equal);
    }
    // The content alone compares the template type too, but never the layer.
    EXPECT_NE(group(QStringLiteral("1"), QStringLiteral("filename=\"a.pdf\" type=\"x\"")).content(),
              group(QStringLiteral("1"), QStringLiteral("filename=\"a.pdf\" type=\"y\"")).content());
    EXPECT_EQ(group(QStringLiteral("1"), QStringLiteral("filename=\"a.pdf\" layer=\"1\"")).content(),
              group(QStringLiteral("1"), QStringLiteral("filename=\"a.pdf\" layer=\"2\"")).content());
}

TEST(KyProductionExtraPagesTest, OversizedRangesAreCutWithAWarning)
{
    const int limit = KyProductionExtraPageGroup::maxTargetPages;
    const KyProductElementFixture file(QStringLiteral("extra-pages-oversized.xml"));
    const auto listOf = [&file](const char *product) {
        return KyProductionExtraPageGroupList(
            file.product(QLatin1String(product)).firstChildElement(QStringLiteral("extra_production_pages")));
    };

    {
        SCOPED_TRACE("one range up to the largest int");
        KyTest::MessageCapture capture;
        const KyProductionExtraPageGroupList list = listOf("HUGE_RANGE");
        ASSERT_EQ(list.size(), 1);
        const QList<int> pages = list.at(0).targetPages();
        ASSERT_EQ(pages.size(), limit);
        EXPECT_EQ(pages.at(0), 7);
        EXPECT_EQ(pages.at(1), 1);
        EXPECT_EQ(pages.last(), limit - 1) << "the range is cut, and what follows it is skipped";
        EXPECT_EQ(capture.warnings().size(), 1) << capture.all().join('\n').toStdString();
    }
    {
        SCOPED_TRACE("a range ending at the largest int");
        KyTest::MessageCapture capture;
        const KyProductionExtraPageGroupList list = listOf("RANGE_AT_THE_END");
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list.at(0).targetPages(), range(std::numeric_limits<int>::max() - 7, std::numeric_limits<int>::max()));
        EXPECT_TRUE(capture.warnings().isEmpty());
    }
    {
        SCOPED_TRACE("groups that only together go beyond the limit");
        KyTest::MessageCapture capture;
        const KyProductionExtraPageGroupList list = listOf("MANY_GROUPS");
        ASSERT_EQ(list.size(), 2);
        EXPECT_EQ(list.at(1).content().filename(), "b.pdf");
        EXPECT_EQ(list.totalPages(), 8000);
        EXPECT_EQ(capture.warnings().size(), 1) << capture.all().join('\n').toStdString();
    }
    {
        SCOPED_TRACE("single numbers beyond the limit");
        QStringList numbers;
        for (int page = 0; page < limit + 5; ++page)
            numbers << QString::number(page);
        KyTest::MessageCapture capture;
        const QList<int> pages = TargetPageReader::decode(numbers.join(QLatin1Char(',')));
        EXPECT_EQ(pages, range(0, limit - 1));
        EXPECT_EQ(capture.warnings().size(), 1);
    }
    {
        SCOPED_TRACE("exactly the limit");
        KyTest::MessageCapture capture;
        EXPECT_EQ(TargetPageReader::decode(QStringLiteral("1-%1").arg(limit)).size(), limit);
        EXPECT_TRUE(capture.warnings().isEmpty());
    }
}
