#pragma once

#include "KyAngle.h"
#include "KyVideoFrameIndexList.h"

#include <QColor>
#include <QSharedData>

// The record that copies of one painter configuration share.
class KyVideoStripPainterConfigImpl : public QSharedData
{
public:
    KyVideoFrameIndexList frames;
    KyAngle rotation;
    bool horizontal = false;
    bool decoration = true;
    QColor stripColor = Qt::black;
};
