#include "KyConfiguredArticleVariantRegistryAbstract.h"

KyConfiguredArticleVariantRegistryAbstract::~KyConfiguredArticleVariantRegistryAbstract() = default;
