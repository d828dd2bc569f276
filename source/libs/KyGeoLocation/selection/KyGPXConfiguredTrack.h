#pragma once

#include "KyDistance.h"
#include "KyGPXTrack.h"
#include "KyGPXTrackAspect.h"
#include "KyGPXTrackConfiguration.h"
#include "KyGPXTrackDisplayOptions.h"
#include "KyGPXTrackElement.h"
#include "KyGPXTrackPoint.h"
#include "KyGPXTrackShape.h"
#include "KyGeoPosition.h"
#include "KyGeoPositionList.h"
#include "KyPenStyle.h"
#include "kygeolocation_export.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QDomElement>
#include <QList>
#include <QString>

// A track as a map shows it: the track and its look. Every point query goes
// to the track. A track of a single point is drawn as a point whatever
// configuration it is given, and keeps a marker.
class KYGEOLOCATION_EXPORT KyGPXConfiguredTrack : public KyGPXTrackElement
{
public:
    // No segments, the user's default look.
    KyGPXConfiguredTrack();
    // These two resolve an unknown or "auto" track shape to the track's
    // natural shape once, here.
    KyGPXConfiguredTrack(const KyGPXTrack &track, const KyGPXTrackConfiguration &configuration);
    KyGPXConfiguredTrack(const KyGPXTrackPoint &point, const KyGPXTrackConfiguration &configuration);
    // The first "trk" child (a track file in the folder when it names one)
    // and the configuration of the element; "auto" stays "auto".
    KyGPXConfiguredTrack(const QDomElement &element, const QDir &dir);
    KyGPXConfiguredTrack(const KyGPXConfiguredTrack &other);
    KyGPXConfiguredTrack(KyGPXConfiguredTrack &&other) noexcept;
    KyGPXConfiguredTrack &operator=(const KyGPXConfiguredTrack &other);
    KyGPXConfiguredTrack &operator=(KyGPXConfiguredTrack &&other) noexcept;
    ~KyGPXConfiguredTrack() override;

    bool operator==(const KyGPXConfiguredTrack &other) const;
    bool operator!=(const KyGPXConfiguredTrack &other) const { return !(*this == other); }

    KyGeoPositionList allPoints() const override;
    QList<KyGeoPositionList> chunkedPoints() const override;
    bool isSinglePoint() const override;
    KyGeoPosition firstPoint() const override;
    KyGeoPosition lastPoint() const override;
    QList<QDateTime> allTimeStamps() const override;

    KyGPXTrack track() const { return m_track; }
    void setTrack(const KyGPXTrack &track) { m_track = track; }
    KyGPXTrackConfiguration configuration() const { return m_configuration; }
    // Merges: a point track stays a point and keeps (or gets) a marker; an
    // unknown track shape keeps the current one.
    void setConfiguration(const KyGPXTrackConfiguration &configuration);

    QColor lineColor() const { return m_configuration.lineColor(); }
    QColor fillColor() const { return m_configuration.fillColor(); }
    KyDistance lineWidth() const { return m_configuration.lineWidth(); }
    KyDistance haloWidth() const { return m_configuration.haloWidth(); }
    KyPenStyle penStyle() const { return m_configuration.penStyle(); }
    int smoothingStrength() const { return m_configuration.smoothingStrength(); }
    int smoothingSteps() const { return m_configuration.smoothingSteps(); }
    bool hasDrawOption(const KyGPXTrackDisplayOptions &options) const
    {
        return m_configuration.hasDrawOption(options);
    }
    void setLineColor(const QColor &color) { m_configuration.setLineColor(color); }
    void setFillColor(const QColor &color) { m_configuration.setFillColor(color); }
    void setLineWidth(const KyDistance &width) { m_configuration.setLineWidth(width); }
    void setPenStyle(const KyPenStyle &style) { m_configuration.setPenStyle(style); }
    void setSmoothingStrength(int strength) { m_configuration.setSmoothingStrength(strength); }
    void setSmoothingSteps(int steps) { m_configuration.setSmoothingSteps(steps); }

    QString name() const { return m_track.name(); }
    QString description() const { return m_track.description(); }
    KyGPXTrackShape naturalShape() const { return m_track.naturalShape(); }

    // What the renderer draws: a point track always as a point, "auto" as
    // the shape stored in the track, else the configured shape.
    KyGPXTrackShape effectiveShape() const;
    // One position for a line or area drawn as a point (its middle or the
    // centre of its area), else every point of the track.
    KyGeoPositionList drawingPoints() const;
    // The point at that fraction of the point count; the centre of the area
    // for flight lines and areas; a default position for an empty track.
    KyGeoPosition positionRelativeFromStart(double fraction) const;

    // Only line width, line colour and the track itself are compared.
    KyGPXTrackAspect differentAspects(const KyGPXConfiguredTrack &other) const;
    bool wouldChangeHaloToVisibleAgainst(const KyGPXConfiguredTrack &other) const;

    // A child named tagName holding the track (inline or as a reference to
    // a track file in the folder) and the configuration.
    void toXml(QDomElement &parent, const QString &tagName, const QDir &dir) const;

protected:
    void autoConfigureTrackShape();

private:
    KyGPXTrack m_track;
    KyGPXTrackConfiguration m_configuration;
};
