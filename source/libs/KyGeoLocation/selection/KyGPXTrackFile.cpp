#include "KyGPXTrackFile.h"

#include "KyXMLLoader.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QXmlStreamReader>

namespace {

// Qt's stream reader compares every attribute of an element with every
// other; no element of a GPX file needs more than a few.
constexpr int kMaxAttributesPerElement = 1000;

// Reads the tracks straight from the text. A DOM of the whole file costs
// about 1.4 KB per point, forty times what the points keep, and a file of a
// million points is common; here no more than one point's elements exist at
// a time. Each point still goes through the point's own element reader, so
// the rules for its values are the same as for a track read from a project.
class GpxStream
{
public:
    explicit GpxStream(const QString &text)
        : m_reader(text)
    {
        m_reader.setNamespaceProcessing(false);
    }

    QList<KyGPXTrack> readTracks()
    {
        QList<KyGPXTrack> tracks;
        if (m_reader.readNextStartElement()) {
            while (m_reader.readNextStartElement()) {
                if (m_reader.qualifiedName() == QLatin1String("trk"))
                    tracks.append(readTrack());
                else
                    m_reader.skipCurrentElement();
            }
        }
        // What follows the root must be well-formed too.
        while (!m_reader.atEnd())
            m_reader.readNext();
        return tracks;
    }

    bool hasError() const { return m_reader.hasError(); }
    QString error() const
    {
        return QStringLiteral(":%1:%2: %3").arg(m_reader.lineNumber()).arg(m_reader.columnNumber()).arg(m_reader.errorString());
    }

private:
    // The element's text as the DOM keeps it: text and CDATA of every
    // descendant, without runs of white space alone.
    QString elementText()
    {
        QString text;
        int depth = 1;
        while (depth > 0 && !m_reader.atEnd()) {
            switch (m_reader.readNext()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Characters:
                if (m_reader.isCDATA() || !m_reader.isWhitespace())
                    text += m_reader.text();
                break;
            default:
                break;
            }
        }
        return text;
    }

    // A "trk" element or an enclave. An "include" is not followed: a file
    // from outside names no folder of ours.
    KyGPXTrack readTrack()
    {
        QString name;
        QString description;
        QString shape;
        bool hasShape = false;
        QList<KyGPXTrackSegment> segments;
        QList<KyGPXTrack> enclaves;
        while (m_reader.readNextStartElement()) {
            const QStringRef tag = m_reader.qualifiedName();
            if (tag == QLatin1String("name")) {
                name = elementText();
            } else if (tag == QLatin1String("desc")) {
                description = elementText();
            } else if (tag == QLatin1String("trkseg")) {
                // As the element reader does: a segment without points is none.
                const KyGPXTrackSegment segment = readSegment();
                if (segment.isValid())
                    segments.append(segment);
            } else if (tag == QLatin1String("shape")) {
                shape = elementText();
                hasShape = true;
            } else if (tag == QLatin1String("enclaves")) {
                while (m_reader.readNextStartElement())
                    enclaves.append(readTrack());
            } else {
                m_reader.skipCurrentElement();
            }
        }
        KyGPXTrack track(name, description, segments, hasShape ? KyGPXTrackShape(shape) : KyGPXTrack().shape());
        for (const KyGPXTrack &enclave : qAsConst(enclaves))
            track.addEnclave(enclave);
        return track;
    }

    KyGPXTrackSegment readSegment()
    {
        QList<KyGPXTrackPoint> points;
        while (m_reader.readNextStartElement()) {
            const QStringRef tag = m_reader.qualifiedName();
            if (tag == QLatin1String("trkpt"))
                points.append(readPoint());
            else if (tag == QLatin1String("compressedPoints"))
                points.append(KyGPXTrackSegment::decodeKml(elementText()).trackPoints());
            else
                m_reader.skipCurrentElement();
        }
        return KyGPXTrackSegment(points);
    }

    // One "trkpt" as a small element of its own: the attributes and the
    // first child of each name the point reads.
    KyGPXTrackPoint readPoint()
    {
        QDomElement point = m_scratch.createElement(QStringLiteral("trkpt"));
        for (const QXmlStreamAttribute &attribute : m_reader.attributes())
            point.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        while (m_reader.readNextStartElement()) {
            const QString tag = m_reader.qualifiedName().toString();
            if ((tag == QLatin1String("ele") || tag == QLatin1String("time") || tag == QLatin1String("desc"))
                && point.firstChildElement(tag).isNull()) {
                QDomElement child = m_scratch.createElement(tag);
                child.appendChild(m_scratch.createTextNode(elementText()));
                point.appendChild(child);
            } else {
                m_reader.skipCurrentElement();
            }
        }
        return KyGPXTrackPoint(point);
    }

    QXmlStreamReader m_reader;
    QDomDocument m_scratch;
};

QList<KyGPXTrack> readTracks(const QFileInfo &file)
{
    const QString path = file.absoluteFilePath();
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("KyGPXTrackFile: cannot open %1: %2").arg(path, device.errorString());
        return {};
    }
    const QString text = KyXMLLoader::decode(device.readAll());
    device.close();
    const QString refusal = KyXMLLoader::checkLimits(text, kMaxAttributesPerElement);
    if (!refusal.isEmpty()) {
        qWarning().noquote() << QStringLiteral("KyGPXTrackFile: %1%2").arg(path, refusal);
        return {};
    }
    GpxStream stream(text);
    const QList<KyGPXTrack> tracks = stream.readTracks();
    // A broken file gives nothing, not the tracks before the fault.
    if (stream.hasError()) {
        qWarning().noquote() << QStringLiteral("KyGPXTrackFile: %1%2").arg(path, stream.error());
        return {};
    }
    return tracks;
}

} // namespace

KyGPXTrackFile::KyGPXTrackFile() = default;

KyGPXTrackFile::KyGPXTrackFile(const QFileInfo &file)
{
    int number = 0;
    for (KyGPXTrack track : readTracks(file)) {
        // Dropped tracks keep their number, so names match the file's order.
        ++number;
        if (!track.isValid())
            continue;
        if (track.name().isEmpty())
            track.setName(QStringLiteral("%1 %2").arg(file.baseName()).arg(number));
        m_tracks.append(track);
    }
}

KyGPXTrackFile::KyGPXTrackFile(const KyGPXTrackFile &other) = default;
KyGPXTrackFile &KyGPXTrackFile::operator=(const KyGPXTrackFile &other) = default;
KyGPXTrackFile::~KyGPXTrackFile() = default;
