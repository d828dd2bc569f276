#pragma once

#include "KyProductTypeDescription.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QString>

// The product-type files of tests/data/products: an installed products
// folder (resources/products, with the legacy folder inside it) and a
// writable one that overrides a book of the installed folder.
namespace KyProductTypeFixtures {

inline QString resourceDir()
{
    return KyTest::dataFile(QStringLiteral("products/resources"));
}

inline QString installedDir()
{
    return KyTest::dataFile(QStringLiteral("products/resources/products"));
}

inline QString writableDir()
{
    return KyTest::dataFile(QStringLiteral("products/writable"));
}

inline QString legacyDir()
{
    return KyTest::dataFile(QStringLiteral("products/resources/products/legacy"));
}

inline KyPageContext pageContext(KyPageTypeEnum pageType, KyPageAlignmentEnum alignment)
{
    return KyPageContext(KyPageType(pageType), KyPageAlignment(alignment));
}

// The first "product" element of a document; the document must stay alive
// while the element is used.
inline QDomElement productElement(QDomDocument &document, const QByteArray &xml)
{
    QString error;
    int line = 0;
    if (!document.setContent(xml, &error, &line)) {
        ADD_FAILURE() << line << ": " << error.toStdString();
        return QDomElement();
    }
    return document.documentElement().firstChildElement(QStringLiteral("product"));
}

// A description of the text of one "product" element (wrapped in a root).
inline KyProductTypeDescription fromXml(const QString &productXml)
{
    QDomDocument document;
    return KyProductTypeDescription(
        productElement(document, QStringLiteral("<products>%1</products>").arg(productXml).toUtf8()));
}

// A description of a file of the installed folder.
inline KyProductTypeDescription readInstalled(const QString &fileName)
{
    QFile file(QDir(installedDir()).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << file.fileName().toStdString();
        return KyProductTypeDescription();
    }
    QDomDocument document;
    return KyProductTypeDescription(productElement(document, file.readAll()));
}

} // namespace KyProductTypeFixtures
