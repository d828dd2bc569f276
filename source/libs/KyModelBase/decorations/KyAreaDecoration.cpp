#include "KyAreaDecoration.h"

#include "KyModelLoaderError.h"
#include "KySpotColor.h"
#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include <QDomElement>

class KyAreaDecorationImpl : public QSharedData
{
public:
    KyBorderConfig border;
    KyShadowConfig shadow;
    double alpha = 1.0;
    bool applySpotColor = false;
    KyCornersConfiguration corners;
    KyIntRange frameBounds{-1, -2};
    KyTextArtConfig textArt;
};

namespace {

const QString kDecoration = QStringLiteral("decoration");
const QString kFrameBounds = QStringLiteral("frameBounds");
const QString kAlpha = QStringLiteral("alpha");

// Reads the frame range of a "frameBounds" child; the invalid range when
// there is none.
KyIntRange readFrameBounds(const QDomElement &parent)
{
    return KyXMLParser::intRange(parent.firstChildElement(kFrameBounds), QStringLiteral("startBound"),
                                 QStringLiteral("endBound"), -1, -2);
}

void writeFrameBounds(QDomElement &parent, const KyIntRange &range)
{
    if (!range.isValid())
        return;
    QDomElement bounds = KyXMLBuilder::buildDomElement(parent, kFrameBounds);
    bounds.setAttribute(QStringLiteral("startBound"), range.minimum());
    bounds.setAttribute(QStringLiteral("endBound"), range.maximum());
}

// Absent means off, so only a set flag is written.
void writeSpotColor(QDomElement &element, bool applySpotColor)
{
    if (applySpotColor)
        element.setAttribute(KySpotColor::ATTRIBUTE_NAME_APPLY, QStringLiteral("1"));
}

template <typename T>
bool sameTruth(const T &self, const T &a, const T &b)
{
    return (self == a) == (self == b);
}

} // namespace

KyAreaDecoration::KyAreaDecoration() = default;

KyAreaDecoration::KyAreaDecoration(const KyBorderConfig &border, const KyShadowConfig &shadow, double alpha,
                                   bool applySpotColor, const KyCornersConfiguration &corners)
    : KyAreaDecoration(border, shadow, alpha, applySpotColor, corners, KyIntRange(-1, -2))
{
}

KyAreaDecoration::KyAreaDecoration(const KyBorderConfig &border, const KyShadowConfig &shadow, double alpha,
                                   bool applySpotColor, const KyCornersConfiguration &corners,
                                   const KyIntRange &frameBounds, const KyTextArtConfig &textArt)
    : d(new KyAreaDecorationImpl)
{
    d->border = border;
    d->shadow = shadow;
    d->alpha = alpha;
    d->applySpotColor = applySpotColor;
    d->corners = corners;
    d->frameBounds = frameBounds;
    d->textArt = textArt;
}

KyAreaDecoration::KyAreaDecoration(const KyAreaDecoration &other) = default;
KyAreaDecoration::KyAreaDecoration(KyAreaDecoration &&other) noexcept = default;
KyAreaDecoration &KyAreaDecoration::operator=(const KyAreaDecoration &other) = default;
KyAreaDecoration &KyAreaDecoration::operator=(KyAreaDecoration &&other) noexcept = default;
KyAreaDecoration::~KyAreaDecoration() = default;

const KyAreaDecoration &KyAreaDecoration::null()
{
    static const KyAreaDecoration decoration;
    return decoration;
}

KyAreaDecoration KyAreaDecoration::createApplySpotColor(bool applySpotColor)
{
    KyAreaDecoration decoration = null();
    decoration.setApplySpotColor(applySpotColor);
    return decoration;
}

bool KyAreaDecoration::isNull() const
{
    return !d->border.isEnabled() && !d->shadow.enabled() && d->alpha == 1.0 && d->corners.isVoid()
        && !d->frameBounds.isValid() && !d->textArt.isActive();
}

double KyAreaDecoration::alpha() const
{
    return d->alpha;
}

bool KyAreaDecoration::applySpotColor() const
{
    return d->applySpotColor;
}

