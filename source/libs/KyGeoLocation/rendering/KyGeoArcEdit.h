#pragma once

#include "KyGeoArc.h"
#include "kygeolocation_export.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

// Edits one latitude or longitude as a hemisphere followed by degrees,
// minutes and seconds. It has no signals: callers read geoArc() when they
// need the value.
class KYGEOLOCATION_EXPORT KyGeoArcEdit : public QWidget
{
    Q_OBJECT

public:
    // latitude chooses north and south, else east and west.
    KyGeoArcEdit(QWidget *parent, bool latitude);
    ~KyGeoArcEdit() override;

    KyGeoArc geoArc() const;
    void setGeoArc(const KyGeoArc &arc);

private:
    QSpinBox *const m_degrees;
    QSpinBox *const m_minutes;
    QDoubleSpinBox *const m_seconds;
    QComboBox *const m_hemisphere;
};
