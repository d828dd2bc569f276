#pragma once

#include "KyEnumWrapper.h"
#include "kyproductbase_export.h"

#include <QCoreApplication>
#include <QString>

// Where on a spread or page something sits or is meant for.
enum KyPageAlignmentEnum : qint32 {
    KyPageAlignmentNone = 0,
    KyPageAlignmentLeft = 1,
    KyPageAlignmentRight = 2,
    // On the spine, between the two halves of a spread.
    KyPageAlignmentMiddle = 4,
    KyPageAlignmentFullPage = 8,
    KyPageAlignmentTop = 16,
    KyPageAlignmentBottom = 32,
    KyPageAlignmentCenter = 64,
};

extern template class KYPRODUCTBASE_EXPORT KyEnumWrapper<KyPageAlignmentEnum>;

// A default-constructed alignment names no alignment, but an unknown keyword
// reads as "left".
class KYPRODUCTBASE_EXPORT KyPageAlignment : public KyEnumWrapper<KyPageAlignmentEnum>
{
    Q_DECLARE_TR_FUNCTIONS(KyPageAlignment)

public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyPageAlignment, KyPageAlignmentEnum)

    // Translated description of exactly one alignment; empty for none and
    // for combinations.
    QString describe() const;

    // The production file of this half of a spread: every ".pdf" in the path,
    // in any letter case, becomes the half's suffix. Without splitting, every
    // half goes to the "_center.pdf" file.
    QString modifyProductionPath(const QString &path, bool splitSpread) const;

protected:
    QString pdfPostFix(bool splitSpread) const;
    void fillTable(Table *table) const override;
};
