#pragma once

#include "KyTestSupport.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QString>

// The document element of a file under tests/data/products/elements; null
// when the file is missing or no well-formed XML. The element keeps its
// document alive.
inline QDomElement loadElementFixture(const QString &fileName)
{
    QFile file(KyTest::dataFile(QStringLiteral("products/elements/") + fileName));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return QDomElement();
    return document.documentElement();
}

// The document element of XML text; null when the text is not well formed.
inline QDomElement parseElement(const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return QDomElement();
    return document.documentElement();
}
