#pragma once

#include "KyFrameMaterial.h"
#include "kymodelbase_export.h"

#include <QDomElement>
#include <QFileInfo>
#include <QImage>
#include <QMargins>
#include <QSize>
#include <QString>

// What is needed to draw one frame finish around a page: the frame widths,
// an inner padding and a texture sample scaled to the frame's height.
class KYMODELBASE_EXPORT KyFrameMaterialConfig
{
public:
    KyFrameMaterialConfig() = default;
    // A "material" element of the materials file; the sample image's name
    // is relative to the file's folder.
    KyFrameMaterialConfig(const QDomElement &element, const QFileInfo &file);
    KyFrameMaterialConfig(const KyFrameMaterialConfig &) = default;
    KyFrameMaterialConfig(KyFrameMaterialConfig &&) = default;
    KyFrameMaterialConfig &operator=(const KyFrameMaterialConfig &) = default;
    KyFrameMaterialConfig &operator=(KyFrameMaterialConfig &&) = default;
    virtual ~KyFrameMaterialConfig();

    KyFrameMaterial material() const { return m_material; }
    QMargins width() const { return m_width; }
    QMargins padding() const { return m_padding; }
    QSize sampleSize() const { return m_sampleSize; }
    // Empty when the element names no sample image.
    QString sampleFile() const { return m_sampleFile; }

    bool hasShadowGap() const;
    // Loaded once per material for the whole process, whichever
    // configuration asks first; fully transparent when there is no sample.
    QImage sampleImage() const;

private:
    KyFrameMaterial m_material;
    QMargins m_width;
    QMargins m_padding;
    QSize m_sampleSize;
    QString m_sampleFile;
};