KyBorderConfig KyAreaDecoration::borderConfig() const
{
    return d->border;
}

KyShadowConfig KyAreaDecoration::shadowConfig() const
{
    return d->shadow;
}

KyCornersConfiguration KyAreaDecoration::cornersConfiguration() const
{
    return d->corners;
}

KyIntRange KyAreaDecoration::frameBounds() const
{
    return d->frameBounds;
}

KyTextArtConfig KyAreaDecoration::textArtConfig() const
{
    return d->textArt;
}

void KyAreaDecoration::setAlpha(double alpha)
{
    if (d.constData()->alpha != alpha)
        d->alpha = alpha;
}

void KyAreaDecoration::setApplySpotColor(bool applySpotColor)
{
    if (d.constData()->applySpotColor != applySpotColor)
        d->applySpotColor = applySpotColor;
}

void KyAreaDecoration::setBorderConfig(const KyBorderConfig &border)
{
    if (d.constData()->border != border)
        d->border.apply(border);
}

void KyAreaDecoration::setShadowConfig(const KyShadowConfig &shadow)
{
    if (d.constData()->shadow != shadow)
        d->shadow.apply(shadow);
}

bool KyAreaDecoration::setCornersConfiguration(const KyCornersConfiguration &corners)
{
    if (d.constData()->corners == corners)
        return false;
    d->corners.apply(corners);
    return true;
}

void KyAreaDecoration::setFrameBounds(const KyIntRange &frameBounds)
{
    d->frameBounds = frameBounds;
}

void KyAreaDecoration::setTextArtConfig(const KyTextArtConfig &textArt)
{
    if (d.constData()->textArt != textArt)
        d->textArt.apply(textArt);
}

void KyAreaDecoration::disableBorder()
{
    d->border.setIsEnabled(false);
}

void KyAreaDecoration::disableShadow()
{
    d->shadow.setEnabled(false);
}

void KyAreaDecoration::removeCornersConfiguration()
{
    d->corners = KyCornersConfiguration();
}

void KyAreaDecoration::scale(double factor)
{
    d->border.scale(factor);
    d->shadow.scale(factor);
    d->corners.scale(factor);
}

KyAreaDecoration KyAreaDecoration::scaled(double factor) const
{
    KyAreaDecoration copy = *this;
    copy.scale(factor);
    return copy;
}

bool KyAreaDecoration::decorationPartIsEmpty(const KyAreaDecorationPart &part) const
{
    switch (part.value()) {
    case KyAreaDecorationPartBorder:
        return !d->border.isEnabled();
    case KyAreaDecorationPartShadow:
        return !d->shadow.enabled();
    case KyAreaDecorationPartAlpha:
        return d->alpha == 1.0;
    case KyAreaDecorationPartSpotColor:
        return true;
    case KyAreaDecorationPartCorner:
        return d->corners.isVoid();
    case KyAreaDecorationPartTextArt:
        return !d->textArt.isActive();
    default:
        return false;
    }
}

bool KyAreaDecoration::thereIsSomeKindOfAlphaTranparency() const
{
    return d->alpha != 1.0 || d->corners.isEnabled();
}

QMap<QString, QString> KyAreaDecoration::asLogHash() const
{
    QMap<QString, QString> log;
    log.insert(QStringLiteral("transparency.alpha"), QString::number(d->alpha, 'g', 6));
    log.insert(d->border.asLogHash());
    log.insert(d->shadow.asLogHash());
    log.insert(QStringLiteral("corners.enabled"), d->corners.isVoid() ? QStringLiteral("0") : QStringLiteral("1"));
    return log;
}

bool KyAreaDecoration::changesOnlyTheSameAspects(const KyAreaDecoration &a, const KyAreaDecoration &b) const
{
    return d->border.changesOnlyTheSameAspects(a.d->border, b.d->border)
        && d->shadow.changesOnlyTheSameAspects(a.d->shadow, b.d->shadow)
        && d->corners.changesOnlyTheSameAspects(a.d->corners, b.d->corners)
        && sameTruth(d->alpha, a.d->alpha, b.d->alpha)
        && sameTruth(d->applySpotColor, a.d->applySpotColor, b.d->applySpotColor)
        && sameTruth(d->textArt, a.d->textArt, b.d->textArt)
        && sameTruth(d->frameBounds, a.d->frameBounds, b.d->frameBounds);
}

