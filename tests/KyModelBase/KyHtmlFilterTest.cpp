#include "KyFontCreator.h"
#include "KyFontTester.h"
#include "KyHtmlFilter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Opens the single steps.
class StepFilter : public KyHtmlFilter
{
public:
    using KyHtmlFilter::killHeadings;
    using KyHtmlFilter::killHyperlinks;
    using KyHtmlFilter::killImageTags;
    using KyHtmlFilter::killMSShell;
    using KyHtmlFilter::replacePixelsWithPoints;
};

// No family of the font tester's lists can be called like this.
const QString kUnavailable = QStringLiteral("Nowhere Sans (Pro)");

QString defaultFamily()
{
    return KyFontCreator::instance()->defaultFontFamily();
}

QString declaration(const QString &family)
{
    return QStringLiteral("font-family:'%1'").arg(family);
}

struct StepCase
{
    const char *name;
    void (StepFilter::*step)(QString *) const;
    QString html;
    QString expected;
};

class KyHtmlFilterStepTest : public testing::TestWithParam<StepCase>
{
};

TEST_P(KyHtmlFilterStepTest, RewritesOnlyWhatTheStepIsFor)
{
    const StepCase &c = GetParam();
    QString html = c.html;
    (StepFilter().*c.step)(&html);
    EXPECT_EQ(html.toStdString(), c.expected.toStdString());
}

const StepCase kStepCases[] = {
    {"ImageInAnyCase", &StepFilter::killImageTags, QStringLiteral("<p>a<IMG src=\"x.png\" />b<img>c</p>"),
     QStringLiteral("<p>a&nbsp;b&nbsp;c</p>")},
    {"HeadingKeepsItsAttributes", &StepFilter::killHeadings, QStringLiteral("<h3 align=\"center\">T</H3><h7>x</h7>"),
     QStringLiteral("<p align=\"center\">T</p><h7>x</h7>")},
    {"LinkBecomesItsText", &StepFilter::killHyperlinks,
     QStringLiteral("see <a href=\"http://example.org\">here</a> and <A HREF=\"x\">there</A>"),
     QStringLiteral("see here and there")},
    {"WholePixelSizeBeforeSemicolon", &StepFilter::replacePixelsWithPoints,
     QStringLiteral("font-size:12px; FONT-SIZE: 9 PX ;"), QStringLiteral("font-size:12pt; FONT-SIZE: 9 pt ;")},
    {"FractionOrNoSemicolonStaysInPixels", &StepFilter::replacePixelsWithPoints,
     QStringLiteral("font-size:12.5px; font-size:12px\""), QStringLiteral("font-size:12.5px; font-size:12px\"")},
};

INSTANTIATE_TEST_SUITE_P(Steps, KyHtmlFilterStepTest, testing::ValuesIn(kStepCases),
                         [](const testing::TestParamInfo<StepCase> &info) { return info.param.name; });

TEST(KyHtmlFilterTest, SpecialCharactersLeaveOnlyPrintableTextAndLineBreaks)
{
    QString text = QStringLiteral("a\tb\nc\fd\re\vf") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("g")
                   + QChar(0x2764) + QChar(0xFE0F) + QChar(0x1) + QString::fromUcs4(U"\U0001FAFF")
                   + QString::fromUcs4(U"\U0001FB00");
    KyHtmlFilter::killSpecialChars(&text);
    EXPECT_EQ(text, QStringLiteral("a\tb\nc\fd\refg") + QChar(0x2764) + QString::fromUcs4(U"\U0001FB00"));
}

TEST(KyHtmlFilterTest, DialogFontAliasBecomesTheQuotedDefaultFamily)
{
    QString html = QStringLiteral("<span style=\"font-family:'MS Shell Dlg 2'; font-size:8pt;\">x</span>");
    StepFilter().killMSShell(&html);
    EXPECT_EQ(html, QStringLiteral("<span style=\"%1; font-size:8pt;\">x</span>").arg(declaration(defaultFamily())));
}

