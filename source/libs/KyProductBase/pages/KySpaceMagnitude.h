#pragma once

#include "KyEnumWrapper.h"
#include "KyLookUpTable.h"
#include "kyproductbase_export.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFont>
#include <QString>

class KyOrientation;

// Size class of a page by its area. Each class is one bit, so a set of
// classes is a value too.
enum KySpaceMagnitudeEnum : qint32 {
    KySpaceMagnitudeNull = 0,
    KySpaceMagnitude50 = 0x1,
    KySpaceMagnitude150 = 0x2,
    KySpaceMagnitude200 = 0x4,
    KySpaceMagnitude220 = 0x8,
    KySpaceMagnitude280 = 0x10,
    KySpaceMagnitude310 = 0x20,
    KySpaceMagnitude400 = 0x40,
    KySpaceMagnitude600 = 0x80,
    KySpaceMagnitude900 = 0x100,
    KySpaceMagnitude1200 = 0x200,
    KySpaceMagnitude2000 = 0x400,
    KySpaceMagnitude2400 = 0x800,

    KySpaceMagnitudeNormal = KySpaceMagnitude200 | KySpaceMagnitude220 | KySpaceMagnitude280 | KySpaceMagnitude310
        | KySpaceMagnitude400 | KySpaceMagnitude600 | KySpaceMagnitude1200 | KySpaceMagnitude2400,
    KySpaceMagnitudeXL = KySpaceMagnitude900 | KySpaceMagnitude2000,
    KySpaceMagnitudeAny = 0xFFF,
};

extern template class KYPRODUCTBASE_EXPORT KyEnumWrapper<KySpaceMagnitudeEnum>;

// An unknown keyword, and the empty text, read as every class.
//
// The layout suggestions (photos and font size per page) look at the exact
// class; a set of classes gets the suggestion meant for "any other" class.
class KYPRODUCTBASE_EXPORT KySpaceMagnitude : public KyEnumWrapper<KySpaceMagnitudeEnum>
{
    Q_DECLARE_TR_FUNCTIONS(KySpaceMagnitude)

public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KySpaceMagnitude, KySpaceMagnitudeEnum)

    static KySpaceMagnitude fromSquareCentimeters(int area);
    // The class in which the smallest photo area of a template, taking this
    // share of its page, measures 30 cm²; the null class for a share of 0.
    static KySpaceMagnitude estimateByAreaSizes(double share);

    // The area in cm² that stands for the class; 0 for 0 and for sets of classes.
    int normativeSize() const;
    int maxReasonableImagesPerPage() const;
    double optimumFotosPerPage(const KyOrientation &orientation) const;
    int suitableFontSizeInPoints() const;

    // How much a design made for this class grows in area on a page of the
    // other class. 1.0 (no scaling) when either side has no normative size.
    double scaleFactorForArea(const KySpaceMagnitude &other) const;
    double scaleFactorPerDimension(const KySpaceMagnitude &other) const;
    // The font scaled by scaleFactorPerDimension; a font set in pixels keeps
    // whole pixels.
    QFont adaptFont(const QFont &font, const KySpaceMagnitude &other) const;

    // "Undefiniert" (translated) for classes without a name, 50 cm² among them.
    QString humanReadableName() const;
    // The class whose display name is the translation of the given German
    // text; the null class when there is none.
    static KySpaceMagnitude createFromHumanReadable(const QString &text);

protected:
    using Names = KyLookUpTable<KySpaceMagnitudeEnum, QString>;
    static const Names &names();
    static Names *initNames();

    void fillTable(Table *table) const override;
};

KYPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const KySpaceMagnitude &magnitude);
