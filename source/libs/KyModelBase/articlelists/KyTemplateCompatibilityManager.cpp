#include "KyTemplateCompatibilityManager.h"

#include "KyDirectoryConfig.h"
#include "KyReadWarnings.h"
#include "KyXMLLoader.h"

#include <QDomElement>

#include <algorithm>

KyTemplateCompatibilityManager::KyTemplateCompatibilityManager()
{
    readXML(QFileInfo(KyDirectoryConfig::instance()->resource(QStringLiteral("merrowin/compatibility.xml"))));
}

KyTemplateCompatibilityManager::KyTemplateCompatibilityManager(const QFileInfo &file)
{
    readXML(file);
}

void KyTemplateCompatibilityManager::readXML(const QFileInfo &file)
{
    KyReadWarnings read;
    const QDomElement root = KyXMLLoader::loadDocumentElement(file);
    for (QDomElement group = root.firstChildElement(QStringLiteral("group")); !group.isNull();
         group = group.nextSiblingElement(QStringLiteral("group"))) {
        KyArticleList members;
        for (QDomElement item = group.firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item")))
            members.append(KyArticle::createFromOrderTxtName(item.text()));
        for (const KyArticle &article : qAsConst(members)) {
            if (m_groups.contains(article))
                KyReadWarnings::warn(QStringLiteral("skipping Duplicate"),
                                     QStringLiteral("skipping Duplicate %1").arg(KyReadWarnings::excerpt(article.orderTxtName())));
            else
                m_groups.insert(article, members);
        }
    }
}

KyArticleList KyTemplateCompatibilityManager::expandToCompatible(const KyArticleList &articles) const
{
    KyArticleList expanded = articles;
    for (const KyArticle &article : articles)
        expanded.addWithoutDoubles(m_groups.value(article));
    return expanded;
}

KyEmptyMeansAllSet<KyArticle>
KyTemplateCompatibilityManager::expandToCompatible(const KyEmptyMeansAllSet<KyArticle> &articles) const
{
    KyEmptyMeansAllSet<KyArticle> expanded = articles;
    for (const KyArticle &article : articles) {
        for (const KyArticle &member : m_groups.value(article))
            expanded.insert(member);
    }
    return expanded;
}

KyArticleList KyTemplateCompatibilityManager::compressCompatible(const KyArticleList &articles) const
{
    KyArticleList compressed;
    for (const KyArticle &article : articles) {
        const KyArticleList group = m_groups.value(article);
        const bool represented = std::any_of(group.cbegin(), group.cend(),
                                             [&](const KyArticle &member) { return compressed.contains(member); });
        if (!represented)
            compressed.append(article);
    }
    return compressed;
}
