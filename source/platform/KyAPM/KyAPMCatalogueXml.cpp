#include "KyAPMCatalogueXml.h"

QString KyAPMCatalogueXml::at(const QDomElement &element, const QString &message)
{
    return QStringLiteral("line %1: %2").arg(element.lineNumber()).arg(message);
}

bool KyAPMCatalogueXml::readIds(const QDomElement &element, const QString &name, KyArticleIdSet *ids,
                                QString *error)
{
    for (const QString &part : element.attribute(name).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (!ok || id <= 0) {
            *error = at(element, QStringLiteral("attribute %1 holds \"%2\", not an article id").arg(name, part));
            return false;
        }
        ids->insert(KyArticleId(id));
    }
    return true;
}
