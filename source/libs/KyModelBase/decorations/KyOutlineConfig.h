#pragma once

#include "KyDistance.h"
#include "KySharedRecord.h"
#include "kymodelbase_export.h"

#include <QColor>
#include <QMetaType>
#include <QPen>

class QDebug;
class QDomElement;
class QDomNode;
class KyOutlineConfigImpl;

// The contour line of text: a colour and a width in model units.
class KYMODELBASE_EXPORT KyOutlineConfig
{
public:
    KyOutlineConfig();
    KyOutlineConfig(const QColor &color, const KyDistance &width);
    // An "outline" element, or a text-format element carrying one (as a
    // child or in the older attributes of the element itself).
    explicit KyOutlineConfig(const QDomElement &element);
    KyOutlineConfig(const KyOutlineConfig &other);
    KyOutlineConfig(KyOutlineConfig &&other) noexcept;
    KyOutlineConfig &operator=(const KyOutlineConfig &other);
    KyOutlineConfig &operator=(KyOutlineConfig &&other) noexcept;
    ~KyOutlineConfig();
    void swap(KyOutlineConfig &other) noexcept { d.swap(other.d); }

    // Every default-constructed outline: transparent, width 0.
    static const KyOutlineConfig NoOutline;

    QColor color() const;
    KyDistance width() const;
    void setColor(const QColor &color);
    void setWidth(const KyDistance &width);

    // Only the width counts here; the pen also needs a visible colour.
    bool enabled() const;
    bool hasOutline() const;
    bool isNull() const;

    QPen createPen() const;
    QDomElement buildXML(QDomNode &parent) const;
    KyOutlineConfig toGray() const;

    bool operator==(const KyOutlineConfig &other) const;
    bool operator!=(const KyOutlineConfig &other) const { return !operator==(other); }

private:
    KySharedRecord<KyOutlineConfigImpl> d;
};

Q_DECLARE_SHARED(KyOutlineConfig)
Q_DECLARE_METATYPE(KyOutlineConfig)

KYMODELBASE_EXPORT QDebug operator<<(QDebug debug, const KyOutlineConfig &outline);
