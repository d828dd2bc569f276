#include "KyPageSizeSpec.h"

KyPageSizeSpec::KyPageSizeSpec(const QSize &usableSize, const KyMargins &bleedMargins)
    : m_usableSize(usableSize)
    , m_bleedMargins(bleedMargins)
{
}

QSize KyPageSizeSpec::totalSize() const
{
    return m_usableSize + m_bleedMargins.totalMarginWH();
}

QPoint KyPageSizeSpec::topLeftOffsetOfUsablePrintArea() const
{
    return m_bleedMargins.topLeft();
}

QPointF KyPageSizeSpec::slipcaseTranslationPoint() const
{
    if (!m_usableSlipcaseCoverSize.isValid())
        return QPointF(0, 0);
    return QPointF(0, (m_usableSize.height() - m_usableSlipcaseCoverSize.height()) * 0.5);
}

bool KyPageSizeSpec::operator==(const KyPageSizeSpec &other) const
{
    return m_usableSize == other.m_usableSize && m_bleedMargins == other.m_bleedMargins;
}

QDebug operator<<(QDebug debug, const KyPageSizeSpec &spec)
{
    QDebugStateSaver saver(debug);
    debug << "{ usable=" << spec.usableSize() << ", 4Scaling" << spec.usableSlipcaseCoverSize();
    return debug;
}
