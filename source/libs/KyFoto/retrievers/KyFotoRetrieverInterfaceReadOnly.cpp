#include "KyFotoRetrieverInterfaceReadOnly.h"

#include <QDebug>

KyFotoRetrieverInterfaceReadOnly::~KyFotoRetrieverInterfaceReadOnly() = default;

void KyFotoRetrieverInterfaceReadOnly::storeDrawable(const KyDrawable &) const
{
    qWarning().noquote() << QStringLiteral("is read only!");
}

void KyFotoRetrieverInterfaceReadOnly::storeMetaData(const KyFotoMetaData &) const
{
    qWarning().noquote() << QStringLiteral(" is read only!");
}
