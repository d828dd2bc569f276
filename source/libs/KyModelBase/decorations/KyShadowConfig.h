#pragma once

#include "KyAngle.h"
#include "KyDistance.h"
#include "KyRange.h"
#include "KySharedRecord.h"
#include "kymodelbase_export.h"

#include <QMap>
#include <QMetaType>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QDebug;
class QDomElement;
class QDomNamedNodeMap;
class QDomNode;
class KyShadowConfigImpl;

// The drop shadow of an area. Distances are model units (tenths of a
// millimetre) unless a name says millimetres.
class KYMODELBASE_EXPORT KyShadowConfig
{
public:
    KyShadowConfig();
    KyShadowConfig(bool enabled, const KyDistance &distance, const KyAngle &angle, int intensity,
                   const KyDistance &blur, const KyDistance &overhang);
    // The attributes of a project document's "shadow" element.
    explicit KyShadowConfig(const QDomNamedNodeMap &attributes);
    KyShadowConfig(const KyShadowConfig &other);
    KyShadowConfig(KyShadowConfig &&other) noexcept;
    KyShadowConfig &operator=(const KyShadowConfig &other);
    KyShadowConfig &operator=(KyShadowConfig &&other) noexcept;
    ~KyShadowConfig();
    void swap(KyShadowConfig &other) noexcept { d.swap(other.d); }

    // Every default-constructed shadow: disabled, 5 mm at 135 degrees.
    static const KyShadowConfig NoShadow;

    // Offered to editors and used by the legacy conversions; setters do not clamp.
    static KyRange<KyDistance> acceptableBlurRange();
    static KyRange<KyDistance> acceptableDistanceRange();
    static KyRange<KyDistance> acceptableOverhangRange();

    bool enabled() const;
    KyDistance distance() const;
    KyAngle angle() const;
    int intensity() const;
    KyDistance blur() const;
    KyDistance overhang() const;
    int intensityInPercent() const;
    double distanceInUnit(const KyDistanceUnit &unit) const;
    double blurInUnit(const KyDistanceUnit &unit) const;
    double overhangInUnit(const KyDistanceUnit &unit) const;
    bool isValid() const;

    void setEnabled(bool enabled);
    void setDistance(const KyDistance &distance);
    void setAngle(const KyAngle &angle);
    void setBlur(const KyDistance &blur);
    void setOverhang(const KyDistance &overhang);
    void setIntensity(int intensity);
    void setIntensityInPercent(double percent);

    void scale(double factor);
    bool apply(const KyShadowConfig &other);
    bool changesOnlyTheSameAspects(const KyShadowConfig &a, const KyShadowConfig &b) const;
    bool fuzzyCompare(const KyShadowConfig &other) const;

    // Displacement of the shadow in a drawing of factor units per millimetre.
    QPointF calcOffset(int factor) const;
    // The rectangle covering the area and its displaced shadow.
    QRectF expandedPosition(const QRectF &rect) const;
    QSizeF extraOverhangSize() const;

    // Blur of old documents, stored as a factor of 0 to 8, in millimetres.
    static double adjustOldBlurFactorToNewBlurFactor(double oldFactor);
    // Old documents scaled the shadow by a percentage of the area's size (in
    // model units); gives a shadow width in millimetres.
    static double adjustOldScaleFactorToNewShadowWidthInMM(double oldPercent, const QSizeF &areaSize);

    static KyShadowConfig createFromPBD(const QDomElement &element);
    static KyShadowConfig createFromPBDV3(const QDomElement &element);
    static KyShadowConfig createFromXML(const QDomElement &element);
    // A disabled shadow writes nothing.
    void toPBD(QDomNode &parent) const;
    QDomElement buildXML(QDomNode &parent) const;

    QMap<QString, QString> asLogHash() const;

    bool operator==(const KyShadowConfig &other) const;
    bool operator!=(const KyShadowConfig &other) const { return !operator==(other); }

protected:
    // The template form; the element's name plays no part.
    explicit KyShadowConfig(const QDomElement &element);

private:
    KySharedRecord<KyShadowConfigImpl> d;
};

Q_DECLARE_SHARED(KyShadowConfig)
Q_DECLARE_METATYPE(KyShadowConfig)

KYMODELBASE_EXPORT QDebug operator<<(QDebug debug, const KyShadowConfig &shadow);
