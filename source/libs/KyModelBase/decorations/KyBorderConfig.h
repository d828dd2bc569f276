#pragma once

#include "KyBorderPosition.h"
#include "KyDistance.h"
#include "KyRange.h"
#include "KySharedRecord.h"
#include "kymodelbase_export.h"

#include <QColor>
#include <QMap>
#include <QMarginsF>
#include <QMetaType>
#include <QPen>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QDebug;
class QDomElement;
class QDomNode;
class KyBorderConfigImpl;

// The line drawn around an area. Lengths are raw model units (tenths of a
// millimetre), ready for scene coordinates and pen widths.
class KYMODELBASE_EXPORT KyBorderConfig
{
public:
    KyBorderConfig();
    // The width is clamped into the normal range; gap 1 mm, no spot colour.
    KyBorderConfig(const QColor &color, const KyDistance &width, const KyBorderPosition &position,
                   bool enabled);
    KyBorderConfig(const KyBorderConfig &other);
    KyBorderConfig(KyBorderConfig &&other) noexcept;
    KyBorderConfig &operator=(const KyBorderConfig &other);
    KyBorderConfig &operator=(KyBorderConfig &&other) noexcept;
    ~KyBorderConfig();
    void swap(KyBorderConfig &other) noexcept { d.swap(other.d); }

    // Every default-constructed border: black, 0.2 mm, outside, disabled.
    static const KyBorderConfig NoBorder;

    static KyRange<KyDistance> normalRange();
    static KyRange<KyDistance> spotColorRange();
    static KyRange<KyDistance> range(bool spotColor);
    static KyRange<KyDistance> gapRange();
    KyRange<KyDistance> widthRange() const;
    // An outside line reaches this far into the area so that no seam shows.
    static KyDistance overlap();

    QColor color() const;
    KyDistance nominalWidth() const;
    KyDistance gap() const;
    KyBorderPosition borderPosition() const;
    bool isEnabled() const;
    bool applySpotColor() const;
    bool isVisible() const;
    KyDistance effectiveWidth() const;

    void setColor(const QColor &color);
    void setIsEnabled(bool enabled);
    void setBorderPosition(const KyBorderPosition &position);
    void setWidth(const KyDistance &width);
    void setGap(const KyDistance &gap);
    // The spot colour can only be printed in a narrower range of widths.
    void setApplySpotColor(bool apply);

    double effectiveGap() const;
    double offset() const;
    QPointF offsetPoint() const;
    double borderExtension() const;
    QSizeF extraSizeInPixels() const;
    QMarginsF addedMargins() const;
    QMarginsF actualAddedMargins() const;
    QPen createPen() const;

    void scale(double factor);
    bool apply(const KyBorderConfig &other);
    bool changesOnlyTheSameAspects(const KyBorderConfig &a, const KyBorderConfig &b) const;

    static KyBorderConfig createFromPBD(const QDomElement &element);
    static KyBorderConfig createFromPBDV3(const QDomElement &element);
    // Documents older than the "border" element kept the border on the area.
    static KyBorderConfig createFromPBDTheOldWay(const QDomElement &element);
    static KyBorderConfig createFromXML(const QDomElement &element);
    void toPBD(QDomNode &parent) const;
    // Null for a disabled border, which writes nothing.
    QDomElement buildXML(QDomNode &parent) const;

    QString describe() const;
    QString describeDifference(const KyBorderConfig &other) const;
    QMap<QString, QString> asLogHash() const;
    uint hash() const;

    bool operator==(const KyBorderConfig &other) const;
    bool operator!=(const KyBorderConfig &other) const { return !operator==(other); }

protected:
    explicit KyBorderConfig(const QDomElement &element);

private:
    KySharedRecord<KyBorderConfigImpl> d;
};

Q_DECLARE_SHARED(KyBorderConfig)
Q_DECLARE_METATYPE(KyBorderConfig)

KYMODELBASE_EXPORT QDebug operator<<(QDebug debug, const KyBorderConfig &border);
