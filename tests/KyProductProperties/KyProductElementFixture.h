#pragma once

#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>

// One file of tests/data/products/elements, kept open while its product
// elements are in use.
class KyProductElementFixture
{
public:
    explicit KyProductElementFixture(const QString &fileName)
    {
        QFile file(KyTest::dataFile(QStringLiteral("products/elements/") + fileName));
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot open " << file.fileName().toStdString();
            return;
        }
        QString error;
        int line = 0;
        if (!m_document.setContent(&file, &error, &line))
            ADD_FAILURE() << fileName.toStdString() << ":" << line << ": " << error.toStdString();
    }

    // The "product" element with that name; a null element, and a failure,
    // when there is none.
    QDomElement product(const QString &name) const
    {
        const QString productName = QStringLiteral("product");
        for (QDomElement product = m_document.documentElement().firstChildElement(productName);
             !product.isNull(); product = product.nextSiblingElement(productName)) {
            if (product.attribute(QStringLiteral("name")) == name)
                return product;
        }
        ADD_FAILURE() << "no product " << name.toStdString();
        return QDomElement();
    }

private:
    QDomDocument m_document;
};
