#include "KyContextTranslator.h"
#include "KyCoverType.h"

#include <gtest/gtest.h>

namespace {

const QString unknown = QStringLiteral("unbekannter Bindungstyp");

struct NameCase {
    const char *name;
    qint64 value;
    QString displayName;
};

} // namespace

TEST(KyCoverTypeTest, DisplayNamesTellEmptyFromUnknown)
{
    const NameCase cases[] = {
        {"hard cover", KyCoverTypeHardcover, "Hardcover"},
        {"one-page calendar", KyCoverTypeCalendarOnePage, "1-Seiten-Kalender"},
        {"booklet", KyCoverTypeBooklet, "Heft"},
        {"leather", KyCoverTypeLeather, "Leder"},
        {"wire-o", KyCoverTypeWireO, "Kunststoff-Spiralbindung"},
        {"gift has an empty name", KyCoverTypeGift, ""},
        {"canvas has an empty name", KyCoverTypeCanvas, ""},
        {"ceramics has none", KyCoverTypeCeramics, unknown},
        {"zero", 0, unknown},
        {"combination", KyCoverTypeHardcover | KyCoverTypeSoftcover, unknown},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(c.name);
        const KyCoverType cover{KyCoverTypeEnum(c.value)};
        EXPECT_EQ(cover.humanReadableName(), c.displayName);
        EXPECT_EQ(cover.humanReadableName().isEmpty(), c.displayName.isEmpty());
    }
}

TEST(KyCoverTypeTest, ToolTipsJoinTheirLinesAndFallBackToUnknown)
{
    EXPECT_EQ(KyCoverType(KyCoverTypeBooklet).toolTip(),
              QString::fromUtf8("Individuell gestaltbarer flexibler Einband mit Rückstichbindung."));
    EXPECT_EQ(KyCoverType(KyCoverTypeHardcover).toolTip(),
              QString::fromUtf8("Stabiler und individuell gestaltbarer Festeinband mit Klebebindung.\n"
                                "Das Cover ist vollständig gestaltbar."));
    const QString restriction = QStringLiteral("Das Cover kann nur mit veredelten Elementen gestaltet werden.");
    EXPECT_EQ(KyCoverType(KyCoverTypeCromoLinen).toolTip(),
              QString(QString::fromUtf8("Der hochwertige Leinen-Einband ist in verschiedenen Farben erhältlich.\n") + restriction));
    EXPECT_EQ(KyCoverType(KyCoverTypeLeather).toolTip(),
              QString(QString::fromUtf8("Der hochwertige Leder-Einband ist in verschiedenen Farben erhältlich.\n") + restriction));
    EXPECT_EQ(KyCoverType(KyCoverTypeGift).toolTip(), unknown);
    EXPECT_EQ(KyCoverType(KyCoverTypeWireO).toolTip(), unknown);
}

TEST(KyCoverTypeTest, CreateFromHumanReadableFindsTheLowestValueWithThatName)
{
    EXPECT_EQ(KyCoverType::createFromHumanReadable(QStringLiteral("Leder")).value(), KyCoverTypeLeather);
    EXPECT_EQ(KyCoverType::createFromHumanReadable(QStringLiteral("Kunststoff-Spiralbindung")).value(),
              KyCoverTypeWireO);
    EXPECT_EQ(KyCoverType::createFromHumanReadable(QStringLiteral("Spirale")).value(), KyCoverTypeNone);
    // Every unnamed wall-decor line has the empty name; the gift is the lowest.
    EXPECT_EQ(KyCoverType::createFromHumanReadable(QString()).value(), KyCoverTypeGift);
}

TEST(KyCoverTypeTest, CoverKindPredicates)
{
    struct Case {
        const char *name;
        qint64 value;
        bool fullCover, regularCover, simplex;
    };
    const Case cases[] = {
        {"none", 0, false, false, false},
        {"hard cover", KyCoverTypeHardcover, true, true, false},
        {"soft cover", KyCoverTypeSoftcover, true, true, false},
        {"booklet", KyCoverTypeBooklet, true, true, false},
        {"linen", KyCoverTypeCromoLinen, false, true, false},
        {"wall calendar", KyCoverTypeCalendarSimplex, false, true, true},
        {"table calendar", KyCoverTypeCalendarDuplex, false, true, false},
        {"one-page calendar", KyCoverTypeCalendarOnePage, false, true, true},
        {"annual duplex", KyCoverTypeCalendarAnnualDuplex, false, true, true},
        {"gift", KyCoverTypeGift, false, true, true},
        {"agenda", KyCoverTypeAgenda, false, true, true},
        {"wire-o alone", KyCoverTypeWireO, false, false, false},
        {"wire-o with a calendar", KyCoverTypeWireO | KyCoverTypeCalendarDuplex, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const KyCoverType cover{KyCoverTypeEnum(c.value)};
        EXPECT_EQ(cover.isFullCover(), c.fullCover);
        EXPECT_EQ(cover.isRegularCover(), c.regularCover);
        EXPECT_EQ(cover.isSimplex(), c.simplex);
    }
}

TEST(KyCoverTypeTest, TranslatesInTheBindingContext)
{
    KyContextTranslator translator;
    EXPECT_EQ(KyCoverType::tr("Leder"), "KyBinding|Leder");
    EXPECT_EQ(KyCoverType::trUtf8("Heft"), "KyBinding|Heft");
}
