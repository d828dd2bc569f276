#pragma once

#include "KyEnumWrapper.h"
#include "kycore_export.h"

#include <QDomElement>
#include <QString>

// Dash pattern of a line. The values are Qt's pen styles, so the conversion
// to Qt::PenStyle is a cast; the patterns Qt builds from custom dash vectors
// are not offered.
enum KyPenStyleEnum : qint32 {
    KyPenStyleNoPen = 0,
    KyPenStyleSolidLine = 1,
    KyPenStyleDashLine = 2,
    KyPenStyleDotLine = 3,
    KyPenStyleDashDotLine = 4,
    KyPenStyleDashDotDotLine = 5,
};

extern template class KYCORE_EXPORT KyEnumWrapper<KyPenStyleEnum>;

// The values are not bits: read and write a pen style with encode() and
// decodeOneElement(), never with the comma-separated list forms.
class KYCORE_EXPORT KyPenStyle : public KyEnumWrapper<KyPenStyleEnum>
{
public:
    // A solid line, like a default QPen.
    KyPenStyle();
    KyPenStyle(KyPenStyleEnum value);
    explicit KyPenStyle(Qt::PenStyle style);
    KyPenStyle(const KyPenStyle &) = default;
    KyPenStyle(KyPenStyle &&) noexcept = default;
    KyPenStyle &operator=(const KyPenStyle &) = default;
    KyPenStyle &operator=(KyPenStyle &&) noexcept = default;

    Qt::PenStyle qtPenStyle() const;

    // The attribute "penStyle" of the element. A missing attribute or an
    // unknown keyword reads as a solid line.
    void toXml(QDomElement &element) const;
    static KyPenStyle fromXml(const QDomElement &element);

protected:
    void fillTable(Table *table) const override;
};

Q_DECLARE_METATYPE(KyPenStyle)
