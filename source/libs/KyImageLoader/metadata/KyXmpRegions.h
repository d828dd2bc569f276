#pragma once

#include "KyClusterId.h"
#include "KyFacePositions.h"
#include "kyimageloader_export.h"

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QRectF>
#include <QSize>
#include <QString>

#include <string>

class KyExiv2XmpData;
class QFileInfo;

namespace Exiv2 {
class XmpData;
}

// The MWG face regions of a photo's XMP packet, with the maker's cluster id
// and cover-image time in each region. Works on the packet as an XML
// document without namespace processing: names are matched as written
// ("mwg-rs:Regions", "stArea:x", "VEMO:ClusterID"), both in the element form
// and in the compact form that exiv2 and exiftool write. Regions of other
// types are never read, changed or removed, but they count in the indices.
// One instance serves one operation on one thread.
class KYIMAGELOADER_EXPORT KyXmpRegions
{
public:
    static const QString TagNameRdfDescription;

    KyXmpRegions();
    KyXmpRegions(const KyXmpRegions &) = default;
    KyXmpRegions(KyXmpRegions &&) = default;
    KyXmpRegions &operator=(const KyXmpRegions &) = default;
    KyXmpRegions &operator=(KyXmpRegions &&) = default;
    ~KyXmpRegions();

    // Null data: the document of the previous parse.
    KyFacePositions facePositionsByXMP(const KyExiv2XmpData *data);
    // Invalid (-1 x -1) when missing or not in pixels.
    QSize appliedToImageSize(const KyExiv2XmpData *data);
    // Merges the faces into the regions and stores the new packet; faces
    // whose centre lies in an existing face region update it, the others
    // are appended. A different image size replaces all face regions.
    bool expandFaces(KyExiv2XmpData *data, const QSize &imageSize, const KyFacePositions &faces);
    int removeFaceRegions(KyExiv2XmpData *data);
    int numberOfRegions(const KyExiv2XmpData &data);
    bool containsXmpData(const Exiv2::XmpData &data);
    // Removes the whole region structure from exiv2's data, so that another
    // record's regions replace it instead of mixing with it.
    void stripRegions(Exiv2::XmpData &data);
    void writeXmpData(const KyExiv2XmpData &data, const QFileInfo &file);

protected:
    bool parseXmpData(const KyExiv2XmpData &data);
    bool parseXmpData(const std::string &packet);
    QDomElement regionsNode() const;
    QDomElement bagElement() const;
    bool createInitialXmpDataIfNeccessary();
    bool createInitialXmpDataFromScratch();
    bool createInitialDescriptionNode(bool removeExisting);
    bool registerMissingNamespaces(const QDomElement &description);
    void setupNamespacesHash();
    void updateNamespaces(QDomElement &element);
    void updateAppliedToImageSize(const QSize &size);
    QDomElement createAppliedToDimensionsElement();
    QDomElement createBagElementIfNotExists();
    void appendFaces(const KyFacePositions &faces);
    void expandFaces(const KyFacePositions &faces);
    QDomElement createFaceRegion(const KyFacePosition &face);
    QDomElement createFaceArea(const QRectF &rect);
    QDomElement createVemoExtensions(const KyClusterId &clusterId, qint64 coverImageEpoch);
    QDomElement createExtensions();
    QDomElement createClusterId(const KyClusterId &clusterId);
    QDomElement createCoverImageEpoch(qint64 epoch);
    int removeFaceRegions();
    bool facePosition(const QDomElement &li, int index, KyFacePosition *face) const;
    static bool isFaceRegion(const QDomElement &li);
    static bool readArea(const QDomElement &li, QRectF *area);
    static KyClusterId readClusterId(const QDomElement &li);
    static qint64 readCoverImageEpoch(const QDomElement &li);
    static QDomElement areaNode(const QDomElement &li);
    static QDomElement extensionsNode(const QDomElement &li);
    static QString valueByElementOrAttribute(const QDomElement &element, const QString &name);
    static QString valueByLiOrDescription(const QDomElement &li, const QString &name);
    static void setElementOrAttributeValue(QDomElement &element, const QString &name, int value);
    static void setElementOrAttributeValue(QDomElement &element, const QString &name, double value);
    static void setElementOrAttributeValue(QDomElement &element, const QString &name, qint64 value);
    static void setElementText(QDomElement &element, const QString &name, const QString &text);
    static void removeTextNodeIfExists(QDomElement &element);
    QDomElement createElement(const QString &name, bool resource = false);
    QDomElement createTextElement(const QString &name, const QString &text);

private:
    QDomDocument m_document;
    QHash<QString, QString> m_namespaces;
};
