#include "KyFuzzEntries.h"

#include "KyFramesPerSecond.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyScalingOption.h"
#include "KyVideoFrameIndex.h"
#include "KyVideoFrameIndexList.h"

#include <QByteArray>
#include <QDomDocument>
#include <QLoggingCategory>
#include <QUrl>

#include <cstdlib>

namespace {


void checkFrameList(const QString &text)
{
    const KyVideoFrameIndexList frames = KyVideoFrameIndexList::fromCsv(text);
    // What was read must be written and read back unchanged.
    if (KyVideoFrameIndexList::fromCsv(frames.toCsv()) != frames)
        std::abort();
    for (const KyVideoFrameIndex &frame : frames) {
        if (frame.frame() < -1)
            std::abort();
    }
    frames.hash();

    QDomDocument document;
    QDomElement strip = document.createElement(QStringLiteral("strip"));
    document.appendChild(strip);
    frames.encode(strip);
    if (KyVideoFrameIndexList::decode(strip) != frames)
        std::abort();
}

void checkUrl(const QString &text)
{
    const QUrl url(text);
    const KyVideoFrameIndex frame = KyVideoFrameIndex::extractFromUrl(url);
    if (frame.frame() < -1)
        std::abort();
    const KyMediaDescriptor descriptor(url, frame);
    const QUrl back = descriptor.url();
    // A valid frame travels through the descriptor's URL.
    if (descriptor.isValid() && frame.isValid() && KyVideoFrameIndex::extractFromUrl(back) != frame)
        std::abort();
    descriptor.mediaFormat();
    descriptor.fileFormatAsByteArray();
    descriptor.hash();
    const KyFramesPerSecond rate(frame.isValid() ? frame.frame() / 7.0 : 0.0);
    rate.describe(frame);
    rate.moveMs(frame, frame.frame());
    rate.ms2frameIndex(frame.frame());
}

void checkKeywords(const QString &text)
{
    const KyMediaFormat format(text);
    format.description();
    format.fileExtensionFilterEntry();
    format.createFilename(QStringLiteral("x"), text);
    const KyMediaFormat byMime =
        KyMediaFormat::fromMimeType(text, KyMediaFormat(MEDIA_FORMAT_JPEG), KyMediaFormat(MEDIA_FORMAT_MP4));
    byMime.preferredSaveFormat();
    const KyMediaFormatList list(text.split(QLatin1Char(';')));
    if (!list.isEmpty() && list.formatByExtensionFilter(list.first().fileExtensionFilterEntry()) != list.first())
        std::abort();
    const KyScalingOption option(text);
    option.encodeCSV();
}

} // namespace

int kyFuzzMediaTexts(const uint8_t *data, size_t size)
{
    // Unknown words are warned about on every call; the warnings are not
    // what is searched for here, and printing them would slow the search.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
        return true;
    }();
    Q_UNUSED(quiet)
    const QString text = kyFuzzText(data, size);
    checkFrameList(text);
    checkUrl(text);
    checkKeywords(text);
    return 0;
}
