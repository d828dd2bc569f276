#include "KyHumanReadable.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Stands in for a compiled translation: answers one text in one context, so
// the test sees both that the table is translated and in which context.
class OneTextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "KyHumanReadable") == 0 && QString::fromUtf8(sourceText) == QStringLiteral("Kaschierung"))
            return QStringLiteral("Laminated");
        return QString();
    }
};

struct NameCase
{
    const char *label;
    QString templateName;
    QString expected;
};

// Failure messages name the row instead of dumping its bytes.
void PrintTo(const NameCase &row, std::ostream *os)
{
    *os << row.label;
}

class KyHumanReadableTest : public ::testing::TestWithParam<NameCase>
{
public:
    // The table is translated when the singleton is first used: the
    // translator is there only at that moment, so the translated row also
    // shows that look-ups do not translate again.
    static void SetUpTestSuite()
    {
        OneTextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        KyHumanReadable::instance();
        QCoreApplication::removeTranslator(&translator);
    }
};

const NameCase nameCases[] = {
    {"canvas", QStringLiteral("canvas_without_frame"), QStringLiteral("Leinwand Ohne Rahmen")},
    {"posterKeyedByDisplayName", QStringLiteral("Poster Ohne Rahmen"), QStringLiteral("Poster Ohne Rahmen")},
    {"plasticBlack", QStringLiteral("plastic_black"), QStringLiteral("Kunststoff Schwarz")},
    {"plasticWhite", QStringLiteral("plastic_white"), QString::fromUtf8("Kunststoff Weiß")},
    {"passepartoutWhite", QStringLiteral("passepartout_white"), QString::fromUtf8("Weiß")},
    {"passepartoutBlack", QStringLiteral("passepartout_black"), QStringLiteral("Schwarz")},
    {"passepartoutGray", QStringLiteral("passepartout_gray"), QStringLiteral("Grau")},
    {"passepartoutCream", QStringLiteral("passepartout_cream"), QString::fromUtf8("Cremeweiß")},
    {"glass", QStringLiteral("premiumposter_glas"), QStringLiteral("Glas")},
    {"laminatedIsTranslated", QStringLiteral("premiumposter_laminated"), QStringLiteral("Laminated")},
    {"frameLineByDisplayForm", QStringLiteral("Coast Frame Driftwood Dark"), QStringLiteral("Coast Treibholz dunkel")},
    {"frameLineByLowerCaseForm", QStringLiteral("nordic_walnut"), QStringLiteral("Nordic Nussbaum")},
    {"otherCaseIsNotFound", QStringLiteral("Passepartout_gray"), QStringLiteral("Passepartout_gray")},
    {"unknownNameComesBack", QStringLiteral("passepartout_purple"), QStringLiteral("passepartout_purple")},
    {"surroundingSpaceIsPartOfTheName", QStringLiteral(" passepartout_gray"), QStringLiteral(" passepartout_gray")},
    {"emptyNameGivesEmptyText", QString(), QString()},
};

TEST_P(KyHumanReadableTest, givesTheDisplayNameOrTheNameItself)
{
    EXPECT_EQ(KyHumanReadable::instance()->templateName(GetParam().templateName), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, KyHumanReadableTest, ::testing::ValuesIn(nameCases),
                         [](const ::testing::TestParamInfo<NameCase> &info) { return std::string(info.param.label); });

} // namespace
