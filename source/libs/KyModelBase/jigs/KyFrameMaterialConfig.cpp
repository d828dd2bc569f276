#include "KyFrameMaterialConfig.h"

#include "KyXMLParser.h"

#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace {

// "left"/"right" fall back to "horizontal", "top"/"bottom" to "vertical".
QMargins readMargins(const QDomElement &element)
{
    const int vertical = KyXMLParser::intAttribute(element, QStringLiteral("vertical"), 0);
    const int horizontal = KyXMLParser::intAttribute(element, QStringLiteral("horizontal"), 0);
    return QMargins(KyXMLParser::intAttribute(element, QStringLiteral("left"), horizontal),
                    KyXMLParser::intAttribute(element, QStringLiteral("top"), vertical),
                    KyXMLParser::intAttribute(element, QStringLiteral("right"), horizontal),
                    KyXMLParser::intAttribute(element, QStringLiteral("bottom"), vertical));
}

QMutex sampleCacheMutex;
QHash<qint64, QImage> &sampleCache()
{
    static QHash<qint64, QImage> cache;
    return cache;
}

} // namespace

KyFrameMaterialConfig::KyFrameMaterialConfig(const QDomElement &element, const QFileInfo &file)
    : m_material(KyXMLParser::attribute(element, QStringLiteral("type")))
    , m_width(readMargins(element.firstChildElement(QStringLiteral("width"))))
    , m_padding(readMargins(element.firstChildElement(QStringLiteral("padding"))))
{
    const QString name = KyXMLParser::attribute(
        element.firstChildElement(QStringLiteral("sample")).firstChildElement(QStringLiteral("image")),
        QStringLiteral("name"));
    if (!name.isEmpty())
        m_sampleFile = file.absolutePath() + QDir::separator() + name;

    // Without a readable sample the preferred size is (-1, -1), which keeps
    // the sample square; the transparent stand-in then fills the frame's height.
    const QSize preferred = m_sampleFile.isEmpty() ? QSize() : QImageReader(m_sampleFile).size();
    const int height = std::max({m_width.left(), m_width.top(), m_width.right(), m_width.bottom()});
    const int width = preferred.height() == 0
        ? 0
        : int(std::floor(double(height) * preferred.width() / preferred.height() + 0.5));
    m_sampleSize = QSize(width, height);
}

KyFrameMaterialConfig::~KyFrameMaterialConfig() = default;

bool KyFrameMaterialConfig::hasShadowGap() const
{
    return m_padding.left() > 0 && m_padding.top() > 0 && m_padding.right() > 0 && m_padding.bottom() > 0;
}

QImage KyFrameMaterialConfig::sampleImage() const
{
    QMutexLocker locker(&sampleCacheMutex);
    const qint64 key = qint64(m_material.value());
    auto found = sampleCache().constFind(key);
    if (found != sampleCache().constEnd())
        return *found;
    QImage image;
    if (!m_sampleFile.isEmpty() && QFileInfo::exists(m_sampleFile)) {
        image.load(m_sampleFile);
    } else {
        image = QImage(m_sampleSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
    }
    sampleCache().insert(key, image);
    return image;
}
