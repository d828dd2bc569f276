#include "KyCoverType.h"

#include <QCoreApplication>

template class KyEnumWrapper<KyCoverTypeEnum>;

namespace {

constexpr qint64 fullCoverMask = KyCoverTypeHardcover | KyCoverTypeSoftcover | KyCoverTypeBooklet;
constexpr qint64 simplexMask = KyCoverTypeCalendarSimplex | KyCoverTypeCalendarOnePage
                               | KyCoverTypeCalendarAnnualDuplex | KyCoverTypeGift | KyCoverTypeAgenda;

QString unknownBinding()
{
    return QCoreApplication::translate("KyBinding", "unbekannter Bindungstyp");
}

} // namespace

QString KyCoverType::humanReadableName() const
{
    return bindingNames().value(value());
}

QString KyCoverType::toolTip() const
{
    return bindingToolTips().value(value());
}

KyCoverType KyCoverType::createFromHumanReadable(const QString &text)
{
    const QByteArray source = text.toLatin1();
    return KyCoverType(bindingNames().key(tr(source.constData())));
}

bool KyCoverType::isFullCover() const
{
    return (qint64(value()) & fullCoverMask) != 0;
}

bool KyCoverType::isRegularCover() const
{
    return isValid() && value() != KyCoverTypeWireO;
}

bool KyCoverType::isSimplex() const
{
    return (qint64(value()) & simplexMask) != 0;
}

QString KyCoverType::tr(const char *sourceText, const char *disambiguation, int n)
{
    return QCoreApplication::translate("KyBinding", sourceText, disambiguation, n);
}

QString KyCoverType::trUtf8(const char *sourceText, const char *disambiguation, int n)
{
    return tr(sourceText, disambiguation, n);
}

void KyCoverType::fillTable(Table *table) const
{
    table->insert(QStringLiteral("HARDCOVER"), KyCoverTypeHardcover);
    table->insert(QStringLiteral("HARD"), KyCoverTypeHardcover);
    table->insert(QStringLiteral("SOFTCOVER"), KyCoverTypeSoftcover);
    table->insert(QStringLiteral("SOFT"), KyCoverTypeSoftcover);
    table->insert(QStringLiteral("CALENDAR_SIMPLEX"), KyCoverTypeCalendarSimplex);
    table->insert(QStringLiteral("wall_calendar"), KyCoverTypeCalendarSimplex);
    table->insert(QStringLiteral("CALENDAR_DUPLEX"), KyCoverTypeCalendarDuplex);
    table->insert(QStringLiteral("table_calendar"), KyCoverTypeCalendarDuplex);
    table->insert(QStringLiteral("CALENDAR_ONE_PAGE"), KyCoverTypeCalendarOnePage);
    table->insert(QStringLiteral("CALENDAR_ANNUAL_SIMPLEX"), KyCoverTypeCalendarOnePage);
    table->insert(QStringLiteral("CALENDAR_ANNUAL_DUPLEX"), KyCoverTypeCalendarAnnualDuplex);
    table->insert(QStringLiteral("GIFT"), KyCoverTypeGift);
    table->insert(QStringLiteral("BOOKLET"), KyCoverTypeBooklet);
    table->insert(QStringLiteral("tacked"), KyCoverTypeBooklet);
    table->insert(QStringLiteral("CROMOLINEN"), KyCoverTypeCromoLinen);
    table->insert(QStringLiteral("CROMO"), KyCoverTypeCromoLinen);
    table->insert(QStringLiteral("LEATHER"), KyCoverTypeLeather);
    table->insert(QStringLiteral("AGENDA"), KyCoverTypeAgenda);
    table->insert(QStringLiteral("acryl_glas"), KyCoverTypeAcrylGlas);
    table->insert(QStringLiteral("canvas"), KyCoverTypeCanvas);
    table->insert(QStringLiteral("alu_dibond"), KyCoverTypeAluDibond);
    table->insert(QStringLiteral("hard_foam"), KyCoverTypeHardFoam);
    table->insert(QStringLiteral("decoration"), KyCoverTypeDecoration);
    table->insert(QStringLiteral("gallery_print"), KyCoverTypeGalleryPrint);
    table->insert(QStringLiteral("calender_advent_empty"), KyCoverTypeAdventCalendarEmpty);
    table->insert(QStringLiteral("calender_advent_chocolate"), KyCoverTypeAdventCalendarChocolate);
    table->insert(QStringLiteral("calender_advent_photo"), KyCoverTypeAdventCalendarPhoto);
    table->insert(QStringLiteral("ceramics"), KyCoverTypeCeramics);
    table->insert(QStringLiteral("games"), KyCoverTypeGames);
    table->insert(QStringLiteral("office"), KyCoverTypeOffice);
    table->insert(QStringLiteral("poster_decoration"), KyCoverTypePosterDecoration);
    table->insert(QStringLiteral("poster_premium"), KyCoverTypePosterPremium);
    table->insert(QStringLiteral("poster_self_adhesive"), KyCoverTypePosterSelfAdhesive);
    table->insert(QStringLiteral("poster_standard"), KyCoverTypePosterStandard);
    table->insert(QStringLiteral("poster_xxl"), KyCoverTypePosterXXL);
    table->insert(QStringLiteral("textiles"), KyCoverTypeTextiles);
    table->insert(QStringLiteral("wood"), KyCoverTypeWood);
    table->insert(QStringLiteral("set"), KyCoverTypeSet);
    table->insert(QStringLiteral("wire-o"), KyCoverTypeWireO);
    table->setDefaultValue(KyCoverTypeNone);
}

