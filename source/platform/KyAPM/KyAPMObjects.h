#pragma once

#include "kyapm_export.h"
#include "KyAPMArticleDefinition.h"
#include "KyArticleId.h"
#include "KySingleton.h"

// Hands out the catalogue's article definitions by value.
class KYAPM_EXPORT KyAPMObjects : public KySingleton<KyAPMObjects>
{
    friend class KySingleton<KyAPMObjects>;

public:
    // Invalid for an id the catalogue lacks.
    KyAPMArticleDefinition articleDefinition(const KyArticleId &articleId) const;

protected:
    KyAPMObjects();
    ~KyAPMObjects();
};
