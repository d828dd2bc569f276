#pragma once

#include "KyMerrowinPosition.h"
#include "kymodel_export.h"

#include <QList>
#include <QRectF>

class KYMODEL_EXPORT KyMerrowinPositionList : public QList<KyMerrowinPosition>
{
public:
    KyMerrowinPositionList() = default;
    KyMerrowinPositionList(const KyMerrowinPositionList &other) = default;
    KyMerrowinPositionList(KyMerrowinPositionList &&other) noexcept = default;
    KyMerrowinPositionList(const QList<KyMerrowinPosition> &positions);
    virtual ~KyMerrowinPositionList();
    KyMerrowinPositionList &operator=(const KyMerrowinPositionList &other) = default;
    KyMerrowinPositionList &operator=(KyMerrowinPositionList &&other) noexcept = default;

    // Spans the turned top-left corners and the unrotated sizes, not the
    // turned extent; the empty list gives (100000, 100000, -100000, -100000).
    QRectF boundingRect() const;
};