// The font tester keeps its verdicts in the user's folders.
class KyHtmlFilterFontTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = qgetenv("KY_CONFIG_DIR");
        qputenv("KY_CONFIG_DIR", m_config.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("KY_CONFIG_DIR", m_previous); }

    QTemporaryDir m_config;
    QByteArray m_previous;
};

TEST_F(KyHtmlFilterFontTest, UnavailableFamiliesAreListedAsOftenAsTheyOccurAndAllReplaced)
{
    const QString html = QStringLiteral("<p style=\"%1; font-size:9pt;\">a</p><p style=\"%2\">b</p><p style=\"%1\">c</p>")
                             .arg(declaration(kUnavailable), declaration(QStringLiteral("MS Shell Dlg")));
    EXPECT_EQ(KyHtmlFilter::unavailableFonts(html), (QStringList{kUnavailable, kUnavailable}));
    EXPECT_EQ(KyHtmlFilter::replaceUnavailableFontsWithStandardFont(html),
              QStringLiteral("<p style=\"%1; font-size:9pt;\">a</p><p style=\"%2\">b</p><p style=\"%1\">c</p>")
                  .arg(declaration(defaultFamily()), declaration(QStringLiteral("MS Shell Dlg"))));
}

TEST_F(KyHtmlFilterFontTest, FamilyNamesAreTakenLiterallyNotAsPatterns)
{
    struct Case
    {
        const char *name;
        QString family;
        QString inText;
        bool replaced;
    };
    const Case cases[] = {
        {"brackets", QStringLiteral("Nowhere (Pro)"), QStringLiteral("Nowhere (Pro)"), true},
        {"brackets do not group", QStringLiteral("Nowhere (Pro)"), QStringLiteral("Nowhere Pro"), false},
        {"plus signs", QStringLiteral("C++ Sans"), QStringLiteral("C++ Sans"), true},
        {"a dot is no wildcard", QStringLiteral("Nowhere.Sans"), QStringLiteral("NowhereXSans"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString html = QStringLiteral("<span style=\"%1\">x</span>").arg(declaration(c.inText));
        const QString expected = QStringLiteral("<span style=\"%1\">x</span>")
                                     .arg(declaration(c.replaced ? defaultFamily() : c.inText));
        EXPECT_EQ(KyHtmlFilter::replaceUnavailableFontsWithStandardFont(html, {c.family}), expected);
    }
}

TEST_F(KyHtmlFilterFontTest, FilterRunsEveryStepInOrder)
{
    KyFontTester::instance()->markFontBad(QStringLiteral("Ky Html Filter Bad Face"));
    const QString html =
        QStringLiteral("<h2 style=\"font-family:'Ky Html Filter Bad Face'; color:red\">T<img src=\"a.png\"></h2>"
                       "<p style=\"%1; font-size:16px;\"><a href=\"x\">link</a>\v</p>"
                       "<p style=\"font-family:MS Shell Dlg\">s</p>")
            .arg(declaration(kUnavailable));
    const QString expected = QStringLiteral("<p style=\"; color:red\">T&nbsp;</p>"
                                            "<p style=\"%1; font-size:16pt;\">link</p>"
                                            "<p style=\"%1\">s</p>")
                                 .arg(declaration(defaultFamily()));
    EXPECT_EQ(KyHtmlFilter().filter(html), expected);
    EXPECT_EQ(KyHtmlFilter::filterClipboardText(html), expected);
}

TEST_F(KyHtmlFilterFontTest, AnEmptyFamilyBecomesTheDefaultOnlyWhenNothingElseIsUnavailable)
{
    KyFontTester::instance()->markFontBad(QStringLiteral("Ky Html Filter Bad Face"));
    const QString empty = QStringLiteral("<span style=\"font-family:''\">e</span>");
    EXPECT_EQ(KyHtmlFilter().filter(empty),
              QStringLiteral("<span style=\"%1\">e</span>").arg(declaration(defaultFamily())));

    const QString withUnavailable = empty + QStringLiteral("<span style=\"%1\">u</span>").arg(declaration(kUnavailable));
    EXPECT_EQ(KyHtmlFilter().filter(withUnavailable),
              empty + QStringLiteral("<span style=\"%1\">u</span>").arg(declaration(defaultFamily())));
}

} // namespace
