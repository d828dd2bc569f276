#include "KyAPMDataBase.h"

#include "KyDirectoryConfig.h"
#include "KyProductAbstract.h"
#include "KyXMLLoader.h"

#include <QDomDocument>

KyAPMDataBase::KyAPMDataBase() = default;

KyAPMDataBase::~KyAPMDataBase() = default;

bool KyAPMDataBase::load(const QString &path)
{
    const QDomDocument document = KyXMLLoader::loadDocument(QFileInfo(path));
    if (document.isNull())
        return false;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("catalogue")) {
        qWarning("Article catalogue %s: root element is \"%s\", expected catalogue", qPrintable(path),
                 qPrintable(root.tagName()));
        return false;
    }

    // Built aside and swapped in at the end, so a fault anywhere in the file
    // keeps the catalogue that was loaded before.
    std::vector<std::unique_ptr<KyProductAbstract>> products;
    QHash<int, const KyProductAbstract *> byArticleId;
    for (QDomElement article = root.firstChildElement(QStringLiteral("article")); !article.isNull();
         article = article.nextSiblingElement(QStringLiteral("article"))) {
        QString error;
        std::unique_ptr<KyProductAbstract> product = KyProductAbstract::fromXml(article, &error);
        if (!product) {
            qWarning("Article catalogue %s: %s", qPrintable(path), qPrintable(error));
            return false;
        }
        if (byArticleId.contains(product->articleId())) {
            qWarning("Article catalogue %s: line %d: article id %d appears twice", qPrintable(path),
                     article.lineNumber(), product->articleId());
            return false;
        }
        byArticleId.insert(product->articleId(), product.get());
        products.push_back(std::move(product));
    }

    m_products.swap(products);
    m_byArticleId.swap(byArticleId);
    return true;
}

bool KyAPMDataBase::loadAllProducts()
{
    return load(KyDirectoryConfig::instance()->resource(QStringLiteral("apm/catalogue.xml")));
}

const KyProductAbstract *KyAPMDataBase::productAbstract(int articleId) const
{
    return m_byArticleId.value(articleId, nullptr);
}
