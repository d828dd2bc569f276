#include "KyFotoListModelAbstract.h"

#include "KyFotoChangeListener.h"

KyFotoListModelAbstract::KyFotoListModelAbstract(QObject *parent)
    : QAbstractListModel(parent)
    , m_listener(new KyFotoChangeListener())
{
    m_listener->setParent(this);
    // Announcements come from the loading threads; the listener lives here,
    // so they arrive queued in the model's thread.
    connect(m_listener, &KyFotoChangeListener::noticeNewAvailableBitmap, this,
            [this](const KyFoto &foto, const QSize &) { fotoChanged(foto); });
    connect(m_listener, &KyFotoChangeListener::metaDataAvailable, this,
            [this](const KyFoto &foto) { fotoChanged(foto); });
}

KyFotoListModelAbstract::~KyFotoListModelAbstract() = default;

QVariant KyFotoListModelAbstract::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case FotoRole:
        return QVariant::fromValue(foto(index.row()));
    case Qt::ToolTipRole:
        return toolTip(foto(index.row()));
    default:
        return {};
    }
}

void KyFotoListModelAbstract::watchFoto(const KyFoto &foto)
{
    m_listener->add(foto);
}

void KyFotoListModelAbstract::unwatchFoto(const KyFoto &foto)
{
    m_listener->remove(foto);
}

void KyFotoListModelAbstract::signalizeFotoCountChangedTo(int count)
{
    emit fotoCountChanged(count);
}

void KyFotoListModelAbstract::fotoChanged(const KyFoto &foto)
{
    const QModelIndex index = modelIndex(foto);
    if (index.isValid())
        emit dataChanged(index, index);
}
