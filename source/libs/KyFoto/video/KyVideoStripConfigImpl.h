#pragma once

#include "KyVideoStripPainterConfig.h"

#include <QSharedData>
#include <QString>

// The record that copies of one strip configuration share.
class KyVideoStripConfigImpl : public QSharedData
{
public:
    KyVideoStripPainterConfig painterConfig;
    QString refAreaID;
};
