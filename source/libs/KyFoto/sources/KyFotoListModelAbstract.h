#pragma once

#include "KyAngle.h"
#include "KyFoto.h"
#include "KyFotoList.h"
#include "kyfoto_export.h"

#include <QAbstractListModel>

class KyFotoChangeListener;

// The item model behind every list of photo thumbnails: one photo per row.
// Rows of watched photos are repainted when their picture or metadata
// arrives. The photo sources' models derive from it; only what the video
// frame list needs is here so far.
class KYFOTO_EXPORT KyFotoListModelAbstract : public QAbstractListModel
{
    Q_OBJECT

public:
    // The photo of a row, as a QVariant holding a KyFoto.
    static constexpr int FotoRole = Qt::UserRole + 1;

    explicit KyFotoListModelAbstract(QObject *parent = nullptr);
    ~KyFotoListModelAbstract() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    virtual KyFotoList fotos(const QList<QModelIndex> &indexes) const = 0;
    virtual KyFotoList fotos() const = 0;
    virtual KyFotoList sortedFotos(const QList<QModelIndex> &indexes) const = 0;
    virtual KyFoto foto(int row) const = 0;
    virtual QModelIndex modelIndex(const KyFoto &foto) const = 0;
    virtual KyAngle rotation() const = 0;
    virtual QString toolTip(const KyFoto &foto) const = 0;

public slots:
    virtual void signalizeFotoCountChanged() = 0;
    virtual void setRotation(const KyAngle &rotation) = 0;

signals:
    void fotoCountChanged(int count);

protected:
    void watchFoto(const KyFoto &foto);
    void unwatchFoto(const KyFoto &foto);
    void signalizeFotoCountChangedTo(int count);

private:
    void fotoChanged(const KyFoto &foto);

    KyFotoChangeListener *m_listener;
};
