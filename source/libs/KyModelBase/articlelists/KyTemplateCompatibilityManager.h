#pragma once

#include "KyArticle.h"
#include "KyArticleList.h"
#include "KyEmptyMeansAllSet.h"
#include "KySingleton.h"
#include "kymodelbase_export.h"

#include <QFileInfo>
#include <QHash>

// The groups of articles that share their design elements, from the design
// content's "compatibility.xml": a design element made for one member fits
// them all. Read once on first use; a changed file takes effect at the next
// program start.
//
//   <compatibility>
//     <group><item>FB20</item><item>FB21</item></group>
//   </compatibility>
//
// Each "item" is an order-text name, taken whole and untrimmed; a name the
// catalogue lacks still takes part in its group.
class KYMODELBASE_EXPORT KyTemplateCompatibilityManager : public KySingleton<KyTemplateCompatibilityManager>
{
    friend class KySingleton<KyTemplateCompatibilityManager>;

public:
    // Reads the given file instead of the installed one.
    explicit KyTemplateCompatibilityManager(const QFileInfo &file);

    // The list followed by the groups of its members, without doubles.
    KyArticleList expandToCompatible(const KyArticleList &articles) const;
    // An empty set stays empty, so it keeps meaning every article.
    KyEmptyMeansAllSet<KyArticle> expandToCompatible(const KyEmptyMeansAllSet<KyArticle> &articles) const;
    // Keeps the first article of each group and drops its later members;
    // articles of no group are all kept.
    KyArticleList compressCompatible(const KyArticleList &articles) const;

protected:
    KyTemplateCompatibilityManager();
    void readXML(const QFileInfo &file);

private:
    // Every named article to its whole group, itself included, in file order.
    QHash<KyArticle, KyArticleList> m_groups;
};
