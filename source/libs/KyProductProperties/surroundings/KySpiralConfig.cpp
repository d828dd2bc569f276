#include "KySpiralConfig.h"

#include "KyCSSSkinManager.h"
#include "KyDirectoryConfig.h"
#include "KyFileHandler.h"
#include "KyXMLParser.h"

#include <QDir>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <limits>
#include <tuple>

namespace {
// A wall calendar has a few dozen loops; a count far beyond that comes from a
// broken file and would only make the row image huge.
constexpr int maxSpiralCount = 1000;
} // namespace

KySpiralConfig::KySpiralConfig(const QDomElement &element)
    : m_spiralCount(KyXMLParser::intAttribute(element, QStringLiteral("count"), 0))
    , m_hookWidth(KyXMLParser::intAttribute(element, QStringLiteral("hookWidth"), 0))
    , m_hookHeight(KyXMLParser::intAttribute(element, QStringLiteral("hookHeight"), 0))
    , m_loopHeight(KyXMLParser::intAttribute(element, QStringLiteral("loopHeight"), 150))
    , m_loopWidth(KyXMLParser::intAttribute(element, QStringLiteral("loopWidth"), 54))
    , m_loopDistance(KyXMLParser::intAttribute(element, QStringLiteral("loopDistance"), 30))
    , m_loopImageName(KyXMLParser::attribute(element, QStringLiteral("variant"),
                                             QStringLiteral("spiralbinding-one-loop-vertical.png")))
{
    if (m_spiralCount > maxSpiralCount) {
        qWarning() << "spiral count" << m_spiralCount << "cut to" << maxSpiralCount;
        m_spiralCount = maxSpiralCount;
    }
    const QDomElement loopImages = element.firstChildElement(QStringLiteral("loopImages"));
    for (QDomElement loopImage = loopImages.firstChildElement(QStringLiteral("loopImage")); !loopImage.isNull();
         loopImage = loopImage.nextSiblingElement(QStringLiteral("loopImage"))) {
        const QString variant = KyXMLParser::attribute(loopImage, QStringLiteral("variant"));
        const QString path = KyXMLParser::attribute(loopImage, QStringLiteral("imagePath"));
        if (!variant.isEmpty() && !path.isEmpty())
            m_loopImagesByVariant.insert(variant, path);
    }
}

KySpiralConfig::~KySpiralConfig() = default;

bool KySpiralConfig::operator==(const KySpiralConfig &other) const
{
    return m_spiralCount == other.m_spiralCount && m_hookWidth == other.m_hookWidth
           && m_hookHeight == other.m_hookHeight;
}

bool KySpiralConfig::operator<(const KySpiralConfig &other) const
{
    return std::tie(m_spiralCount, m_hookWidth, m_hookHeight)
           < std::tie(other.m_spiralCount, other.m_hookWidth, other.m_hookHeight);
}

void KySpiralConfig::setSpiralColor(const QString &variant)
{
    const auto found = m_loopImagesByVariant.constFind(variant);
    if (found != m_loopImagesByVariant.cend())
        m_loopImageName = found.value();
}

QSize KySpiralConfig::spiralSize(Qt::Orientation orientation) const
{
    const qint64 width = qint64(m_spiralCount) * m_loopWidth + (qint64(m_spiralCount) - 1) * m_loopDistance;
    const QSize horizontal(int(qBound<qint64>(std::numeric_limits<int>::min(), width,
                                               std::numeric_limits<int>::max())),
                           m_loopHeight);
    switch (orientation) {
    case Qt::Horizontal:
        return horizontal;
    case Qt::Vertical:
        return horizontal.transposed();
    }
    return QSize();
}

QImage KySpiralConfig::spiralImage(Qt::Orientation orientation) const
{
    switch (orientation) {
    case Qt::Horizontal:
        return spiralBindingLoopHorizontal(m_spiralCount);
    case Qt::Vertical:
        return spiralBindingLoopVertical(m_spiralCount);
    }
    return QImage();
}

QImage KySpiralConfig::spiralHookImage() const
{
    const QColor color = KyCSSSkinManager::instance()->backgroundColor();
    const QSize size(m_hookWidth, 2 * m_hookHeight);
    if (!m_hookImage.isNull() && m_hookImage.size() == size && m_hookColor == color)
        return m_hookImage;

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setClipRect(image.rect());
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    painter.drawEllipse(QRect(0, 0, m_hookWidth - 2, 2 * m_hookHeight - 2));
    painter.end();

    m_hookImage = image;
    m_hookColor = color;
    return m_hookImage;
}

QImage KySpiralConfig::bindingLoopImage() const
{
    if (!m_loopImage.isNull())
        return m_loopImage;
    if (m_loopImageName.isEmpty())
        return QImage();
    // The name comes from a product file: it may reach into a sub-folder but
    // never out of the thumbnail folder.
    const QString folder = KyDirectoryConfig::instance()->merrowinThumbnailsDirectory(false);
    const QString path = QDir(folder).filePath(m_loopImageName);
    if (!KyFileHandler::isInFolder(path, folder)) {
        qWarning() << "spiral loop image outside the thumbnail folder ignored:" << m_loopImageName;
        return QImage();
    }
    const QImage loaded(path);
    if (loaded.isNull())
        return QImage();
    m_loopImage = loaded.scaled(m_loopWidth, m_loopHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return m_loopImage;
}

QImage KySpiralConfig::spiralBindingLoopHorizontal(int count) const
{
    const QImage loop = bindingLoopImage();
    // The loop width, not the loop distance, separates the loops here: the
    // renderer scales the row into spiralSize, which uses the distance.
    const int imageWidth = loop.width();
    const qint64 wideRowWidth = qint64(count) * imageWidth + (qint64(count) - 1) * m_loopWidth;
    const int rowHeight = loop.height();
    if (wideRowWidth <= 0 || wideRowWidth > std::numeric_limits<int>::max() || rowHeight <= 0)
        return QImage();
    const int rowWidth = int(wideRowWidth);

    QImage row(rowWidth, rowHeight, QImage::Format_ARGB32_Premultiplied);
    if (row.isNull())
        return row;
    row.fill(Qt::transparent);

    const int hookStart = int(std::trunc(rowWidth / 2.0 - m_hookWidth / 2.0));
    const int hookEnd = int(std::trunc(m_hookWidth / 2.0 + rowWidth / 2.0));
    QPainter painter(&row);
    for (int i = 0; i < count; ++i) {
        const int x = int(i * (qint64(imageWidth) + m_loopWidth));
        if (hasHook() && x + m_loopWidth >= hookStart && x <= hookEnd)
            continue;
        painter.drawImage(QPoint(x, 0), loop);
    }
    return row;
}

QImage KySpiralConfig::spiralBindingLoopVertical(int count) const
{
    const QImage horizontal = spiralBindingLoopHorizontal(count);
    if (horizontal.isNull())
        return horizontal;
    return horizontal.transformed(QTransform().rotate(90), Qt::SmoothTransformation);
}
