#pragma once

#include "KyVideoStripPainterConfig.h"
#include "kyfoto_export.h"

class KyVideoStripConfigImpl;

// A strip's painter configuration and the project area the strip was made
// for. Stored in projects as the element "frames" and in video-strip URLs as
// a URL query text.
class KYFOTO_EXPORT KyVideoStripConfig : public KyFotoAssemblyInstruction
{
public:
    // The null configuration.
    KyVideoStripConfig();
    KyVideoStripConfig(const KyVideoFrameIndexList &frames, const KyAngle &rotation, bool horizontal,
                       bool decoration, const QColor &stripColor, const QString &refAreaID);
    explicit KyVideoStripConfig(const QDomElement &element);
    // The URL-query text form.
    explicit KyVideoStripConfig(const QString &text);
    KyVideoStripConfig(const KyVideoStripConfig &other);
    KyVideoStripConfig(KyVideoStripConfig &&other) noexcept;
    KyVideoStripConfig &operator=(const KyVideoStripConfig &other);
    KyVideoStripConfig &operator=(KyVideoStripConfig &&other) noexcept;
    ~KyVideoStripConfig() override;

    static const KyVideoStripConfig &null();

    bool isNeutralToBitmap() const override { return false; }
    bool isNeutralToMetaData() const override { return false; }
    KyFotoAssemblyInstruction *clone() const override;
    KyDrawable assemble(const KyFoto &video) const override;
    QRect targetRect(const QRect &rect) const override;
    QString refAreaID() const override;
    QColor stripColor() const override;

    KyVideoStripPainterConfig painterConfig() const;
    void setPainterConfig(const KyVideoStripPainterConfig &config);
    void setRefAreaID(const QString &refAreaID);

    KyVideoFrameIndexList frameIndices() const;
    int frameCount() const;
    KyAngle rotation() const;
    bool layoutIsHorizontal() const;
    bool showVideoStrip() const;
    bool isValid() const;
    void setFrames(const KyVideoFrameIndexList &frames);
    void setRotation(const KyAngle &rotation);
    void setLayoutHorizontal(bool horizontal);
    void setShowFilmStrip(bool decoration);
    void setStripColor(const QColor &color);
    void checkFrames();
    void replaceFrame(const KyVideoFrameIndex &frame, int position);
    void setFrameCount(int count, const KyVideo &video);
    KyVideoFrameIndex guessInsertFrame(const KyVideo &video) const;
    int indexAt(const QPointF &point) const;
    KyFotoList frames(const KyVideo &video) const;
    QList<QImage> frameImages(const KyVideo &video) const;
    QList<QImage> frameImages(const KyVideo &video, const QSize &size, KyBackgroundJobPriority priority,
                              KyFotoCacheResultHint *hint) const;
    QSize targetSize(const KyVideo &video) const;
    KyMediaFormat sugestedMediaFormat() const;
    QString filenameHint() const;
    // The reference area plays no part.
    unsigned int hash() const;

    bool operator==(const KyVideoStripConfig &other) const;
    bool operator!=(const KyVideoStripConfig &other) const { return !operator==(other); }

    // Writes a child element "frames"; nothing without frames.
    void toXML(QDomElement &element) const;
    QString toCsv() const;

private:
    QSharedDataPointer<KyVideoStripConfigImpl> d;
};

KYFOTO_EXPORT QDebug operator<<(QDebug stream, const KyVideoStripConfig &config);
