#pragma once

#include "KyArticleClass.h"
#include "KyArticleClassProperties.h"
#include "KyFotoPaperType.h"
#include "KySingleton.h"
#include "kyproductproperties_export.h"

#include <QMap>

// The properties of every article class asked about so far. Not locked:
// callers use it from one thread at a time.
class KYPRODUCTPROPERTIES_EXPORT KyArticleClassPropertyManager : public KySingleton<KyArticleClassPropertyManager>
{
    friend class KySingleton<KyArticleClassPropertyManager>;

public:
    // Paper type 0 for a class never set; asking leaves an entry behind.
    KyFotoPaperType paperType(const KyArticleClass &articleClass);
    void setPaperType(const KyArticleClass &articleClass, const KyFotoPaperType &paperType);

protected:
    KyArticleClassPropertyManager() = default;

private:
    // Created with default properties on first request.
    KyArticleClassProperties &articleClassProperties(const KyArticleClass &articleClass);

    QMap<KyArticleClass, KyArticleClassProperties> m_properties;
};
