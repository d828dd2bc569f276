#include "KyVideoListModel.h"

#include <QSet>

KyVideoListModel::KyVideoListModel(QObject *parent)
    : KyFotoListModelAbstract(parent)
    , m_video(KyVideo::create(KyFoto(), true))
{
}

KyVideoListModel::~KyVideoListModel()
{
    clearFrameCache();
}

void KyVideoListModel::setVideo(const KyVideo &video)
{
    beginResetModel();
    clearFrameCache();
    m_video = video;
    m_rowCount = -1;
    endResetModel();
}

int KyVideoListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (m_rowCount < 0)
        m_rowCount = std::max(0, m_video.numFrames());
    return m_rowCount;
}

KyFoto KyVideoListModel::foto(int row) const
{
    const KyVideoFrameIndex index(row);
    KyFoto cached = m_frameCache.value(index);
    if (cached.isValid())
        return cached;
    cached = m_video.frame(index);
    const_cast<KyVideoListModel *>(this)->watchFoto(cached);
    m_frameCache.insert(index, cached);
    return cached;
}

KyFotoList KyVideoListModel::fotos() const
{
    return m_video.frames();
}

KyFotoList KyVideoListModel::fotos(const QList<QModelIndex> &indexes) const
{
    const int count = rowCount();
    QSet<KyFoto> chosen;
    for (const QModelIndex &index : indexes) {
        if (index.row() >= 0 && index.row() < count)
            chosen.insert(m_video.frame(KyVideoFrameIndex(index.row())));
    }
    return KyFotoList(chosen.values());
}

KyFotoList KyVideoListModel::sortedFotos(const QList<QModelIndex> &indexes) const
{
    return fotos(indexes);
}

QModelIndex KyVideoListModel::modelIndex(const KyFoto &foto) const
{
    const int row = foto.frameIndex().frame();
    if (row < 0)
        return {};
    return index(row, 0);
}

KyAngle KyVideoListModel::rotation() const
{
    return m_video.rotation();
}

void KyVideoListModel::setRotation(const KyAngle &rotation)
{
    beginResetModel();
    m_video.setRotation(rotation);
    clearFrameCache();
    endResetModel();
}

void KyVideoListModel::signalizeFotoCountChanged()
{
    signalizeFotoCountChangedTo(rowCount());
}

QString KyVideoListModel::toolTip(const KyFoto &foto) const
{
    return foto.description();
}

void KyVideoListModel::clearFrameCache()
{
    for (const KyFoto &foto : qAsConst(m_frameCache))
        unwatchFoto(foto);
    m_frameCache.clear();
}
