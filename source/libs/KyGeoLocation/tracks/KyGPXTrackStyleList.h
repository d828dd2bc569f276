#pragma once

#include "KyGPXTrackConfiguration.h"
#include "KyGPXTrackStyle.h"
#include "kygeolocation_export.h"

#include <QDomElement>
#include <QHash>
#include <QString>

// The styles of one KML document, found by a placemark's style reference
// ("#" and the id). Style maps, shared styles of other documents and inline
// styles are not resolved.
class KYGEOLOCATION_EXPORT KyGPXTrackStyleList
{
public:
    KyGPXTrackStyleList() = default;
    KyGPXTrackStyleList(const KyGPXTrackStyleList &) = default;
    KyGPXTrackStyleList(KyGPXTrackStyleList &&) noexcept = default;
    KyGPXTrackStyleList &operator=(const KyGPXTrackStyleList &) = default;
    KyGPXTrackStyleList &operator=(KyGPXTrackStyleList &&) noexcept = default;
    virtual ~KyGPXTrackStyleList() = default;

    // The direct "Style" children of a KML "Document" element; a later style
    // replaces an earlier one of the same id.
    static KyGPXTrackStyleList fromKml(const QDomElement &document);

    // The built-in default look when the reference is not known.
    KyGPXTrackConfiguration findStyling(const QString &reference) const;

protected:
    void add(const KyGPXTrackStyle &style);

private:
    QHash<QString, KyGPXTrackStyle> m_styles;
};
