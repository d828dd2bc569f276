#pragma once

#include "KyDistanceUnit.h"
#include "kyproductbase_export.h"

#include <QDomElement>
#include <QImage>
#include <QRect>
#include <QString>

// A barcode printed on one page of a product: the page index, the rectangle
// in page coordinates (base length units) and the image to print there.
class KYPRODUCTBASE_EXPORT KyBarcodeDefinition
{
public:
    KyBarcodeDefinition() = default;
    KyBarcodeDefinition(const KyBarcodeDefinition &) = default;
    KyBarcodeDefinition(KyBarcodeDefinition &&) = default;
    KyBarcodeDefinition &operator=(const KyBarcodeDefinition &) = default;
    KyBarcodeDefinition &operator=(KyBarcodeDefinition &&) = default;
    virtual ~KyBarcodeDefinition();

    // One "barcode" element with lengths in the given unit. The result may be
    // invalid; lists drop such definitions.
    static KyBarcodeDefinition createFromProductsXML(const QDomElement &element, const KyDistanceUnit &unit);

    bool isValid() const;
    QRect rect() const { return m_rect; }
    int pageNr() const { return m_pageNr; }

    // Loaded on first request and kept, even on a const definition; a failed
    // load is retried on the next call.
    QImage image() const;

    // The image is a cache and takes no part in comparisons.
    bool operator==(const KyBarcodeDefinition &other) const;
    bool operator!=(const KyBarcodeDefinition &other) const { return !operator==(other); }
    // Lexicographic over x, y, width, height, page index and image name, so
    // definitions can be sorted and kept in ordered containers.
    bool operator<(const KyBarcodeDefinition &other) const;

protected:
    KyBarcodeDefinition(const QRect &rect, int pageNr, const QString &imageName);

    QString imageName() const { return m_imageName; }

private:
    QRect m_rect;
    int m_pageNr = 0;
    QString m_imageName;
    mutable QImage m_image;
};