KyAreaDecorationPart KyAreaDecoration::updateValues(const KyAreaDecoration &other, const KyAreaDecorationPart &parts)
{
    KyAreaDecorationPart changed;
    const KyAreaDecorationImpl &o = *other.d;
    if (parts.matches(KyAreaDecorationPartBorder) && d.constData()->border != o.border) {
        d->border.apply(o.border);
        changed |= KyAreaDecorationPartBorder;
    }
    if (parts.matches(KyAreaDecorationPartShadow) && d.constData()->shadow != o.shadow) {
        d->shadow.apply(o.shadow);
        changed |= KyAreaDecorationPartShadow;
    }
    if (parts.matches(KyAreaDecorationPartAlpha) && d.constData()->alpha != o.alpha) {
        d->alpha = o.alpha;
        changed |= KyAreaDecorationPartAlpha;
    }
    if (parts.matches(KyAreaDecorationPartSpotColor) && d.constData()->applySpotColor != o.applySpotColor) {
        d->applySpotColor = o.applySpotColor;
        changed |= KyAreaDecorationPartSpotColor;
    }
    if (parts.matches(KyAreaDecorationPartCorner) && d.constData()->corners != o.corners) {
        d->corners.apply(o.corners);
        changed |= KyAreaDecorationPartCorner;
    }
    if (parts.matches(KyAreaDecorationPartFrameBounds) && d.constData()->frameBounds != o.frameBounds) {
        d->frameBounds = o.frameBounds;
        changed |= KyAreaDecorationPartFrameBounds;
    }
    if (parts.matches(KyAreaDecorationPartTextArt) && d.constData()->textArt != o.textArt) {
        d->textArt.apply(o.textArt);
        changed |= KyAreaDecorationPartTextArt;
    }
    return changed;
}

void KyAreaDecoration::updateWith(const KyAreaDecoration &other)
{
    const KyAreaDecorationImpl &o = *other.d;
    if (o.shadow.enabled())
        setShadowConfig(o.shadow);
    if (o.border.isEnabled())
        setBorderConfig(o.border);
    if (!o.corners.isVoid())
        setCornersConfiguration(o.corners);
    if (o.frameBounds.isValid())
        setFrameBounds(o.frameBounds);
    if (o.textArt.isActive())
        setTextArtConfig(o.textArt);
    setAlpha(o.alpha);
}

void KyAreaDecoration::fillUpWith(const KyAreaDecoration &other, bool fillBorder, bool fillShadow)
{
    const KyAreaDecorationImpl &o = *other.d;
    if (fillShadow && !d.constData()->shadow.enabled()) {
        KyShadowConfig settings = o.shadow;
        settings.setEnabled(false);
        setShadowConfig(settings);
    }
    if (fillBorder && !d.constData()->border.isEnabled()) {
        KyBorderConfig settings = o.border;
        settings.setIsEnabled(false);
        setBorderConfig(settings);
    }
    // Spot-colour areas take the other's text-art settings, switched off.
    if (d.constData()->applySpotColor) {
        KyTextArtConfig settings = o.textArt;
        settings.setActive(false);
        setTextArtConfig(settings);
    }
    if (d.constData()->alpha == 0.0)
        setAlpha(o.alpha);
    setFrameBounds(o.frameBounds);
}

KyAreaDecoration KyAreaDecoration::createFromPbd(const QDomElement &areaElement, KyModelLoaderError *errors)
{
    Q_UNUSED(errors)
    const QDomElement decoration = areaElement.firstChildElement(kDecoration);
    if (decoration.isNull())
        return null();
    KyAreaDecoration result;
    KyAreaDecorationImpl &r = *result.d;
    r.textArt = KyTextArtConfig::createFromPbd(decoration);
    r.frameBounds = readFrameBounds(decoration);
    r.corners = KyCornersConfiguration::createFromXML(decoration);
    r.shadow = KyShadowConfig::createFromPBD(decoration);
    r.border = KyBorderConfig::createFromPBD(decoration);
    r.applySpotColor = KyXMLParser::boolAttribute(decoration, KySpotColor::ATTRIBUTE_NAME_APPLY, false);
    r.alpha = KyXMLParser::doubleAttribute(decoration, kAlpha, 1.0);
    return result;
}

