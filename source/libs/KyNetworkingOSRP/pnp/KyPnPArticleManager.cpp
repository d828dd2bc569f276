#include "KyPnPArticleManager.h"

KyPnPArticleManager::KyPnPArticleManager() = default;

KyPnPArticleManager::~KyPnPArticleManager() = default;
