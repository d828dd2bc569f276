#pragma once

#include "KyFotoBuilderAbstract.h"

// Strips of frames taken from a video: "videostrip" URLs whose path is the
// strip configuration's text, a "/" and the video's URL.
class KYFOTO_EXPORT KyFotoBuilderVideoStrip : public KyFotoBuilderAbstract
{
    Q_OBJECT

public:
    KyFotoBuilderVideoStrip();
    ~KyFotoBuilderVideoStrip() override;

    KyFotoList buildFotos(const QUrl &url) const override;
    bool canHandle(const QUrl &url) const override;
    QString createAlbumName(const QUrl &url) const override;
    KyFotoSourceNode findBestMatchingSource(const KyFotoList &fotos) const override;
    KyFotoSourceNode findBiggestMatchingSource(const KyFoto &foto) const override;
    bool isAvailable(const KyFoto &foto) const override;

    // The configuration's text (the decoded path up to its first "/", all of
    // it when there is none) and the video's URL (the rest, read tolerantly).
    // False for a URL of another scheme.
    static bool splitUrl(const QUrl &url, QString *configuration, QUrl *video);

protected:
    // The first photo the registry builds from the video's URL. Null when
    // the URL is no strip's, when nothing takes the video's URL, and when
    // the video's URL leads back into a strip: drag data may nest strips
    // arbitrarily deep, and each level used to build the next.
    KyFoto videoFoto(const QUrl &url) const;
};
