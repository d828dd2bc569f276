#pragma once

#include "KyEnumWrapper.h"
#include "kygeolocation_export.h"

#include <QDomElement>
#include <QString>

// Which parts of a track are drawn. A bit set: stroke and fill together are
// written as both keywords.
enum KyGPXTrackDisplayOptionsEnum : qint32 {
    TRACK_DISPLAY_NONE = 0,
    TRACK_DISPLAY_STROKE = 1,
    TRACK_DISPLAY_FILL = 2,
};

extern template class KYGEOLOCATION_EXPORT KyEnumWrapper<KyGPXTrackDisplayOptionsEnum>;

class KYGEOLOCATION_EXPORT KyGPXTrackDisplayOptions : public KyEnumWrapper<KyGPXTrackDisplayOptionsEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyGPXTrackDisplayOptions, KyGPXTrackDisplayOptionsEnum)

    // The child "displayOptions"; "stroke" when it is missing.
    static KyGPXTrackDisplayOptions fromXml(const QDomElement &element);
    void write(QDomElement &element) const;

protected:
    void fillTable(Table *table) const override;
};
