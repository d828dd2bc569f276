#pragma once

#include "KyTestSupport.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QMap>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace KyDecorationFixtures {

// The document element of a fixture in modelbase/decorations; the document
// is returned too, because elements do not keep their document alive.
inline QDomDocument load(const QString &name)
{
    return KyTest::loadXml(QStringLiteral("modelbase/decorations/") + name);
}

inline QDomDocument parse(const QString &xml)
{
    QDomDocument document;
    QString message;
    if (!document.setContent(xml, &message))
        ADD_FAILURE() << xml.toStdString() << ": " << message.toStdString();
    return document;
}

// QDom keeps attributes in a hash, so their written order cannot be checked.
inline QMap<QString, QString> attributes(const QDomElement &element)
{
    QMap<QString, QString> result;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i)
        result.insert(map.item(i).nodeName(), map.item(i).nodeValue());
    return result;
}

} // namespace KyDecorationFixtures
