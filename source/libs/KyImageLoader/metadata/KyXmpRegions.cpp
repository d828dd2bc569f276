#include "KyXmpRegions.h"

#include "KyExiv2XmpData.h"

#include <exiv2/error.hpp>
#include <exiv2/xmp_exiv2.hpp>

#include <QDebug>
#include <QDomNodeList>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QSet>

namespace {

const QString xmpRegionsTag = QStringLiteral("mwg-rs:Regions");
const QString xmpRegionListTag = QStringLiteral("mwg-rs:RegionList");
const QString xmpAppliedToDimensionsTag = QStringLiteral("mwg-rs:AppliedToDimensions");
const QString xmpAreaTag = QStringLiteral("mwg-rs:Area");
const QString xmpNameTag = QStringLiteral("mwg-rs:Name");
const QString xmpTypeTag = QStringLiteral("mwg-rs:Type");
const QString xmpExtensionsTag = QStringLiteral("mwg-rs:Extensions");
const QString xmpBagTag = QStringLiteral("rdf:Bag");
const QString xmpLiTag = QStringLiteral("rdf:li");
const QString xmpRdfTag = QStringLiteral("rdf:RDF");
const QString xmpParseTypeAttribute = QStringLiteral("rdf:parseType");
const QString xmpClusterIdTag = QStringLiteral("VEMO:ClusterID");
const QString xmpCoverImageEpochTag = QStringLiteral("VEMO:CoverImageEpoch");
const QString xmpAreaX = QStringLiteral("stArea:x");
const QString xmpAreaY = QStringLiteral("stArea:y");
const QString xmpAreaW = QStringLiteral("stArea:w");
const QString xmpAreaH = QStringLiteral("stArea:h");
const QString xmpAreaUnit = QStringLiteral("stArea:unit");
const QString xmpDimW = QStringLiteral("stDim:w");
const QString xmpDimH = QStringLiteral("stDim:h");
const QString xmpDimUnit = QStringLiteral("stDim:unit");

QString xmpRegionsNumber(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

const QString KyXmpRegions::TagNameRdfDescription = QStringLiteral("rdf:Description");

KyXmpRegions::KyXmpRegions()
{
    setupNamespacesHash();
}

KyXmpRegions::~KyXmpRegions() = default;

void KyXmpRegions::setupNamespacesHash()
{
    m_namespaces.insert(QStringLiteral("rdf:about"), QString(QLatin1String("")));
    m_namespaces.insert(QStringLiteral("xmlns:mwg-rs"), QStringLiteral("http://www.metadataworkinggroup.com/schemas/regions/"));
    m_namespaces.insert(QStringLiteral("xmlns:rdfs"), QStringLiteral("http://www.w3.org/2000/01/rdf-schema#"));
    m_namespaces.insert(QStringLiteral("xmlns:stArea"), QStringLiteral("http://ns.adobe.com/xmp/sType/Area#"));
    m_namespaces.insert(QStringLiteral("xmlns:stDim"), QStringLiteral("http://ns.adobe.com/xap/1.0/sType/Dimensions#"));
    m_namespaces.insert(QStringLiteral("xmlns:VEMO"), QStringLiteral("namespaceVEMO"));
}

bool KyXmpRegions::parseXmpData(const KyExiv2XmpData &data)
{
    return parseXmpData(data.xmpPacket());
}

bool KyXmpRegions::parseXmpData(const std::string &packet)
{
    m_document = QDomDocument();
    if (packet.empty())
        return true;
    QString message;
    int line = 0;
    int column = 0;
    QDomDocument document;
    if (!document.setContent(QByteArray::fromStdString(packet), false, &message, &line, &column)) {
        qWarning().noquote() << QStringLiteral("failed to parse XMP data in line") << line << QStringLiteral(", column")
                             << column << QStringLiteral(":") << message;
        return false;
    }
    m_document = document;
    return true;
}

QDomElement KyXmpRegions::regionsNode() const
{
    const QDomNodeList regions = m_document.elementsByTagName(xmpRegionsTag);
    if (regions.isEmpty())
        return QDomElement();
    if (regions.count() > 1)
        qWarning().noquote() << QStringLiteral("unexpected number of regions nodes:") << regions.count();
    return regions.at(0).toElement();
}

QDomElement KyXmpRegions::bagElement() const
{
    return regionsNode().firstChildElement(xmpRegionListTag).firstChildElement(xmpBagTag);
}

KyFacePositions KyXmpRegions::facePositionsByXMP(const KyExiv2XmpData *data)
{
    if (data && !parseXmpData(*data))
        return KyFacePositions();
    KyFacePositions faces;
    int index = 0;
    for (QDomElement li = bagElement().firstChildElement(xmpLiTag); !li.isNull();
         li = li.nextSiblingElement(xmpLiTag), ++index) {
        KyFacePosition face;
        if (facePosition(li, index, &face))
            faces.append(face);
    }
    return faces;
}

QSize KyXmpRegions::appliedToImageSize(const KyExiv2XmpData *data)
{
    if (data && !parseXmpData(*data))
        return QSize(-1, -1);
    const QDomElement dimensions = regionsNode().firstChildElement(xmpAppliedToDimensionsTag);
    if (dimensions.isNull())
        return QSize(-1, -1);
    const QString height = valueByElementOrAttribute(dimensions, xmpDimH);
    const QString width = valueByElementOrAttribute(dimensions, xmpDimW);
    const QString unit = valueByElementOrAttribute(dimensions, xmpDimUnit);
    if (unit.compare(QLatin1String("pixel"), Qt::CaseInsensitive) != 0) {
        qWarning().noquote() << QStringLiteral("unsupported unit:") << unit;
        return QSize(-1, -1);
    }
    bool heightOk = false;
    bool widthOk = false;
    const int h = height.trimmed().toInt(&heightOk);
    const int w = width.trimmed().toInt(&widthOk);
    if (!heightOk || !widthOk) {
        qWarning().noquote() << QStringLiteral("converting to integer failed:") << height << QStringLiteral(", or:")
                             << width;
        return QSize(-1, -1);
    }
    return QSize(w, h);
}

bool KyXmpRegions::expandFaces(KyExiv2XmpData *data, const QSize &imageSize, const KyFacePositions &faces)
{
    if (!data || !imageSize.isValid() || faces.isEmpty() || !parseXmpData(*data)
        || !createInitialXmpDataIfNeccessary())
        return false;

    const KyFacePositions existing = facePositionsByXMP(nullptr);
    const QSize stored = appliedToImageSize(nullptr);
    KyFacePositions toAppend;
    KyFacePositions toUpdate;
    if (imageSize.width() != stored.width() || imageSize.height() != stored.height()) {
        updateAppliedToImageSize(imageSize);
        if (!existing.isEmpty()) {
            qInfo().noquote() << QStringLiteral(
                "XMP face regions removed as image size is different: XMP image size is")
                              << stored << QStringLiteral(", real image size") << imageSize;
            removeFaceRegions();
        }
        toAppend = faces;
    } else if (existing.isEmpty()) {
        toAppend = faces;
    } else {
        for (KyFacePosition face : faces.facePositions()) {
            const int region = existing.bestMatch(face, toUpdate.xmpRegionIndices());
            if (region == -1) {
                toAppend.append(face);
                continue;
            }
            face.setXmpRegionIndex(region);
            if (!face.isCoverImageEpochValid())
                face.setCoverImageEpoch(existing.facePositionForXmpRegionIndex(region).coverImageEpoch());
            toUpdate.append(face);
        }
    }
    expandFaces(toUpdate);
    appendFaces(toAppend);
    return data->setXmpPacket(m_document.toByteArray(1).toStdString());
}

int KyXmpRegions::removeFaceRegions(KyExiv2XmpData *data)
{
    if (!data || !parseXmpData(*data))
        return 0;
    const int removed = removeFaceRegions();
    if (removed > 0)
        data->setXmpPacket(m_document.toByteArray(1).toStdString());
    return removed;
}

int KyXmpRegions::numberOfRegions(const KyExiv2XmpData &data)
{
    if (!parseXmpData(data))
        return 0;
    int count = 0;
    for (QDomElement child = bagElement().firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        ++count;
    return count;
}

bool KyXmpRegions::containsXmpData(const Exiv2::XmpData &data)
{
    return parseXmpData(data.xmpPacket()) && !regionsNode().isNull();
}

void KyXmpRegions::stripRegions(Exiv2::XmpData &data)
{
    if (!parseXmpData(data.xmpPacket()))
        return;
    QDomElement regions = regionsNode();
    if (regions.isNull())
        return;
    regions.parentNode().removeChild(regions);
    try {
        const int result = Exiv2::XmpParser::decode(data, m_document.toByteArray(1).toStdString());
        if (result != 0)
            qWarning().noquote() << QStringLiteral("stripRegions failed:") << result;
    } catch (const Exiv2::AnyError &error) {
        qWarning().noquote() << QStringLiteral("stripRegions failed:") << error.code();
    }
}

void KyXmpRegions::writeXmpData(const KyExiv2XmpData &data, const QFileInfo &file)
{
    if (!parseXmpData(data) || m_document.isNull())
        return;
    // A debugging copy of the packet, but it may replace a file the user
    // chose: written beside it and renamed, so a failure keeps the old one.
    QSaveFile out(file.absoluteFilePath());
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(m_document.toByteArray(2));
    out.commit();
}

bool KyXmpRegions::createInitialXmpDataIfNeccessary()
{
    if (m_document.isNull())
        return createInitialXmpDataFromScratch();
    const QDomElement regions = regionsNode();
    if (regions.isNull())
        return createInitialDescriptionNode(false);
    return registerMissingNamespaces(regions.parentNode().toElement());
}

bool KyXmpRegions::createInitialXmpDataFromScratch()
{
    // exiv2 gives a complete packet, wrapper and rdf:RDF included; the dummy
    // property only makes it non-empty and goes with its description.
    std::string packet;
    try {
        Exiv2::XmpData dummy;
        dummy["Xmp.dc.vemoDummy"] = std::string("0");
        if (Exiv2::XmpParser::encode(packet, dummy, Exiv2::XmpParser::useCompactFormat, 0) != 0)
            packet.clear();
    } catch (const Exiv2::AnyError &) {
        packet.clear();
    }
    if (packet.empty()) {
        qWarning().noquote() << QStringLiteral("failed to serialize initial XMP data");
        return false;
    }
    return parseXmpData(packet) && !m_document.isNull() && createInitialDescriptionNode(true);
}

bool KyXmpRegions::createInitialDescriptionNode(bool removeExisting)
{
    const QDomNodeList rdfNodes = m_document.elementsByTagName(xmpRdfTag);
    if (rdfNodes.count() != 1) {
        qWarning().noquote() << QStringLiteral("unexpected number of rdf nodes:") << rdfNodes.count();
        return false;
    }
    QDomElement rdf = rdfNodes.at(0).toElement();
    if (removeExisting)
        rdf.removeChild(rdf.firstChildElement(TagNameRdfDescription));
    QDomElement description = m_document.createElement(TagNameRdfDescription);
    updateNamespaces(description);
    description.appendChild(createElement(xmpRegionsTag, true));
    rdf.appendChild(description);
    return true;
}

bool KyXmpRegions::registerMissingNamespaces(const QDomElement &description)
{
    if (description.isNull() || description.tagName() != TagNameRdfDescription)
        return false;
    QDomElement element = description;
    updateNamespaces(element);
    return true;
}

void KyXmpRegions::updateNamespaces(QDomElement &element)
{
    for (auto it = m_namespaces.cbegin(); it != m_namespaces.cend(); ++it) {
        if (!element.hasAttribute(it.key()))
            element.setAttribute(it.key(), it.value());
    }
}

void KyXmpRegions::updateAppliedToImageSize(const QSize &size)
{
    QDomElement regions = regionsNode();
    if (regions.isNull())
        return;
    QDomElement dimensions = regions.firstChildElement(xmpAppliedToDimensionsTag);
    if (dimensions.isNull()) {
        dimensions = createAppliedToDimensionsElement();
        regions.appendChild(dimensions);
    }
    setElementOrAttributeValue(dimensions, xmpDimW, size.width());
    setElementOrAttributeValue(dimensions, xmpDimH, size.height());
}

QDomElement KyXmpRegions::createAppliedToDimensionsElement()
{
    QDomElement dimensions = createElement(xmpAppliedToDimensionsTag, true);
    dimensions.appendChild(createElement(xmpDimW));
    dimensions.appendChild(createElement(xmpDimH));
    dimensions.appendChild(createTextElement(xmpDimUnit, QStringLiteral("pixel")));
    return dimensions;
}

QDomElement KyXmpRegions::createBagElementIfNotExists()
{
    QDomElement regions = regionsNode();
    if (regions.isNull())
        return QDomElement();
    const QDomElement list = regions.firstChildElement(xmpRegionListTag);
    if (!list.isNull())
        return list.firstChildElement(xmpBagTag);
    QDomElement newList = createElement(xmpRegionListTag);
    QDomElement bag = createElement(xmpBagTag);
    newList.appendChild(bag);
    regions.appendChild(newList);
    return bag;
}

void KyXmpRegions::appendFaces(const KyFacePositions &faces)
{
    if (faces.isEmpty())
        return;
    QDomElement bag = createBagElementIfNotExists();
    if (bag.isNull())
        return;
    for (const KyFacePosition &face : faces.facePositions()) {
        if (face.isValid())
            bag.appendChild(createFaceRegion(face));
    }
}

void KyXmpRegions::expandFaces(const KyFacePositions &faces)
{
    if (faces.isEmpty())
        return;
    int index = 0;
    for (QDomElement li = bagElement().firstChildElement(xmpLiTag); !li.isNull();
         li = li.nextSiblingElement(xmpLiTag), ++index) {
        if (!isFaceRegion(li))
            continue;
        const KyFacePosition face = faces.facePositionForXmpRegionIndex(index);
        if (face.xmpRegionIndex() != index || !face.isValid())
            continue;

        const QString name = face.clusterId().isUnnamedId() ? QString(QLatin1String("")) : face.name();
        QDomElement description = li.firstChildElement(TagNameRdfDescription);
        if (description.isNull()) {
            // A region written without a name still gets the face's name.
            if (li.firstChildElement(xmpNameTag).isNull())
                li.insertAfter(createElement(xmpNameTag), areaNode(li));
            setElementText(li, xmpNameTag, name);
        } else {
            description.setAttribute(xmpNameTag, name);
        }

        QDomElement area = areaNode(li);
        if (!area.isNull()) {
            const QRectF rect = face.rect();
            setElementOrAttributeValue(area, xmpAreaX, rect.center().x());
            setElementOrAttributeValue(area, xmpAreaY, rect.center().y());
            setElementOrAttributeValue(area, xmpAreaH, rect.height());
            setElementOrAttributeValue(area, xmpAreaW, rect.width());
            if (area.hasAttribute(xmpAreaX))
                area.setAttribute(xmpAreaUnit, QStringLiteral("normalized"));
            else
                setElementText(area, xmpAreaUnit, QStringLiteral("normalized"));
        }

        QDomElement extensions = extensionsNode(li);
        if (extensions.isNull()) {
            extensions = createExtensions();
            if (!description.isNull())
                description.appendChild(extensions);
            else
                li.appendChild(extensions);
        }
        const qint64 epoch = face.coverImageEpoch();
        const bool epochValid = KyFacePosition::isCoverImageEpochValid(epoch);
        QDomElement extensionsDescription = extensions.firstChildElement(TagNameRdfDescription);
        if (!extensionsDescription.isNull() && extensionsDescription.hasAttribute(xmpClusterIdTag)) {
            extensionsDescription.setAttribute(xmpClusterIdTag, face.clusterId().id());
            if (epochValid)
                extensionsDescription.setAttribute(xmpCoverImageEpochTag, QString::number(epoch));
            else
                extensionsDescription.removeAttribute(xmpCoverImageEpochTag);
            continue;
        }
        const bool attributeForm = extensions.hasAttribute(xmpClusterIdTag);
        if (!attributeForm && extensions.firstChildElement(xmpClusterIdTag).isNull())
            extensions.appendChild(createElement(xmpClusterIdTag));
        setElementOrAttributeValue(extensions, xmpClusterIdTag, face.clusterId().id());
        if (!epochValid) {
            if (extensions.hasAttribute(xmpCoverImageEpochTag))
                extensions.removeAttribute(xmpCoverImageEpochTag);
            else if (!extensions.firstChildElement(xmpCoverImageEpochTag).isNull())
                extensions.removeChild(extensions.firstChildElement(xmpCoverImageEpochTag));
        } else if (attributeForm) {
            extensions.setAttribute(xmpCoverImageEpochTag, QString::number(epoch));
        } else {
            if (extensions.firstChildElement(xmpCoverImageEpochTag).isNull())
                extensions.appendChild(createElement(xmpCoverImageEpochTag));
            setElementOrAttributeValue(extensions, xmpCoverImageEpochTag, epoch);
        }
    }
}

QDomElement KyXmpRegions::createFaceRegion(const KyFacePosition &face)
{
    QDomElement li = createElement(xmpLiTag, true);
    li.appendChild(createFaceArea(face.rect()));
    li.appendChild(createTextElement(xmpNameTag, face.clusterId().isUnnamedId() ? QString() : face.name()));
    li.appendChild(createTextElement(xmpTypeTag, QStringLiteral("Face")));
    li.appendChild(createVemoExtensions(face.clusterId(), face.coverImageEpoch()));
    return li;
}

QDomElement KyXmpRegions::createFaceArea(const QRectF &rect)
{
    QDomElement area = createElement(xmpAreaTag, true);
    area.appendChild(createTextElement(xmpAreaX, xmpRegionsNumber(rect.center().x())));
    area.appendChild(createTextElement(xmpAreaY, xmpRegionsNumber(rect.center().y())));
    area.appendChild(createTextElement(xmpAreaW, xmpRegionsNumber(rect.width())));
    area.appendChild(createTextElement(xmpAreaH, xmpRegionsNumber(rect.height())));
    area.appendChild(createTextElement(xmpAreaUnit, QStringLiteral("normalized")));
    return area;
}

QDomElement KyXmpRegions::createVemoExtensions(const KyClusterId &clusterId, qint64 coverImageEpoch)
{
    QDomElement extensions = createExtensions();
    extensions.appendChild(createClusterId(clusterId));
    if (KyFacePosition::isCoverImageEpochValid(coverImageEpoch))
        extensions.appendChild(createCoverImageEpoch(coverImageEpoch));
    return extensions;
}

QDomElement KyXmpRegions::createExtensions()
{
    return createElement(xmpExtensionsTag, true);
}

QDomElement KyXmpRegions::createClusterId(const KyClusterId &clusterId)
{
    return createTextElement(xmpClusterIdTag, QString::number(clusterId.id()));
}

QDomElement KyXmpRegions::createCoverImageEpoch(qint64 epoch)
{
    return createTextElement(xmpCoverImageEpochTag, QString::number(epoch));
}

int KyXmpRegions::removeFaceRegions()
{
    QDomElement bag = bagElement();
    QList<QDomElement> faces;
    for (QDomElement child = bag.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (isFaceRegion(child))
            faces.append(child);
    }
    for (QDomElement &face : faces)
        bag.removeChild(face);
    return faces.size();
}

bool KyXmpRegions::facePosition(const QDomElement &li, int index, KyFacePosition *face) const
{
    if (!isFaceRegion(li))
        return false;
    QRectF area;
    if (!readArea(li, &area)) {
        qInfo().noquote() << QStringLiteral("face region ignored as area is not valid, region index:") << index;
        return false;
    }
    const KyClusterId clusterId = readClusterId(li);
    *face = KyFacePosition(area, clusterId.isValid() ? faceDetectionEngineOrvexbyXMP : faceDetectionEngineUnknown,
                           KyFaceId(), clusterId, readCoverImageEpoch(li), valueByLiOrDescription(li, xmpNameTag),
                           index);
    return true;
}

bool KyXmpRegions::isFaceRegion(const QDomElement &li)
{
    return valueByLiOrDescription(li, xmpTypeTag).trimmed().compare(QLatin1String("face"), Qt::CaseInsensitive) == 0;
}

bool KyXmpRegions::readArea(const QDomElement &li, QRectF *area)
{
    const QDomElement node = areaNode(li);
    if (node.isNull())
        return false;
    const QString xText = valueByElementOrAttribute(node, xmpAreaX);
    const QString yText = valueByElementOrAttribute(node, xmpAreaY);
    const QString hText = valueByElementOrAttribute(node, xmpAreaH);
    const QString wText = valueByElementOrAttribute(node, xmpAreaW);
    const QString unit = valueByElementOrAttribute(node, xmpAreaUnit);
    bool xOk = false;
    bool yOk = false;
    bool hOk = false;
    bool wOk = false;
    const double x = xText.trimmed().toDouble(&xOk);
    const double y = yText.trimmed().toDouble(&yOk);
    const double h = hText.trimmed().toDouble(&hOk);
    const double w = wText.trimmed().toDouble(&wOk);
    if (!xOk || !yOk || !hOk || !wOk) {
        qWarning().noquote() << QStringLiteral("failed to cast string to double in at least one of:") << xText << yText
                             << hText << wText;
        return false;
    }
    const QRectF rect(x - w / 2, y - h / 2, w, h);
    if (unit.trimmed().compare(QLatin1String("normalized"), Qt::CaseInsensitive) != 0
        && !(rect.left() < 1 && rect.top() < 1 && rect.width() < 1 && rect.height() < 1)) {
        qWarning().noquote() << QStringLiteral("face rect is not normalized:") << rect;
        return false;
    }
    *area = rect;
    return true;
}

KyClusterId KyXmpRegions::readClusterId(const QDomElement &li)
{
    const QDomElement extensions = extensionsNode(li);
    bool ok = false;
    int id = valueByElementOrAttribute(extensions, xmpClusterIdTag).trimmed().toInt(&ok);
    if (!ok)
        id = -1;
    if (KyClusterId(id).isValid())
        return KyClusterId(id);
    const QDomElement description = extensions.firstChildElement(TagNameRdfDescription);
    if (description.hasAttribute(xmpClusterIdTag)) {
        id = description.attribute(xmpClusterIdTag).trimmed().toInt(&ok);
        return KyClusterId(ok ? id : -1);
    }
    return KyClusterId(id);
}

qint64 KyXmpRegions::readCoverImageEpoch(const QDomElement &li)
{
    const QDomElement extensions = extensionsNode(li);
    bool ok = false;
    const qint64 epoch = valueByElementOrAttribute(extensions, xmpCoverImageEpochTag).trimmed().toLongLong(&ok);
    if (ok)
        return epoch;
    const qint64 fromDescription = extensions.firstChildElement(TagNameRdfDescription)
                                       .attribute(xmpCoverImageEpochTag)
                                       .trimmed()
                                       .toLongLong(&ok);
    return ok ? fromDescription : KyFacePosition::invalidCoverImageEpoch();
}

QDomElement KyXmpRegions::areaNode(const QDomElement &li)
{
    const QDomElement area = li.firstChildElement(xmpAreaTag);
    if (!area.isNull())
        return area;
    return li.firstChildElement(TagNameRdfDescription).firstChildElement(xmpAreaTag);
}

QDomElement KyXmpRegions::extensionsNode(const QDomElement &li)
{
    const QDomElement extensions = li.firstChildElement(xmpExtensionsTag);
    if (!extensions.isNull())
        return extensions;
    return li.firstChildElement(TagNameRdfDescription).firstChildElement(xmpExtensionsTag);
}

QString KyXmpRegions::valueByElementOrAttribute(const QDomElement &element, const QString &name)
{
    const QDomElement child = element.firstChildElement(name);
    if (!child.isNull())
        return child.text();
    return element.attribute(name);
}

QString KyXmpRegions::valueByLiOrDescription(const QDomElement &li, const QString &name)
{
    const QDomElement child = li.firstChildElement(name);
    if (!child.isNull())
        return child.text();
    return li.firstChildElement(TagNameRdfDescription).attribute(name);
}

void KyXmpRegions::setElementOrAttributeValue(QDomElement &element, const QString &name, int value)
{
    setElementText(element, name, QString::number(value));
}

void KyXmpRegions::setElementOrAttributeValue(QDomElement &element, const QString &name, double value)
{
    setElementText(element, name, xmpRegionsNumber(value));
}

void KyXmpRegions::setElementOrAttributeValue(QDomElement &element, const QString &name, qint64 value)
{
    setElementText(element, name, QString::number(value));
}

void KyXmpRegions::setElementText(QDomElement &element, const QString &name, const QString &text)
{
    if (element.hasAttribute(name)) {
        element.setAttribute(name, text);
        return;
    }
    QDomElement child = element.firstChildElement(name);
    if (child.isNull())
        return;
    removeTextNodeIfExists(child);
    if (!text.isEmpty())
        child.appendChild(element.ownerDocument().createTextNode(text));
}

void KyXmpRegions::removeTextNodeIfExists(QDomElement &element)
{
    if (element.childNodes().count() == 1 && element.firstChild().isText())
        element.removeChild(element.firstChild());
}

QDomElement KyXmpRegions::createElement(const QString &name, bool resource)
{
    QDomElement element = m_document.createElement(name);
    if (resource)
        element.setAttribute(xmpParseTypeAttribute, QStringLiteral("Resource"));
    return element;
}

QDomElement KyXmpRegions::createTextElement(const QString &name, const QString &text)
{
    QDomElement element = createElement(name);
    if (!text.isEmpty())
        element.appendChild(m_document.createTextNode(text));
    return element;
}
