#pragma once

#include "KyFotoListModelAbstract.h"
#include "KyVideo.h"
#include "KyVideoFrameIndex.h"
#include "kyfoto_export.h"

#include <QHash>

// The frames of one video as a photo list: row r is frame r. Frame photos
// are made when a row is first asked for, so that a long video does not
// create tens of thousands of photos up front.
class KYFOTO_EXPORT KyVideoListModel : public KyFotoListModelAbstract
{
    Q_OBJECT

public:
    explicit KyVideoListModel(QObject *parent = nullptr);
    ~KyVideoListModel() override;

    void setVideo(const KyVideo &video);
    KyVideo video() const { return m_video; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    KyFotoList fotos(const QList<QModelIndex> &indexes) const override;
    KyFotoList fotos() const override;
    KyFotoList sortedFotos(const QList<QModelIndex> &indexes) const override;
    KyFoto foto(int row) const override;
    QModelIndex modelIndex(const KyFoto &foto) const override;
    KyAngle rotation() const override;
    QString toolTip(const KyFoto &foto) const override;

public slots:
    void signalizeFotoCountChanged() override;
    void setRotation(const KyAngle &rotation) override;

protected:
    void clearFrameCache();

private:
    KyVideo m_video;
    // Filled by the const foto(): rows are made when views ask for them.
    mutable QHash<KyVideoFrameIndex, KyFoto> m_frameCache;
    mutable int m_rowCount = -1;
};
