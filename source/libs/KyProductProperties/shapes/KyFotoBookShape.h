#pragma once

#include "KyEnumWrapper.h"
#include "KyLookUpTable.h"
#include "kyproductproperties_export.h"

#include <QCoreApplication>
#include <QString>

class KyOrientation;
class KySpaceMagnitude;

// The format of a photo book, one bit per format.
enum KyFotoBookShapeEnum : qint32 {
    KyFotoBookShapeUnknown = 0,
    KyFotoBookShapeMini = 1,
    KyFotoBookShapeTiny = 2,
    KyFotoBookShapeA5Landscape = 4,
    KyFotoBookShapeA5Quadratic = 8,
    KyFotoBookShapeA4 = 16,
    KyFotoBookShapeA4Landscape = 32,
    KyFotoBookShapeQuadratic = 64,
    KyFotoBookShapeXL = 128,
    KyFotoBookShapeXXL = 256,
    KyFotoBookShapeXXLLandscape = 512,
};

extern template class KYPRODUCTPROPERTIES_EXPORT KyEnumWrapper<KyFotoBookShapeEnum>;

// A photo-book format with its display name and approximate size.
//
// Each object translates its two text tables on its own first query and
// keeps them: copies made afterwards share the filled tables, a moved-from
// object starts over. One object is queried from one thread at a time.
class KYPRODUCTPROPERTIES_EXPORT KyFotoBookShape : public KyEnumWrapper<KyFotoBookShapeEnum>
{
    Q_DECLARE_TR_FUNCTIONS(KyFotoBookShape)

public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyFotoBookShape, KyFotoBookShapeEnum)
    ~KyFotoBookShape() override;

    // The format of a book of that size class and orientation; 0 for
    // combinations that no book format has.
    static KyFotoBookShape createFromArticleProperties(const KySpaceMagnitude &magnitude,
                                                       const KyOrientation &orientation);

    // "Groß", "XXL Panorama" ...; empty for 0 and for combinations.
    QString sizeDescription() const;
    // "(ca. 21 x 28 cm)", width by height.
    QString size() const;
    // Brand, size description and size, separated by blanks.
    QString completeDescription() const;

protected:
    using Texts = KyLookUpTable<KyFotoBookShapeEnum, QString>;

    void initSizeDescriptionHash() const;
    void initSizeHash() const;
    void fillTable(Table *table) const override;

private:
    mutable Texts m_sizeDescriptions;
    mutable Texts m_sizes;
};
