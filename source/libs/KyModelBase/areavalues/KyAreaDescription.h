#pragma once

#include "KyAreaAbility.h"
#include "KyAreaCreationRule.h"
#include "KyAreaDecoration.h"
#include "KyImageFXs.h"
#include "KyMirrorRule.h"
#include "KyRotatedRect.h"
#include "KySharedRecord.h"
#include "kymodelbase_export.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class KyAreaDescriptionImpl;
class QDomElement;

// One area of a template, independent of the page it lands on; usually in
// normalized page units once the template reader has normalized it.
class KYMODELBASE_EXPORT KyAreaDescription
{
public:
    KyAreaDescription();
    KyAreaDescription(const KyRotatedRect &rect, bool normalized, const KyAreaAbility &abilities,
                      bool backgroundContent, const KyAreaDecoration &decoration, const KyImageFXs &imageFx,
                      KyAreaCreationRule creationRule);
    // The template form; abilities and creation rule are what the template
    // grants when the element says nothing else.
    KyAreaDescription(const QDomElement &element, const KyAreaAbility &abilities,
                      KyAreaCreationRule creationRule);
    // The other description as seen in the mirror; no mirror shares it.
    KyAreaDescription(const KyAreaDescription &other, const KyMirrorRule &rule);
    KyAreaDescription(const KyAreaDescription &other);
    KyAreaDescription(KyAreaDescription &&other) noexcept;
    KyAreaDescription &operator=(const KyAreaDescription &other);
    KyAreaDescription &operator=(KyAreaDescription &&other) noexcept;
    ~KyAreaDescription();

    void swap(KyAreaDescription &other) noexcept { d.swap(other.d); }

    KyRotatedRect rotatedRect() const;
    void setRotatedRect(const KyRotatedRect &rect);
    KyAreaAbility abilities() const;
    void setAreaAbilities(const KyAreaAbility &abilities);
    // Grants or withholds resizing, moving and rotating together.
    void setResizable(bool resizable);
    KyAreaCreationRule creationRule() const;
    void setCreationRule(KyAreaCreationRule rule);
    KyAreaDecoration decoration() const;
    void setDecoration(const KyAreaDecoration &decoration);
    KyImageFXs imageFx() const;
    void setImageFXs(const KyImageFXs &imageFx);
    bool isBackgroundContent() const;
    void setIsBackgroundContent(bool backgroundContent);
    bool isNormalized() const;

    // An invalid page size leaves the rectangle and marks it not normalized.
    void normalize(const QSizeF &pageSize);
    // Unrotated, in page units: denormalized, or moved back by the offset.
    QRectF scaledRect(const QSizeF &pageSize, const QPointF &offset) const;
    void toXML(QDomElement &element, const QSizeF &pageSize) const;

    // Older templates stored tilted areas with their centre crosswise.
    void fixLegacyTemplates(const QSize &pageSize, bool keepCenter);
    // Makes room for a strip of the page height lost in production, given in
    // normalized units: areas at the edges shrink, all move toward the middle.
    void shrinkAndMoveByY(double distance);

    bool operator==(const KyAreaDescription &other) const;
    bool operator!=(const KyAreaDescription &other) const { return !operator==(other); }

private:
    KySharedRecord<KyAreaDescriptionImpl> d;
};

Q_DECLARE_SHARED(KyAreaDescription)
