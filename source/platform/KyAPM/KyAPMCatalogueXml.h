#pragma once

#include "KyArticleIdSet.h"

#include <QDomElement>
#include <QString>

// Reading helpers shared by the catalogue's element readers. Each reports a
// failure as a message naming the element's line, so a broken catalogue
// tells where it broke.
class KyAPMCatalogueXml
{
public:
    static QString at(const QDomElement &element, const QString &message);
    // Comma-separated positive article ids; an absent attribute adds none.
    static bool readIds(const QDomElement &element, const QString &name, KyArticleIdSet *ids, QString *error);
};
