#pragma once

#include "KyRotatedRect.h"
#include "kymodel_export.h"

#include <QSharedData>

class KyPage;

// The shared record of a position. The page is not owned.
class KYMODEL_EXPORT KyMerrowinPositionImpl : public QSharedData
{
public:
    KyMerrowinPositionImpl() = default;
    KyMerrowinPositionImpl(KyPage *page, const KyRotatedRect &rect, int zPosition);

    KyPage *page = nullptr;
    KyRotatedRect rect;
    int zPosition = 1;
};
