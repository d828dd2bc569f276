#include "KyProductClassificationGroup.h"

#include "KyCatalogueCodes.h"

#include <QCoreApplication>

namespace {

QString describe(const char *text)
{
    return QCoreApplication::translate("KyProductClassificationGroup", text);
}

} // namespace

KyProductClassificationGroup::KyProductClassificationGroup(const QString &value)
    : m_value(value)
{
}

KyProductClassificationGroup::~KyProductClassificationGroup() = default;

QString KyProductClassificationGroup::visibleDescription() const
{
    // Translated once: a later change of the interface language keeps the
    // texts of the language the table was built in.
    static const KyLookUpTable<QString, QString> descriptions = [] {
        KyLookUpTable<QString, QString> table;
        initDescriptions(&table);
        return table;
    }();
    return descriptions.value(m_value);
}

bool KyProductClassificationGroup::canCustomFormat(const QString &groupName) const
{
    static const QSet<QString> whiteList = customFormatProductWhiteList();
    return whiteList.contains(groupName.isEmpty() ? m_value : groupName);
}

QSet<QString> KyProductClassificationGroup::customFormatProductWhiteList()
{
    return {
        QStringLiteral("Foto auf Alu-Dibond"),
        QStringLiteral("Foto auf Alu-Dibond digital"),
        QStringLiteral("Poster hinter Acryl-Glas"),
        QStringLiteral("Poster hinter Acryl-Glas digital"),
        QStringLiteral("Foto auf Hartschaumplatte digital"),
        QStringLiteral("Gallery Print digital"),
    };
}

void KyProductClassificationGroup::initDescriptions(KyLookUpTable<QString, QString> *table)
{
    const struct {
        QString group;
        const char *description;
    } rows[] = {
        {QStringLiteral("Poster"), QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Poster")},
        {QStringLiteral("Deko-Poster"), QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Poster")},
        {QStringLiteral("Leinwand"), QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Fotoleinwand")},
        {QStringLiteral("Foto auf Alu-Dibond"),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Foto auf Alu-Dibond")},
        {QStringLiteral("Poster hinter Acryl-Glas"),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Foto hinter Acrylglas")},
        {QStringLiteral("Foto auf Alu-Dibond digital"),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Foto auf Alu-Dibond (Direktdruck)")},
        {QStringLiteral("Poster hinter Acryl-Glas digital"),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Foto hinter Acrylglas (Direktdruck)")},
        {QStringLiteral("Premium Poster digital"),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Premium Poster Digitaldruck Matt")},
        {QStringLiteral("Foto auf Hartschaumplatte digital"),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Foto auf Hartschaum (Direktdruck)")},
        {QStringLiteral("Gallery Print digital"),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Foto als Gallery Print")},
        {QStringLiteral("Premium Poster (glossy)"),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Premium Poster Fotopapier Glänzend")},
        {QStringLiteral("Premium Poster (matt)"),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Premium Poster Fotopapier Matt")},
        {QStringLiteral("Premium Poster (silk)"),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Premium Poster Fotopapier Seidenraster")},
        {QStringLiteral("Premium Poster (pearl)"),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Premium Poster Fotopapier Perlmutt")},
        {QStringLiteral("Premium Poster (fine art matt)"),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Premium Poster Digitaldruck Fine Art Matt")},
        {KyCatalogueCodes::photoStripGalleryPrintGroup(),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Fotoleiste als Gallery Print (Direktdruck)")},
        {KyCatalogueCodes::photoStripAluminiumGroup(),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Fotoleiste auf Alu-Dibond (Direktdruck)")},
        {KyCatalogueCodes::photoStripAcrylicGlassGroup(),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Fotoleiste hinter Acrylglas (Direktdruck)")},
        {KyCatalogueCodes::photoStripFoamBoardGroup(),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Fotoleiste auf Hartschaum (Direktdruck)")},
        {KyCatalogueCodes::fineArtPrintGroup(), QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Fine Art Print")},
        {KyCatalogueCodes::photoOnWoodGroup(),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Foto auf Holz (Direktdruck)")},
        {KyCatalogueCodes::framedPhotoGroup(), QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Foto im Rahmen")},
        {KyCatalogueCodes::streetMapPosterGroup(),
         QT_TRANSLATE_NOOP("KyProductClassificationGroup", "Photo Streetmap Poster")},
    };
    for (const auto &row : rows)
        table->insert(row.group, describe(row.description));
    table->defaultValue = QString();
}
