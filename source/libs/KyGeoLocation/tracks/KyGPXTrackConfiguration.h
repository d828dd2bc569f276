#pragma once

#include "KyDistance.h"
#include "KyGPXMarkerShape.h"
#include "KyGPXTrackDisplayOptions.h"
#include "KyGPXTrackShape.h"
#include "KyPenStyle.h"
#include "kygeolocation_export.h"

#include <QColor>
#include <QDebug>
#include <QDomElement>
#include <QString>

// How one track looks on a map. Ten small fields, copied rather than shared.
// Widths are KyDistance base units; the line width is also the marker size.
class KYGEOLOCATION_EXPORT KyGPXTrackConfiguration
{
public:
    // Invalid colours, nothing drawn, shape "auto"; see defaultValue() for a
    // configuration that draws.
    KyGPXTrackConfiguration();
    KyGPXTrackConfiguration(const QColor &lineColor, const KyDistance &lineWidth, const QColor &fillColor,
                            const KyDistance &haloWidth, const KyGPXTrackDisplayOptions &displayOptions,
                            const KyGPXMarkerShape &markerShape, const KyGPXTrackShape &trackShape,
                            const KyPenStyle &penStyle, int smoothingStrength, int smoothingSteps);
    KyGPXTrackConfiguration(const KyGPXTrackConfiguration &) = default;
    KyGPXTrackConfiguration(KyGPXTrackConfiguration &&) noexcept = default;
    KyGPXTrackConfiguration &operator=(const KyGPXTrackConfiguration &) = default;
    KyGPXTrackConfiguration &operator=(KyGPXTrackConfiguration &&) noexcept = default;
    virtual ~KyGPXTrackConfiguration() = default;

    bool operator==(const KyGPXTrackConfiguration &other) const;
    bool operator!=(const KyGPXTrackConfiguration &other) const { return !operator==(other); }

    QColor lineColor() const { return m_lineColor; }
    KyDistance lineWidth() const { return m_lineWidth; }
    KyPenStyle penStyle() const { return m_penStyle; }
    QColor fillColor() const { return m_fillColor; }
    KyDistance haloWidth() const { return m_haloWidth; }
    KyGPXTrackDisplayOptions currentDisplayOptions() const { return m_displayOptions; }
    KyGPXMarkerShape markerShape() const { return m_markerShape; }
    KyGPXTrackShape trackShape() const { return m_trackShape; }
    int smoothingStrength() const { return m_smoothingStrength; }
    int smoothingSteps() const { return m_smoothingSteps; }

    // Each setter returns whether the value changed.
    bool setLineColor(const QColor &color);
    bool setLineWidth(const KyDistance &width);
    bool setPenStyle(const KyPenStyle &style);
    bool setFillColor(const QColor &color);
    bool setHaloWidth(const KyDistance &width);
    bool setCurrentDisplayOptions(const KyGPXTrackDisplayOptions &options);
    bool setMarkerShape(const KyGPXMarkerShape &shape);
    bool setTrackShape(const KyGPXTrackShape &shape);
    bool setSmoothingStrength(int strength);
    bool setSmoothingSteps(int steps);

    bool hasDrawOption(const KyGPXTrackDisplayOptions &options) const;

    // True when this configuration shows a halo where the other shows none.
    bool wouldChangeHaloToVisibleAgainst(const KyGPXTrackConfiguration &other) const;

    // Children and attributes of the given element. Missing parts read as
    // the built-in defaults, so an empty element gives a drawable
    // configuration apart from its colour.
    void toXml(QDomElement &element) const;
    static KyGPXTrackConfiguration fromXml(const QDomElement &element);

    // The text stored in the user settings: the XML form in a "config" root.
    QString serialize() const;
    static KyGPXTrackConfiguration deserialize(const QString &text);

    // From the "LineStyle" and "PolyStyle" of a KML "Style" element.
    static KyGPXTrackConfiguration fromKml(const QDomElement &style);

    static KyGPXTrackConfiguration defaultValue();
    // What the user chose as the look of new tracks.
    static KyGPXTrackConfiguration currentDefaultConfiguration();

protected:
    // KML writes colours as aabbggrr.
    static QColor decodeColor(const QDomElement &element);
    static double decodeWidth(const QDomElement &element);
    static QColor multiplyAlpha(const QColor &color, double factor);

private:
    QColor m_lineColor;
    KyDistance m_lineWidth;
    KyPenStyle m_penStyle;
    QColor m_fillColor;
    KyDistance m_haloWidth;
    KyGPXTrackDisplayOptions m_displayOptions;
    KyGPXMarkerShape m_markerShape;
    KyGPXTrackShape m_trackShape{TRACK_SHAPE_AUTO};
    int m_smoothingStrength = 100;
    int m_smoothingSteps = 1;
};

KYGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const KyGPXTrackConfiguration &configuration);

Q_DECLARE_METATYPE(KyGPXTrackConfiguration)
