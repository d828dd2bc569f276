#include "KyShadowConfig.h"

#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include <QDebug>
#include <QDomElement>
#include <QDomNamedNodeMap>

#include <algorithm>
#include <cmath>

class KyShadowConfigImpl : public QSharedData
{
public:
    bool enabled = false;
    KyDistance distance{20.0};
    KyAngle angle{135};
    int intensity = 128;
    KyDistance blur{2.0};
    KyDistance overhang{20.0};

    bool operator==(const KyShadowConfigImpl &other) const
    {
        return enabled == other.enabled && distance == other.distance && angle == other.angle
            && intensity == other.intensity && blur == other.blur && overhang == other.overhang;
    }
};

namespace {

const KyDistanceUnit kRawDistance(KyDistanceUnitBase);
const KyDistanceUnit kMillimetre(KyDistanceUnitMillimetre);

QString flagText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// Shared by every default-constructed and moved-from shadow.
template <>
KyShadowConfigImpl *kyNewEmptyRecord<KyShadowConfigImpl>()
{
    auto *impl = new KyShadowConfigImpl;
    impl->distance = KyDistance(50.0);
    impl->blur = KyDistance(5.0);
    impl->overhang = KyDistance(40.0);
    return impl;
}

const KyShadowConfig KyShadowConfig::NoShadow;

KyShadowConfig::KyShadowConfig() = default;

KyShadowConfig::KyShadowConfig(bool enabled, const KyDistance &distance, const KyAngle &angle,
                               int intensity, const KyDistance &blur, const KyDistance &overhang)
    : d(new KyShadowConfigImpl)
{
    d->enabled = enabled;
    d->distance = distance;
    d->angle = angle;
    d->intensity = intensity;
    d->blur = blur;
    d->overhang = overhang;
}

KyShadowConfig::KyShadowConfig(const QDomNamedNodeMap &attributes)
    : d(new KyShadowConfigImpl)
{
    d->enabled = KyXMLParser::boolAttribute(attributes, QStringLiteral("shadowEnabled"), false);
    d->distance = KyXMLParser::readDistance(attributes, QStringLiteral("shadowDistance"), 50.0, kRawDistance);
    d->angle = KyXMLParser::readAngle(attributes, QStringLiteral("shadowAngle"), 125);
    d->intensity = KyXMLParser::intAttribute(attributes, QStringLiteral("shadowIntensity"), 128);
    d->blur = KyXMLParser::readDistance(attributes, QStringLiteral("shadowBlurNew"), 5.0, kRawDistance);
    d->overhang = KyXMLParser::readDistance(attributes, QStringLiteral("shadowWidthInMM"), 6.0, kMillimetre);
}

KyShadowConfig::KyShadowConfig(const QDomElement &element)
    : d(new KyShadowConfigImpl)
{
    if (element.isNull())
        return;
    d->enabled = KyXMLParser::boolAttribute(element, QStringLiteral("enabled"), false);
    d->distance = KyXMLParser::readDistance(element, QStringLiteral("distance"), 20.0, kRawDistance);
    d->angle = KyXMLParser::readAngle(element, QStringLiteral("angle"), 135);
    d->intensity = KyXMLParser::intAttribute(element, QStringLiteral("intensity"), 128);
    d->blur = KyXMLParser::readDistance(element, QStringLiteral("blur"), 4.0, kRawDistance);
    d->overhang = KyXMLParser::readDistance(element, QStringLiteral("shadowWidthInMM"), 6.0, kMillimetre);
}

KyShadowConfig::KyShadowConfig(const KyShadowConfig &other) = default;
KyShadowConfig::KyShadowConfig(KyShadowConfig &&other) noexcept = default;
KyShadowConfig &KyShadowConfig::operator=(const KyShadowConfig &other) = default;
KyShadowConfig &KyShadowConfig::operator=(KyShadowConfig &&other) noexcept = default;
KyShadowConfig::~KyShadowConfig() = default;

KyRange<KyDistance> KyShadowConfig::acceptableBlurRange()
{
    return KyRange<KyDistance>(KyDistance(0.0), KyDistance(2.5, kMillimetre));
}

KyRange<KyDistance> KyShadowConfig::acceptableDistanceRange()
{
    return KyRange<KyDistance>(KyDistance(0.0), KyDistance(20.0, kMillimetre));
}

KyRange<KyDistance> KyShadowConfig::acceptableOverhangRange()
{
    return KyRange<KyDistance>(KyDistance(0.0), KyDistance(20.0, kMillimetre));
}

bool KyShadowConfig::enabled() const
{
    return d->enabled;
}

KyDistance KyShadowConfig::distance() const
{
    return d->distance;
}

KyAngle KyShadowConfig::angle() const
{
    return d->angle;
}

int KyShadowConfig::intensity() const
{
    return d->intensity;
}

KyDistance KyShadowConfig::blur() const
{
    return d->blur;
}

KyDistance KyShadowConfig::overhang() const
{
    return d->overhang;
}

int KyShadowConfig::intensityInPercent() const
{
    return d->intensity * 100 / 255;
}

double KyShadowConfig::distanceInUnit(const KyDistanceUnit &unit) const
{
    return d->distance.value(unit);
}

double KyShadowConfig::blurInUnit(const KyDistanceUnit &unit) const
{
    return d->blur.value(unit);
}

double KyShadowConfig::overhangInUnit(const KyDistanceUnit &unit) const
{
    return d->overhang.value(unit);
}

bool KyShadowConfig::isValid() const
{
    return d->distance.value() >= 0.0;
}

void KyShadowConfig::setEnabled(bool enabled)
{
    d->enabled = enabled;
}

void KyShadowConfig::setDistance(const KyDistance &distance)
{
    d->distance = distance;
}

void KyShadowConfig::setAngle(const KyAngle &angle)
{
    d->angle = angle;
}

void KyShadowConfig::setBlur(const KyDistance &blur)
{
    d->blur = blur;
}

void KyShadowConfig::setOverhang(const KyDistance &overhang)
{
    d->overhang = overhang;
}

void KyShadowConfig::setIntensity(int intensity)
{
    d->intensity = intensity;
}

void KyShadowConfig::setIntensityInPercent(double percent)
{
    // Rounding up keeps 50 % at 128, the half that documents store.
    d->intensity = int(std::ceil(percent * 2.55));
}

void KyShadowConfig::scale(double factor)
{
    d->distance = d->distance * factor;
    d->overhang = d->overhang * factor;
}

bool KyShadowConfig::apply(const KyShadowConfig &other)
{
    const KyShadowConfigImpl &o = *other.d;
    d->enabled = o.enabled;
    if (o.distance.isValid())
        d->distance = o.distance;
    if (o.blur.isValid())
        d->blur = o.blur;
    if (o.overhang.isValid())
        d->overhang = o.overhang;
    if (o.angle.isNotNull())
        d->angle = o.angle;
    if (o.intensity >= 0)
        d->intensity = o.intensity;
    return true;
}

bool KyShadowConfig::changesOnlyTheSameAspects(const KyShadowConfig &a, const KyShadowConfig &b) const
{
    const KyShadowConfigImpl &s = *d;
    const KyShadowConfigImpl &x = *a.d;
    const KyShadowConfigImpl &y = *b.d;
    return (s.enabled == x.enabled) == (s.enabled == y.enabled)
        && (s.distance == x.distance) == (s.distance == y.distance)
        && (s.angle == x.angle) == (s.angle == y.angle)
        && (s.intensity == x.intensity) == (s.intensity == y.intensity)
        && (s.blur == x.blur) == (s.blur == y.blur)
        && (s.overhang == x.overhang) == (s.overhang == y.overhang);
}

bool KyShadowConfig::fuzzyCompare(const KyShadowConfig &other) const
{
    const KyShadowConfigImpl &o = *other.d;
    // Angles are whole degrees, so exact equality is the fuzzy one.
    return d->enabled == o.enabled && d->distance.fuzzyCompare(o.distance) && d->angle == o.angle
        && d->intensity == o.intensity && d->blur == o.blur && d->overhang == o.overhang;
}

QPointF KyShadowConfig::calcOffset(int factor) const
{
    const QPointF straightUp(0.0, -d->distance.value(kMillimetre) * factor);
    return d->angle.rotatePoint(straightUp, QPointF());
}

QRectF KyShadowConfig::expandedPosition(const QRectF &rect) const
{
    QRectF result = rect;
    const double length = d->distance.value();
    const double s = d->angle.sinus() * length;
    const double c = d->angle.cosinus() * length;
    if (c < 0.0)
        result.setBottom(result.bottom() - c);
    else if (c > 0.0)
        result.setTop(result.top() - c);
    if (s > 0.0)
        result.setRight(result.right() + s);
    else if (s < 0.0)
        result.setLeft(result.left() + s);
    return result;
}

QSizeF KyShadowConfig::extraOverhangSize() const
{
    const double overhang = d->overhang.value();
    return QSizeF(overhang, overhang);
}

double KyShadowConfig::adjustOldBlurFactorToNewBlurFactor(double oldFactor)
{
    return oldFactor * 0.125 * acceptableBlurRange().maximum().value(kMillimetre);
}

double KyShadowConfig::adjustOldScaleFactorToNewShadowWidthInMM(double oldPercent, const QSizeF &areaSize)
{
    const double percent = std::max(oldPercent, 100.0);
    const double maximum = acceptableOverhangRange().maximum().value(kMillimetre);
    if (!areaSize.isValid())
        return (percent - 100.0) / 100.0 * maximum;
    const QSizeF growth = areaSize * (percent / 100.0) - areaSize;
    // Half the sum of both growths, in millimetres.
    return std::min((growth.width() + growth.height()) / 20.0, maximum);
}

KyShadowConfig KyShadowConfig::createFromPBD(const QDomElement &element)
{
    const QDomElement shadow = element.firstChildElement(QStringLiteral("shadow"));
    return shadow.isNull() ? NoShadow : KyShadowConfig(shadow.attributes());
}

KyShadowConfig KyShadowConfig::createFromPBDV3(const QDomElement &element)
{
    QDomElement shadow = element.firstChildElement(QStringLiteral("shadow"));
    if (shadow.isNull())
        shadow = element;
    if (!KyXMLParser::boolAttribute(shadow, QStringLiteral("shadowEnabled"), false))
        return NoShadow;
    return KyShadowConfig(shadow.attributes());
}

KyShadowConfig KyShadowConfig::createFromXML(const QDomElement &element)
{
    return element.isNull() ? NoShadow : KyShadowConfig(element);
}

void KyShadowConfig::toPBD(QDomNode &parent) const
{
    if (!d->enabled)
        return;
    QDomElement shadow = KyXMLBuilder::buildDomElement(parent, QStringLiteral("shadow"));
    shadow.setAttribute(QStringLiteral("shadowEnabled"), flagText(isValid()));
    KyXMLBuilder::addAttribute(shadow, QStringLiteral("shadowDistance"), d->distance, KyDistanceUnitBase);
    shadow.setAttribute(QStringLiteral("shadowAngle"), d->angle.degrees());
    shadow.setAttribute(QStringLiteral("shadowIntensity"), d->intensity);
    KyXMLBuilder::addAttribute(shadow, QStringLiteral("shadowBlurNew"), d->blur, KyDistanceUnitBase);
    KyXMLBuilder::addAttribute(shadow, QStringLiteral("shadowWidthInMM"), d->overhang, kMillimetre);
}

QDomElement KyShadowConfig::buildXML(QDomNode &parent) const
{
    QDomElement shadow = KyXMLBuilder::buildDomElement(parent, QStringLiteral("shadow"));
    shadow.setAttribute(QStringLiteral("enabled"), flagText(d->enabled));
    KyXMLBuilder::addAttribute(shadow, QStringLiteral("distance"), d->distance, KyDistanceUnitBase);
    shadow.setAttribute(QStringLiteral("angle"), d->angle.degrees());
    shadow.setAttribute(QStringLiteral("intensity"), d->intensity);
    KyXMLBuilder::addAttribute(shadow, QStringLiteral("blur"), d->blur, KyDistanceUnitBase);
    KyXMLBuilder::addAttribute(shadow, QStringLiteral("shadowWidthInMM"), d->overhang, kMillimetre);
    return shadow;
}

QMap<QString, QString> KyShadowConfig::asLogHash() const
{
    QMap<QString, QString> log;
    log.insert(QStringLiteral("shadow.enabled"), flagText(d->enabled));
    log.insert(QStringLiteral("shadow.distance"), QString::number(d->distance.value(), 'g', 6));
    log.insert(QStringLiteral("shadow.angle"), QString::number(d->angle.degrees()));
    log.insert(QStringLiteral("shadow.intensity"), QString::number(d->intensity));
    log.insert(QStringLiteral("shadow.blur"), QString::number(d->blur.value(), 'g', 6));
    log.insert(QStringLiteral("shadow.shadowWidthInMM"), QString::number(d->overhang.value(kMillimetre), 'g', 6));
    return log;
}

bool KyShadowConfig::operator==(const KyShadowConfig &other) const
{
    return d == other.d || *d == *other.d;
}

QDebug operator<<(QDebug debug, const KyShadowConfig &shadow)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "KyShadowConfig(enabled " << shadow.enabled() << ", distance "
                    << shadow.distance().value() << ", angle " << shadow.angle().degrees() << ", intensity "
                    << shadow.intensity() << ", blur " << shadow.blur().value() << ", overhang "
                    << shadow.overhang().value() << ')';
    return debug;
}
