#pragma once

#include "KyArticle.h"
#include "kymodel_export.h"

class KyModel;
class KyPage;
class KyPageType;

// Creates the pages of a document, choosing the page class by page type.
// Product converters pass the article of the product they convert to; every
// other user works with the document's own article.
class KYMODEL_EXPORT KyPageFactory
{
public:
    explicit KyPageFactory(KyModel *model);
    KyPageFactory(KyModel *model, const KyArticle &article);
    virtual ~KyPageFactory();

    KyModel *model() const { return m_model; }
    KyArticle article() const { return m_article; }

    // A page without content for the factory's document, owned by the
    // caller until the document takes it: slipcase pages and book and
    // calendar covers get their cover classes, every other type a regular
    // page.
    KyPage *createBlankPage(const KyPageType &type) const;

private:
    KyModel *m_model;
    KyArticle m_article;
};
