#pragma once

#include "KyGPXTrackConfiguration.h"
#include "kygeolocation_export.h"

#include <QDomElement>
#include <QString>

// One "Style" element of a KML document: its id and the look it gives.
class KYGEOLOCATION_EXPORT KyGPXTrackStyle
{
public:
    KyGPXTrackStyle() = default;
    KyGPXTrackStyle(const QString &styleId, const KyGPXTrackConfiguration &styleValues);
    KyGPXTrackStyle(const KyGPXTrackStyle &) = default;
    KyGPXTrackStyle(KyGPXTrackStyle &&) noexcept = default;
    KyGPXTrackStyle &operator=(const KyGPXTrackStyle &) = default;
    KyGPXTrackStyle &operator=(KyGPXTrackStyle &&) noexcept = default;
    virtual ~KyGPXTrackStyle() = default;

    QString styleId() const { return m_styleId; }
    KyGPXTrackConfiguration styleValues() const { return m_styleValues; }

    static KyGPXTrackStyle fromKml(const QDomElement &style);

private:
    QString m_styleId;
    KyGPXTrackConfiguration m_styleValues;
};
