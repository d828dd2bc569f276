#include "KyPreferencesType.h"

template class KyEnumWrapper<KyPreferencesTypeEnum>;

void KyPreferencesType::fillTable(Table *table) const
{
    table->insert(QStringLiteral("general"), KyPreferencesTypeGeneral);
    table->insert(QStringLiteral("explorer"), KyPreferencesTypeExplorer);
    table->insert(QStringLiteral("editor"), KyPreferencesTypeEditor);
    table->insert(QStringLiteral("fotos"), KyPreferencesTypeFotos);
    table->insert(QStringLiteral("borderAndShadow"), KyPreferencesTypeBorderAndShadow);
    table->insert(QStringLiteral("system"), KyPreferencesTypeSystem);
    table->insert(QStringLiteral("network"), KyPreferencesTypeNetwork);
    table->insert(QStringLiteral("privacy"), KyPreferencesTypePrivacy);
    table->insert(QStringLiteral("termsAndConditions"), KyPreferencesTypeTermsAndConditions);
    table->insert(QStringLiteral("legalNotice"), KyPreferencesTypeLegalNotice);
    table->insert(QStringLiteral("copyright"), KyPreferencesTypeCopyright);
    table->insert(QStringLiteral("about"), KyPreferencesTypeAbout);
    table->insert(QStringLiteral("support"), KyPreferencesTypeSupport);
}
