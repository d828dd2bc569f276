#pragma once

#include "KyBarcodeDefinition.h"
#include "kyproductbase_export.h"

#include <QDomElement>
#include <QList>
#include <QRegion>

// The barcodes of one product, in the order they were read or merged.
class KYPRODUCTBASE_EXPORT KyBarcodeDefinitionList : public QList<KyBarcodeDefinition>
{
public:
    KyBarcodeDefinitionList() = default;
    KyBarcodeDefinitionList(const KyBarcodeDefinitionList &) = default;
    KyBarcodeDefinitionList(KyBarcodeDefinitionList &&) = default;
    KyBarcodeDefinitionList &operator=(const KyBarcodeDefinitionList &) = default;
    KyBarcodeDefinitionList &operator=(KyBarcodeDefinitionList &&) = default;
    ~KyBarcodeDefinitionList() = default;

    // The valid definitions among the "barcode" children of the element.
    static KyBarcodeDefinitionList createFromProductsXML(const QDomElement &parent, const KyDistanceUnit &unit);
    // The order server names one barcode per element: the element itself.
    static KyBarcodeDefinitionList createFromOSRP(const QDomElement &element, const KyDistanceUnit &unit);

    KyBarcodeDefinitionList barcodesOnPage(int pageNr) const;
    QRegion occupiedRegion() const;

    // A definition of the other list replaces the valid definition at the
    // same rectangle; one at a new place is appended. Duplicates in the other
    // list are taken once.
    void updateDefinitions(const KyBarcodeDefinitionList &other);

    // Shorter lists first; lists of one length compare element by element.
    bool operator<(const KyBarcodeDefinitionList &other) const;

protected:
    // The first definition at exactly this rectangle, else an invalid one.
    KyBarcodeDefinition findDefinition(const QRect &rect) const;
};
