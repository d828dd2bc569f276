#include "KyDlpType.h"

#include "KyDirectoryName.h"

#include <QCoreApplication>

template class KyEnumWrapper<KyDlpTypeEnum>;

KyDlpTypeEnum KyDlpType::kind() const
{
    return KyDlpTypeEnum(value() & ~KyDlpTypeFilterLinnenCapable);
}

QString KyDlpType::visibleName() const
{
    switch (kind()) {
    case KyDlpTypeBackground:
        return QCoreApplication::translate("KyDlpType", "Hintergründe");
    case KyDlpTypeTemplate:
        return QCoreApplication::translate("KyDlpType", "Designs");
    case KyDlpTypeClipart:
        return QCoreApplication::translate("KyDlpType", "Cliparts");
    case KyDlpTypeMask:
        return QCoreApplication::translate("KyDlpType", "Masken & Rahmen");
    case KyDlpTypeStyleV2:
        return QCoreApplication::translate("KyDlpType", "Stile");
    case KyDlpTypeStorybook:
        return QCoreApplication::translate("KyDlpType", "Buchvorlagen");
    default:
        return QString();
    }
}

QString KyDlpType::queryValue() const
{
    if (matches(KyDlpTypeStorybook))
        return KyDlpType(KyDlpTypeStyleV2).encode();
    return KyDlpType(kind()).encode();
}

QString KyDlpType::describe() const
{
    return QString::number(value()) + QStringLiteral(" | ") + encodeCSV();
}

bool KyDlpType::dlpButtonForbidden() const
{
    return value() == KyDlpTypeLayoutCollection;
}

QString KyDlpType::dlpPath(bool calendar) const
{
    KyDirectoryNameEnum folder = KyDirectoryNameNone;
    switch (kind()) {
    case KyDlpTypeBackground:
        folder = KyDirectoryNameBackgrounds;
        break;
    case KyDlpTypeTemplate:
        folder = calendar ? KyDirectoryNameCalendarTemplates : KyDirectoryNameTemplates;
        break;
    case KyDlpTypeClipart:
    case KyDlpTypeMask:
        folder = KyDirectoryNameCliparts;
        break;
    case KyDlpTypeStyleV2:
        folder = KyDirectoryNameStyles;
        break;
    case KyDlpTypeLayoutCollection:
        folder = KyDirectoryNameLayoutCollections;
        break;
    case KyDlpTypeFormParameterData:
        folder = KyDirectoryNameFormParameters;
        break;
    case KyDlpTypePredefinedProject:
        folder = KyDirectoryNameTemplates;
        break;
    default:
        return QString();
    }
    return KyDirectoryName(folder).name();
}

QString KyDlpType::tr(const char *sourceText, const char *disambiguation, int n)
{
    return QCoreApplication::translate("KyDlpType", sourceText, disambiguation, n);
}

QString KyDlpType::trUtf8(const char *sourceText, const char *disambiguation, int n)
{
    return tr(sourceText, disambiguation, n);
}

void KyDlpType::fillTable(Table *table) const
{
    table->insert(QStringLiteral("background"), KyDlpTypeBackground);
    table->insert(QStringLiteral("template"), KyDlpTypeTemplate);
    table->insert(QStringLiteral("clipart"), KyDlpTypeClipart);
    table->insert(QStringLiteral("mask"), KyDlpTypeMask);
    table->insert(QStringLiteral("style_v2"), KyDlpTypeStyleV2);
    table->insert(QStringLiteral("layoutcollection"), KyDlpTypeLayoutCollection);
    table->insert(QStringLiteral("form_parameter_data"), KyDlpTypeFormParameterData);
    table->insert(QStringLiteral("predefined_project"), KyDlpTypePredefinedProject);
    table->insert(QStringLiteral("filter_linnen_capable"), KyDlpTypeFilterLinnenCapable);
    table->insert(QStringLiteral("storybook"), KyDlpTypeStorybook);
}
