#pragma once

#include "KyArticleVariants.h"
#include "KyCalendarHoleConfig.h"
#include "KyPageAlignment.h"
#include "KyPageType.h"
#include "KyProductType.h"
#include "KySpiralConfig.h"
#include "KySpotColor.h"
#include "KySurroundingKey.h"
#include "KySurroundingType.h"
#include "kyproductproperties_export.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// One "surrounding" element of a product-type file: what is drawn around or
// over the pages it applies to, and everything its renderer needs.
class KYPRODUCTPROPERTIES_EXPORT KySurroundingDescription
{
public:
    // Not valid: type 0.
    KySurroundingDescription() = default;
    KySurroundingDescription(const KyProductType &productType, const QDomElement &element);
    KySurroundingDescription(const KySurroundingDescription &) = default;
    KySurroundingDescription(KySurroundingDescription &&) noexcept = default;
    KySurroundingDescription &operator=(const KySurroundingDescription &) = default;
    KySurroundingDescription &operator=(KySurroundingDescription &&) noexcept = default;
    ~KySurroundingDescription() = default;

    KyProductType productType() const { return m_productType; }
    KySurroundingType surroundingType() const { return m_surroundingType; }
    KyPageType pageTypes() const { return m_pageTypes; }
    KyPageAlignment alignments() const { return m_alignments; }
    // -1 for every page.
    int pageNr() const { return m_pageNr; }
    bool paintOnTop() const { return m_paintOnTop; }
    bool canBeHiddenByUser() const { return m_canBeHiddenByUser; }
    bool hideGrafikInPreview() const { return m_hideGrafikInPreview; }
    // Resource names as the product file gives them. A name that is absolute
    // or climbs out with ".." is dropped when read.
    QString imageResource() const { return m_imageResource; }
    QString imageResourceSpotColor() const { return m_imageResourceSpotColor; }
    KySpotColor spotColor() const { return m_spotColor; }
    QList<QRect> spotColorMask() const { return m_spotColorMask; }
    QRect editableArea() const { return m_editableArea; }
    bool hasBindingShade() const { return m_hasBindingShade; }
    // The flag alone is not enough: a fold needs a width.
    bool hasSpineFold() const { return m_hasSpineFold && m_spineFoldWidth > 0; }
    int spineFoldWidth() const { return m_spineFoldWidth; }
    int spineFoldWithSafetyMargins() const;
    KyCalendarHoleConfig calendarHoleConfig() const { return m_calendarHoleConfig; }
    KySpiralConfig spiralConfig() const { return m_spiralConfig; }
    // Empty when it applies to every variant.
    KyArticleVariants variant() const { return m_variant; }
    // (-1, -1) when the product file gives none.
    QSize tileSize() const { return m_tileSize; }

    bool isValid() const { return !m_surroundingType.isNull(); }
    bool isSuitable(const KySurroundingKey &key) const;
    uint hashValue() const;

    bool operator==(const KySurroundingDescription &other) const;
    bool operator!=(const KySurroundingDescription &other) const { return !operator==(other); }

protected:
    KySurroundingDescription(const KyProductType &productType, const QDomElement &element,
                             const QDomNamedNodeMap &attributes);

    // Groups of "left top right bottom" separated by ";"; reading stops at
    // the first group that is not exactly four numbers split by single blanks.
    static QList<QRect> parseMask(const QString &text);

private:
    KyProductType m_productType;
    KySurroundingType m_surroundingType;
    KyPageType m_pageTypes;
    KyPageAlignment m_alignments;
    int m_pageNr = -1;
    bool m_paintOnTop = true;
    bool m_canBeHiddenByUser = false;
    bool m_hideGrafikInPreview = false;
    QString m_imageResource;
    QString m_imageResourceSpotColor;
    KySpotColor m_spotColor;
    QList<QRect> m_spotColorMask;
    QRect m_editableArea;
    bool m_hasBindingShade = false;
    bool m_hasSpineFold = false;
    int m_spineFoldWidth = 0;
    KyCalendarHoleConfig m_calendarHoleConfig;
    KySpiralConfig m_spiralConfig;
    KyArticleVariants m_variant;
    QSize m_tileSize{-1, -1};
};
