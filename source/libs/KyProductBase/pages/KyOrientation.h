#pragma once

#include "KyEnumWrapper.h"
#include "kyproductbase_export.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QSizeF>
#include <QString>

class KyAngle;

// Format class of a product.
enum KyOrientationEnum : qint32 {
    KyOrientationNone = 0,
    KyOrientationPortrait = 1,
    KyOrientationLandscape = 2,
    KyOrientationSquare = 4,
    KyOrientationPortraitSlim = 8,
    KyOrientationLandscapeSlim = 16,
    KyOrientationAll = 31,
};

extern template class KYPRODUCTBASE_EXPORT KyEnumWrapper<KyOrientationEnum>;

class KYPRODUCTBASE_EXPORT KyOrientation : public KyEnumWrapper<KyOrientationEnum>
{
    Q_DECLARE_TR_FUNCTIONS(KyOrientation)

public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyOrientation, KyOrientationEnum)
    explicit KyOrientation(const QSizeF &size);
    // The keywords win; the size decides only when they name no orientation.
    KyOrientation(const QString &text, const QSizeF &size);

    static KyOrientation createFromSize(const QSizeF &size);
    // An untilted page is landscape, a tilted one portrait.
    static KyOrientation createFromPageTilt(const KyAngle &tilt);

    bool isPortrait() const;
    bool isLandscape() const;
    bool isQuadratic() const;

    double defaultWidthHeightRatio() const;
    int foldMargin(int length) const;

    // The download portal knows only the three basic orientations.
    QString encodeForDLP() const;

    // An adjective to put in front of a product word ("Hochkant-Kalender");
    // empty for combinations.
    QString humanReadable() const;

    // One "orientation" element per single orientation; nothing for "all",
    // which templates express by leaving the elements out.
    void toTemplates2Format(QDomElement &element) const;

protected:
    double foldMarginFactor() const;
    KyOrientationEnum reduceToBasics() const;
    static KyOrientationEnum fromSize(const QSizeF &size);

    void fillTable(Table *table) const override;
};
