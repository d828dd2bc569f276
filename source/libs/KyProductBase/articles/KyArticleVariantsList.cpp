#include "KyArticleVariantsList.h"

#include <algorithm>

KyArticleVariantsList::~KyArticleVariantsList() = default;

bool KyArticleVariantsList::containsBoxStyle(const KyArticleVariants &boxStyle) const
{
    return std::any_of(cbegin(), cend(),
                       [&boxStyle](const KyArticleVariants &member) { return member.contains(boxStyle); });
}
