#include "KyImageFXs.h"

template class KyEnumWrapper<KyImageFXsEnum>;

KyImageFXs::~KyImageFXs() = default;

void KyImageFXs::fillTable(Table *table) const
{
    table->insert(QStringLiteral("grayscale"), KyImageFXsGrayscale);
    table->insert(QStringLiteral("gray"), KyImageFXsGrayscale);
    table->insert(QStringLiteral("none"), KyImageFXsNone);
    // Product files write an empty attribute for "no effect".
    table->insert(QString(), KyImageFXsNone);
    table->insert(QStringLiteral("PRESERVE_ALPHA_CHANNEL"), KyImageFXsPreserveAlphaChannel);
}
