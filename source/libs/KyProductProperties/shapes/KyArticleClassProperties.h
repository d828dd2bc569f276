#pragma once

#include "KyFotoPaperType.h"
#include "kyproductproperties_export.h"

// What is chosen per article class rather than per article: today the photo
// paper.
class KYPRODUCTPROPERTIES_EXPORT KyArticleClassProperties
{
public:
    KyFotoPaperType paperType() const { return m_paperType; }
    void setPaperType(const KyFotoPaperType &paperType) { m_paperType = paperType; }

private:
    KyFotoPaperType m_paperType;
};
