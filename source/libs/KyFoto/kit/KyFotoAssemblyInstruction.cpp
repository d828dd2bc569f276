#include "KyFotoAssemblyInstruction.h"

KyFotoAssemblyInstruction::~KyFotoAssemblyInstruction() = default;

bool KyFotoAssemblyInstruction::isNeutral() const
{
    return isNeutralToBitmap() && isNeutralToMetaData();
}

QString KyFotoAssemblyInstruction::refAreaID() const
{
    return QString();
}

QColor KyFotoAssemblyInstruction::stripColor() const
{
    return QColor(Qt::black);
}
