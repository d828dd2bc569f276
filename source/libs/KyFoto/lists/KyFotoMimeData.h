#pragma once

#include "KyFotoList.h"
#include "kyfoto_export.h"

#include <QMimeData>

// The payload of a drag or of the clipboard that carries photos: the photo
// list itself for drops inside the program, and the URI list for every other
// program.
class KYFOTO_EXPORT KyFotoMimeData : public QMimeData
{
    Q_OBJECT

public:
    // The program's own photo-list format.
    static const QString MIME_TYPE_FOTO;
    // Assets of the photo app: a serialised URL list.
    static const QString MIME_TYPE_KY_APPLE_PHOTOS;

    KyFotoMimeData();
    explicit KyFotoMimeData(const KyFoto &foto);
    // Unhealthy photos are left behind: a drop must not bring back a photo
    // that cannot be shown.
    explicit KyFotoMimeData(const KyFotoList &fotos);
    ~KyFotoMimeData() override;

    KyFotoList fotoList() const { return m_fotos; }

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

    // The URLs of any drop, also of one from another program. The photo
    // app's format is read without trusting its count; any malformed payload
    // gives no URL at all.
    static QList<QUrl> carefulUrls(const QMimeData *data);

protected:
    QVariant retrieveData(const QString &mimeType, QVariant::Type type) const override;

private:
    KyFotoList m_fotos;
};
