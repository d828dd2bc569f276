#include "KyFuzzEntries.h"

#include "KyMediaFormat.h"
#include "KyVideoStripConfig.h"
#include "KyVideoStripPainter.h"

#include <QDomDocument>
#include <QImage>
#include <QPointF>
#include <QRect>

namespace {

void exerciseStripConfig(const KyVideoStripConfig &config)
{
    config.hash();
    config.filenameHint();
    config.indexAt(QPointF(0.5, 0.5));
    config.sugestedMediaFormat();
    // Written back out and read again, as a project save and load would.
    const KyVideoStripConfig fromText(config.toCsv());
    (void)(fromText == config);
    QDomDocument document;
    QDomElement area = document.createElement(QStringLiteral("area"));
    document.appendChild(area);
    config.toXML(area);
    const KyVideoStripConfig fromXml(area);
    (void)(fromXml == config);
    // The geometry and the painting depend on the flags and the colour only;
    // one small frame keeps a run cheap.
    config.targetRect(QRect(0, 0, 16, 9));
    QImage frame(16, 9, QImage::Format_RGB32);
    frame.fill(Qt::gray);
    KyVideoStripPainter painter(QList<QImage>{frame, frame}, config.painterConfig());
    painter.setSelectionFrameIndex(config.frameCount() > 0 ? config.frameIndices().first().frame() : -1);
    painter.paint();
}

} // namespace

// A video strip's configuration as the text of a "videostrip:" URL and as
// the element of a project file.
int kyFuzzVideoStripConfig(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    exerciseStripConfig(KyVideoStripConfig(QString::fromUtf8(bytes)));
    QDomDocument document;
    if (document.setContent(bytes))
        exerciseStripConfig(KyVideoStripConfig(document.documentElement()));
    return 0;
}
