#include "KyAreaDescription.h"

#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include <QDomElement>

#include <cmath>

class KyAreaDescriptionImpl : public QSharedData
{
public:
    KyRotatedRect rect;
    bool normalized = false;
    bool backgroundContent = false;
    KyAreaDecoration decoration;
    KyImageFXs imageFx;
    KyAreaCreationRule creationRule = KyAreaCreationRuleDefault;
    KyAreaAbility abilities{KyAreaAbilityAll};
};

namespace {

// Half a unit goes up, also below zero.
int nearestWhole(qreal value)
{
    return int(std::floor(value + 0.5));
}

} // namespace

KyAreaDescription::KyAreaDescription()
    : d(new KyAreaDescriptionImpl)
{
}

KyAreaDescription::KyAreaDescription(const KyRotatedRect &rect, bool normalized, const KyAreaAbility &abilities,
                                     bool backgroundContent, const KyAreaDecoration &decoration,
                                     const KyImageFXs &imageFx, KyAreaCreationRule creationRule)
    : d(new KyAreaDescriptionImpl)
{
    d->rect = rect;
    d->normalized = normalized;
    d->abilities = abilities;
    d->backgroundContent = backgroundContent;
    d->decoration = decoration;
    d->imageFx = imageFx;
    d->creationRule = creationRule;
}

KyAreaDescription::KyAreaDescription(const QDomElement &element, const KyAreaAbility &abilities,
                                     KyAreaCreationRule creationRule)
    : d(new KyAreaDescriptionImpl)
{
    const QDomNamedNodeMap attributes = element.attributes();
    d->decoration = KyAreaDecoration::createFromXml(element);
    d->rect = KyRotatedRect(KyXMLParser::readRectF(attributes),
                            KyXMLParser::readAngle(attributes, QStringLiteral("rotation")));
    d->imageFx = KyImageFXs(element.attribute(QStringLiteral("imageFX")));
    d->creationRule =
        KyAreaCreationRule(KyXMLParser::intAttribute(attributes, QStringLiteral("creationRule"), creationRule));
    d->abilities = abilities;
    // Clearing, not toggling: a toggle would grant moving, rotating and
    // resizing to an area whose template withheld them already.
    if (!KyXMLParser::boolAttribute(attributes, QStringLiteral("resizable"), true))
        d->abilities.exclude(KyAreaAbilityResizable);
}

KyAreaDescription::KyAreaDescription(const KyAreaDescription &other, const KyMirrorRule &rule)
    : d(other.d)
{
    if (rule.isValid())
        d->rect = KyRotatedRect(other.d->rect, rule);
}

KyAreaDescription::KyAreaDescription(const KyAreaDescription &other) = default;
KyAreaDescription::KyAreaDescription(KyAreaDescription &&other) noexcept = default;
KyAreaDescription &KyAreaDescription::operator=(const KyAreaDescription &other) = default;
KyAreaDescription &KyAreaDescription::operator=(KyAreaDescription &&other) noexcept = default;
KyAreaDescription::~KyAreaDescription() = default;

KyRotatedRect KyAreaDescription::rotatedRect() const
{
    return d->rect;
}

void KyAreaDescription::setRotatedRect(const KyRotatedRect &rect)
{
    d->rect = rect;
}

KyAreaAbility KyAreaDescription::abilities() const
{
    return d->abilities;
}

void KyAreaDescription::setAreaAbilities(const KyAreaAbility &abilities)
{
    d->abilities = abilities;
}

void KyAreaDescription::setResizable(bool resizable)
{
    d->abilities.setBit(KyAreaAbilityResizable, resizable);
}

KyAreaCreationRule KyAreaDescription::creationRule() const
{
    return d->creationRule;
}

void KyAreaDescription::setCreationRule(KyAreaCreationRule rule)
{
    d->creationRule = rule;
}

KyAreaDecoration KyAreaDescription::decoration() const
{
    return d->decoration;
}

