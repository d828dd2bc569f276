#include "KyFotoPaperType.h"

#include "KyArticleClass.h"

template class KyEnumWrapper<KyFotoPaperTypeEnum>;

QString KyFotoPaperType::humanReadableName() const
{
    switch (value()) {
    case KyFotoPaperTypeUnknown:
        return tr("Unbekanntes Fotopapier");
    case KyFotoPaperTypeGlossy:
        return tr("Glänzend");
    case KyFotoPaperTypeMatt:
        return tr("Matt");
    }
    return QString();
}

QString KyFotoPaperType::encodeForProduction() const
{
    switch (value()) {
    case KyFotoPaperTypeGlossy:
        return QStringLiteral("1");
    case KyFotoPaperTypeMatt:
        return QStringLiteral("2");
    case KyFotoPaperTypeUnknown:
        break;
    }
    return QString();
}

QList<KyFotoPaperType> KyFotoPaperType::createFromOSRP(const QString &code)
{
    bool ok = false;
    const int number = code.toInt(&ok);
    if (!ok)
        return {};
    switch (number) {
    case 0:
        return {KyFotoPaperType(KyFotoPaperTypeGlossy), KyFotoPaperType(KyFotoPaperTypeMatt)};
    case 1:
        return {KyFotoPaperType(KyFotoPaperTypeGlossy)};
    case 2:
        return {KyFotoPaperType(KyFotoPaperTypeMatt)};
    default:
        return {};
    }
}

KyFotoPaperType KyFotoPaperType::defaultFor(const KyArticleClass &articleClass)
{
    switch (articleClass.value()) {
    case KyArticleClassFoto:
    case KyArticleClassPremiumFoto:
    case KyArticleClassPosterFoto:
        return KyFotoPaperType(KyFotoPaperTypeGlossy);
    default:
        return KyFotoPaperType(KyFotoPaperTypeUnknown);
    }
}

void KyFotoPaperType::fillTable(Table *table) const
{
    table->insert(QStringLiteral("0"), KyFotoPaperTypeUnknown);
    table->insert(QStringLiteral("1"), KyFotoPaperTypeGlossy);
    table->insert(QStringLiteral("glossy"), KyFotoPaperTypeGlossy);
    table->insert(QStringLiteral("2"), KyFotoPaperTypeMatt);
    table->insert(QStringLiteral("matt"), KyFotoPaperTypeMatt);
    table->setDefaultValue(KyFotoPaperTypeUnknown);
}
