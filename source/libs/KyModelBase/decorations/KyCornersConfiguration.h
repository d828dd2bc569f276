#pragma once

#include "KyCorner.h"
#include "KyCornerConfiguration.h"
#include "kymodelbase_export.h"

#include <QDomElement>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QPainterPath>
#include <QSize>
#include <QSizeF>

class QDebug;
class QDomNode;

// The corner shapes of an area and whether they are switched on. A corner
// missing from the configuration counts as square with extent 0.
class KYMODELBASE_EXPORT KyCornersConfiguration
{
public:
    // The four outer corners convex 5 mm, switched off.
    KyCornersConfiguration();
    KyCornersConfiguration(const QHash<KyCorner, KyCornerConfiguration> &corners, bool enabled);
    KyCornersConfiguration(const KyCornersConfiguration &) = default;
    KyCornersConfiguration(KyCornersConfiguration &&) = default;
    KyCornersConfiguration &operator=(const KyCornersConfiguration &) = default;
    KyCornersConfiguration &operator=(KyCornersConfiguration &&) = default;
    virtual ~KyCornersConfiguration() = default;

    KyCornerConfiguration configuration(const KyCorner &corner) const;
    void setConfiguration(const KyCorner &corner, const KyCornerConfiguration &configuration);
    KyCornerShape shape(const KyCorner &corner) const;
    KyDistance extent(const KyCorner &corner) const;
    void setShape(const KyCorner &corner, const KyCornerShape &shape);
    void setExtent(const KyCorner &corner, const KyDistance &extent);
    QList<KyCorner> configuredCorners() const;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // Switched off, or no outer corner changes the area's outline.
    bool isVoid() const;
    bool allCornersAreEqual() const;

    bool apply(const KyCornersConfiguration &other);
    bool changesOnlyTheSameAspects(const KyCornersConfiguration &a, const KyCornersConfiguration &b) const;
    void scale(double factor);

    // The closed outline of an area of that size; every corner is capped at
    // maxSide, or at half the shorter side when maxSide is 0. Convex corners
    // move by extra on top of offset. Does not look at isEnabled.
    QPainterPath createPainterPath(const QSizeF &size, double offset, double maxSide, double extra) const;
    // Black inside the shaped outline, white outside; null when void.
    QImage createAlphaMask(const QSizeF &modelSize, const QSize &pixelSize) const;

    // Reads the "corners" child of the element.
    static KyCornersConfiguration createFromXML(const QDomElement &element);
    // Null, and nothing written, when void.
    QDomElement toXml(QDomNode &parent) const;

    // Symmetric: a corner configured on one side only is compared with the
    // square corner the other side counts it as.
    bool operator==(const KyCornersConfiguration &other) const;
    bool operator!=(const KyCornersConfiguration &other) const { return !operator==(other); }

private:
    QHash<KyCorner, KyCornerConfiguration> m_corners;
    bool m_enabled = false;
};

Q_DECLARE_METATYPE(KyCornersConfiguration)

KYMODELBASE_EXPORT QDebug operator<<(QDebug debug, const KyCornersConfiguration &corners);