KyAreaDecoration KyAreaDecoration::createFromPbdV3(const QDomElement &areaElement, KyModelLoaderError *errors,
                                                   const KyAreaType &areaType,
                                                   const KyProgramVersion &programVersion)
{
    Q_UNUSED(errors)
    KyAreaDecoration result;
    KyAreaDecorationImpl &r = *result.d;
    // That release printed every non-text area with the spot colour without
    // storing the flag.
    if (programVersion == KyProgramVersion::decode(QStringLiteral("6.2.0")) && areaType != KyAreaTypeTextArea)
        r.applySpotColor = true;
    else
        r.applySpotColor = KyXMLParser::boolAttribute(areaElement, KySpotColor::ATTRIBUTE_NAME_APPLY, false);
    r.corners = KyCornersConfiguration::createFromXML(areaElement);
    r.shadow = KyShadowConfig::createFromPBDV3(areaElement);
    r.border = KyBorderConfig::createFromPBDV3(areaElement);
    r.alpha = KyXMLParser::doubleAttribute(areaElement, kAlpha, 1.0);
    return result;
}

KyAreaDecoration KyAreaDecoration::createFromXml(const QDomElement &element)
{
    QDomElement borderElement = element.firstChildElement(QStringLiteral("border"));
    if (borderElement.isNull() && element.hasAttribute(QStringLiteral("width")))
        borderElement = element;
    QDomElement shadowElement = element.firstChildElement(QStringLiteral("shadow"));
    if (shadowElement.isNull() && element.hasAttribute(QStringLiteral("angle")))
        shadowElement = element;

    KyAreaDecoration result;
    KyAreaDecorationImpl &r = *result.d;
    r.textArt = KyTextArtConfig::createFromPbd(element);
    r.frameBounds = readFrameBounds(element);
    r.corners = KyCornersConfiguration::createFromXML(element);
    r.shadow = KyShadowConfig::createFromXML(shadowElement);
    r.border = KyBorderConfig::createFromXML(borderElement);
    r.applySpotColor = KyXMLParser::boolAttribute(element, KySpotColor::ATTRIBUTE_NAME_APPLY, false);
    r.alpha = KyXMLParser::doubleAttribute(element, kAlpha, 1.0);
    return result;
}

KyIntRange KyAreaDecoration::frameBoundsFromXml(const QDomElement &element)
{
    return readFrameBounds(element);
}

void KyAreaDecoration::toPbd(QDomElement &areaElement) const
{
    QDomElement decoration = KyXMLBuilder::buildDomElement(areaElement, kDecoration);
    if (d->alpha != 1.0)
        decoration.setAttribute(kAlpha, d->alpha);
    writeSpotColor(decoration, d->applySpotColor);
    d->border.toPBD(decoration);
    d->shadow.toPBD(decoration);
    d->corners.toXml(decoration);
    writeFrameBounds(decoration, d->frameBounds);
    d->textArt.toPbd(decoration);
}

void KyAreaDecoration::toXml(QDomElement &element) const
{
    element.setAttribute(kAlpha, d->alpha);
    writeSpotColor(element, d->applySpotColor);
    d->border.buildXML(element);
    d->shadow.buildXML(element);
    d->corners.toXml(element);
    writeFrameBounds(element, d->frameBounds);
    d->textArt.toPbd(element);
}

bool KyAreaDecoration::operator==(const KyAreaDecoration &other) const
{
    if (d == other.d)
        return true;
    const KyAreaDecorationImpl &o = *other.d;
    return d->border == o.border && d->shadow == o.shadow && d->alpha == o.alpha
        && d->applySpotColor == o.applySpotColor && d->corners == o.corners && d->textArt == o.textArt
        && d->frameBounds == o.frameBounds;
}
