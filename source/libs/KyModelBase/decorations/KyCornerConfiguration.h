#pragma once

#include "KyCornerShape.h"
#include "KyDistance.h"
#include "kymodelbase_export.h"

#include <QDomElement>
#include <QMetaType>
#include <QPainterPath>

class QDomNode;
class QPainter;

// Shape and size of one corner. The default is what a corner missing from a
// corners configuration counts as: square, extent 0.
class KYMODELBASE_EXPORT KyCornerConfiguration
{
public:
    KyCornerConfiguration() = default;
    KyCornerConfiguration(const KyCornerShape &shape, const KyDistance &extent);
    KyCornerConfiguration(const KyCornerConfiguration &) = default;
    KyCornerConfiguration(KyCornerConfiguration &&) = default;
    KyCornerConfiguration &operator=(const KyCornerConfiguration &) = default;
    KyCornerConfiguration &operator=(KyCornerConfiguration &&) = default;
    virtual ~KyCornerConfiguration() = default;

    // What a newly configured corner gets: convex, 5 mm.
    static const KyCornerConfiguration &defaultConfiguration();

    KyCornerShape shape() const { return m_shape; }
    void setShape(const KyCornerShape &shape) { m_shape = shape; }
    // Side of the square corner region.
    KyDistance extent() const { return m_extent; }
    void setExtent(const KyDistance &extent) { m_extent = extent; }

    void scale(double factor);
    bool isVoid() const;
    bool apply(const KyCornerConfiguration &other);
    bool changesOnlyTheSameAspects(const KyCornerConfiguration &a, const KyCornerConfiguration &b) const;

    // The open corner line in the corner-local frame, its side capped at maxSide.
    QPainterPath createOutlinePath(double offset, double maxSide) const;
    // Fills the corner with the colour of the painter's brush; the caller
    // sets the corner's transform on the painter first.
    void draw(QPainter *painter, double maxSide, double scale, bool open) const;

    static KyCornerConfiguration createFromXML(const QDomElement &element);
    QDomElement toXml(QDomNode &parent) const;

    bool operator==(const KyCornerConfiguration &other) const;
    bool operator!=(const KyCornerConfiguration &other) const { return !operator==(other); }

private:
    KyCornerShape m_shape = KyCornerShapeSquare;
    KyDistance m_extent;
};

Q_DECLARE_METATYPE(KyCornerConfiguration)