void KyCoverType::initCoverNames(TextTable *table)
{
    table->insert(KyCoverTypeHardcover, QCoreApplication::translate("KyBinding", "Hardcover"));
    table->insert(KyCoverTypeSoftcover, QCoreApplication::translate("KyBinding", "Softcover"));
    table->insert(KyCoverTypeCalendarSimplex, QCoreApplication::translate("KyBinding", "Kalender einseitig"));
    table->insert(KyCoverTypeCalendarDuplex, QCoreApplication::translate("KyBinding", "Kalender doppelseitig"));
    table->insert(KyCoverTypeCalendarOnePage, QCoreApplication::translate("KyBinding", "1-Seiten-Kalender"));
    table->insert(KyCoverTypeCalendarAnnualDuplex,
                  QCoreApplication::translate("KyBinding", "2-Seiten-Jahresplaner"));
    table->insert(KyCoverTypeBooklet, QCoreApplication::translate("KyBinding", "Heft"));
    table->insert(KyCoverTypeCromoLinen, QCoreApplication::translate("KyBinding", "Leinen"));
    table->insert(KyCoverTypeLeather, QCoreApplication::translate("KyBinding", "Leder"));
    table->insert(KyCoverTypeWireO, QCoreApplication::translate("KyBinding", "Kunststoff-Spiralbindung"));
    // Wall decor and gift lines are known but have no name of their own;
    // ceramics was never given one and shows as unknown.
    for (KyCoverTypeEnum unnamed :
         {KyCoverTypeGift, KyCoverTypeAgenda, KyCoverTypeAcrylGlas, KyCoverTypeCanvas, KyCoverTypeAluDibond,
          KyCoverTypeHardFoam, KyCoverTypeDecoration, KyCoverTypeGalleryPrint, KyCoverTypeAdventCalendarEmpty,
          KyCoverTypeAdventCalendarChocolate, KyCoverTypeAdventCalendarPhoto, KyCoverTypeGames, KyCoverTypeOffice,
          KyCoverTypePosterDecoration, KyCoverTypePosterPremium, KyCoverTypePosterSelfAdhesive,
          KyCoverTypePosterStandard, KyCoverTypePosterXXL, KyCoverTypeTextiles, KyCoverTypeWood, KyCoverTypeSet})
        table->insert(unnamed, QString());
    table->defaultKey = KyCoverTypeNone;
    table->defaultValue = unknownBinding();
}

void KyCoverType::initTooltips(TextTable *table)
{
    table->insert(KyCoverTypeHardcover,
                  QCoreApplication::translate("KyBinding",
                                              "Stabiler und individuell gestaltbarer Festeinband mit Klebebindung.\n"
                                              "Das Cover ist vollständig gestaltbar."));
    table->insert(KyCoverTypeSoftcover,
                  QCoreApplication::translate("KyBinding",
                                              "Individuell gestaltbarer elastischer Einband mit Klebebindung.\n"
                                              "Das Cover ist vollständig gestaltbar."));
    table->insert(KyCoverTypeCalendarSimplex,
                  QCoreApplication::translate("KyBinding",
                                              "Einseitig bedruckte Kalender eignen sich besonders zum Aufhängen,\n"
                                              "da die leere Seite zur Wand zeigt, und daher nicht gesehen werden "
                                              "kann."));
    table->insert(KyCoverTypeCalendarDuplex,
                  QCoreApplication::translate("KyBinding", "Doppelseitig bedruckte Kalender eignen sich besonders "
                                                           "zum auf-den-Tisch-Legen."));
    table->insert(KyCoverTypeCalendarOnePage,
                  QCoreApplication::translate("KyBinding",
                                              "Ein großformatiger Einseitig bedruckter Jahreskalender gibt "
                                              "übersicht über das gesamte Kalenderjahr.\nAlles auf einen Blick."));
    table->insert(KyCoverTypeCalendarAnnualDuplex,
                  QCoreApplication::translate("KyBinding",
                                              "Ein großformatiger Beidseitig bedruckter Jahreskalender gibt "
                                              "übersicht über das gesamte Kalenderjahr.\nAlles auf einen Blick."));
    table->insert(KyCoverTypeBooklet,
                  QCoreApplication::translate("KyBinding",
                                              "Individuell gestaltbarer flexibler Einband mit Rückstichbindung."));
    // The material sentence and the design restriction are translated apart,
    // so the restriction is translated once for both covers.
    const QString twoLines = QCoreApplication::translate("KyBinding", "%1\n%2");
    const QString designRestriction =
        QCoreApplication::translate("KyBinding", "Das Cover kann nur mit veredelten Elementen gestaltet werden.");
    table->insert(KyCoverTypeCromoLinen,
                  twoLines.arg(QCoreApplication::translate(
                                   "KyBinding", "Der hochwertige Leinen-Einband ist in verschiedenen Farben erhältlich."),
                               designRestriction));
    table->insert(KyCoverTypeLeather,
                  twoLines.arg(QCoreApplication::translate(
                                   "KyBinding", "Der hochwertige Leder-Einband ist in verschiedenen Farben erhältlich."),
                               designRestriction));
    table->defaultKey = KyCoverTypeNone;
    table->defaultValue = unknownBinding();
}

const KyCoverType::TextTable &KyCoverType::bindingNames()
{
    static const TextTable table = [] {
        TextTable names;
        initCoverNames(&names);
        return names;
    }();
    return table;
}

const KyCoverType::TextTable &KyCoverType::bindingToolTips()
{
    static const TextTable table = [] {
        TextTable toolTips;
        initTooltips(&toolTips);
        return toolTips;
    }();
    return table;
}