void KyAreaDescription::setDecoration(const KyAreaDecoration &decoration)
{
    d->decoration = decoration;
}

KyImageFXs KyAreaDescription::imageFx() const
{
    return d->imageFx;
}

void KyAreaDescription::setImageFXs(const KyImageFXs &imageFx)
{
    d->imageFx = imageFx;
}

bool KyAreaDescription::isBackgroundContent() const
{
    return d->backgroundContent;
}

void KyAreaDescription::setIsBackgroundContent(bool backgroundContent)
{
    d->backgroundContent = backgroundContent;
}

bool KyAreaDescription::isNormalized() const
{
    return d->normalized;
}

void KyAreaDescription::normalize(const QSizeF &pageSize)
{
    d->normalized = pageSize.isValid();
    if (d->normalized)
        d->rect.normalize(pageSize);
}

QRectF KyAreaDescription::scaledRect(const QSizeF &pageSize, const QPointF &offset) const
{
    if (!d->normalized)
        return d->rect.rectF().translated(-offset);
    KyRotatedRect rect = d->rect;
    rect.denormalize(pageSize);
    return rect.rectF();
}

void KyAreaDescription::toXML(QDomElement &element, const QSizeF &pageSize) const
{
    KyRotatedRect rect = d->rect;
    if (d->normalized)
        rect.denormalize(pageSize);
    const QRectF r = rect.rectF();
    element.setAttribute(QStringLiteral("top"), nearestWhole(r.top()));
    element.setAttribute(QStringLiteral("left"), nearestWhole(r.left()));
    element.setAttribute(QStringLiteral("bottom"), nearestWhole(r.top() + r.height()));
    element.setAttribute(QStringLiteral("right"), nearestWhole(r.left() + r.width()));
    KyXMLBuilder::addRotation(element, rect.rotationCW(), QStringLiteral("rotation"));
    element.setAttribute(QStringLiteral("resizable"), d->abilities.matches(KyAreaAbilityResizable) ? 1 : 0);
    d->decoration.toXml(element);
}

void KyAreaDescription::fixLegacyTemplates(const QSize &pageSize, bool keepCenter)
{
    if (!d->rect.rotationCW().isInTiltedRange())
        return;
    const QPointF center = d->rect.rectF().center();
    // A quarter turn brings the area out of the tilted range, so normalizing
    // uses the straight rule; the turn back restores the angle.
    d->rect.fixedV1Denormalize(pageSize);
    d->rect.rotateBy(KyAngle(90));
    d->rect.normalize(pageSize);
    d->rect.rotateBy(KyAngle(270));
    if (keepCenter)
        d->rect.moveCenter(center);
}

void KyAreaDescription::shrinkAndMoveByY(double distance)
{
    if (!d->normalized)
        return;
    const KyAngle rotation = d->rect.rotationCW();
    const QRectF r = d->rect.rectF();
    const QPointF center = r.center();
    if (rotation.isDividableBy90Degree()) {
        const qreal extent = rotation.isOrthogonal() ? r.width() : r.height();
        qreal shrunk = extent;
        if (center.y() - extent / 2 <= 0)
            shrunk -= distance;
        if (center.y() + extent / 2 >= 1)
            shrunk -= distance;
        d->rect.setSize(rotation.isOrthogonal() ? QSizeF(shrunk, r.height()) : QSizeF(r.width(), shrunk));
        d->rect.moveCenter(center);
    }
    d->rect.moveCenter(QPointF(center.x(), center.y() - 2 * (center.y() - 0.5) * distance));
}

bool KyAreaDescription::operator==(const KyAreaDescription &other) const
{
    if (d == other.d)
        return true;
    return d->rect == other.d->rect && d->abilities == other.d->abilities && d->decoration == other.d->decoration
        && d->backgroundContent == other.d->backgroundContent && d->imageFx == other.d->imageFx
        && d->creationRule == other.d->creationRule && d->normalized == other.d->normalized;
}
