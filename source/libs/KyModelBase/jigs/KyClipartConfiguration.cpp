#include "KyClipartConfiguration.h"

#include "KyClipartConfigurationImpl.h"
#include "KySVGComposition.h"
#include "KySpotColor.h"
#include "KyXMLBuilder.h"

#include <QDebug>

namespace {
const QString clipartTag = QStringLiteral("ClipartConfiguration");
const QString mirrorAttribute = QStringLiteral("mirror");
} // namespace

KyClipartConfiguration::KyClipartConfiguration() = default;

KyClipartConfiguration::KyClipartConfiguration(const KyColorReplacementInstructions &colorReplacements,
                                               const KyMirrorRule &mirrorRule, bool spotColorEnabled)
    : d(new KyClipartConfigurationImpl)
{
    d->colorReplacements = colorReplacements;
    d->mirrorRule = mirrorRule;
    d->spotColorEnabled = spotColorEnabled;
}

KyClipartConfiguration::KyClipartConfiguration(const KyMirrorRule &mirrorRule)
    : KyClipartConfiguration(KyColorReplacementInstructions(), mirrorRule, false)
{
}

KyClipartConfiguration::KyClipartConfiguration(KyClipartConfigurationImpl *record)
    : d(record)
{
}

KyClipartConfiguration::KyClipartConfiguration(const KyClipartConfiguration &other) = default;
KyClipartConfiguration::KyClipartConfiguration(KyClipartConfiguration &&other) noexcept = default;
KyClipartConfiguration &KyClipartConfiguration::operator=(const KyClipartConfiguration &other) = default;
KyClipartConfiguration &KyClipartConfiguration::operator=(KyClipartConfiguration &&other) noexcept = default;
KyClipartConfiguration::~KyClipartConfiguration() = default;

KyClipartConfiguration KyClipartConfiguration::null()
{
    return KyClipartConfiguration();
}

KyColorReplacementInstructions KyClipartConfiguration::colorReplacements() const
{
    return d->colorReplacements;
}

KyMirrorRule KyClipartConfiguration::mirrorRule() const
{
    return d->mirrorRule;
}

bool KyClipartConfiguration::spotColorEnabled() const
{
    return d->spotColorEnabled;
}

QColor KyClipartConfiguration::replacementColor(const QColor &source) const
{
    return d->colorReplacements.value(source.rgba());
}

QColor KyClipartConfiguration::sourceColor(const QColor &replacement) const
{
    for (auto it = d->colorReplacements.cbegin(); it != d->colorReplacements.cend(); ++it) {
        if (it.value() == replacement)
            return QColor::fromRgb(it.key() | 0xff000000u);
    }
    return QColor(Qt::black);
}

QList<QColor> KyClipartConfiguration::sourceColors() const
{
    QList<QColor> colors;
    for (QRgb source : d->colorReplacements.keys())
        colors << QColor::fromRgba(source);
    return colors;
}

bool KyClipartConfiguration::hasMirrorRule(const KyMirrorRule &mirrorRule) const
{
    return d->mirrorRule.matches(mirrorRule);
}

bool KyClipartConfiguration::containsChanges() const
{
    return d->colorReplacements.containsReplacements() || d->mirrorRule.isValid();
}

bool KyClipartConfiguration::matches(const KyClipartConfiguration &other) const
{
    return d->colorReplacements.matches(other.d->colorReplacements) && d->mirrorRule == other.d->mirrorRule;
}

void KyClipartConfiguration::setColorReplacements(const KyColorReplacementInstructions &colorReplacements)
{
    d->colorReplacements = colorReplacements;
}

void KyClipartConfiguration::setReplacementColor(const QColor &source, const QColor &replacement)
{
    d->colorReplacements.insert(source.rgba(), replacement);
}

void KyClipartConfiguration::setMirrorRule(const KyMirrorRule &mirrorRule)
{
    d->mirrorRule = mirrorRule;
}

void KyClipartConfiguration::setSpotColorEnabled(bool enabled)
{
    d->spotColorEnabled = enabled;
}

void KyClipartConfiguration::combineMirrorRule(const KyMirrorRule &mirrorRule)
{
    d->mirrorRule = KyMirrorRule::combine(d->mirrorRule, mirrorRule);
}

void KyClipartConfiguration::toggleMirrorRule(const KyMirrorRule &mirrorRule)
{
    d->mirrorRule.toggleBits(mirrorRule);
}

void KyClipartConfiguration::reset()
{
    for (auto it = d->colorReplacements.begin(); it != d->colorReplacements.end(); ++it)
        it.value() = QColor::fromRgba(it.key());
    d->mirrorRule = KyMirrorRule();
    d->spotColorEnabled = false;
}

void KyClipartConfiguration::applyTo(KySVGComposition &composition) const
{
    composition.setColorReplacements(d->colorReplacements);
}

KyClipartConfiguration KyClipartConfiguration::extract(const KySVGComposition &composition)
{
    return KyClipartConfiguration(KyColorReplacementInstructions::extract(composition.sourceSVG()), KyMirrorRule(),
                                  false);
}

KyClipartConfiguration KyClipartConfiguration::fromXML(const QDomElement &parent)
{
    const QDomElement element = parent.firstChildElement(clipartTag);
    return KyClipartConfiguration(KyColorReplacementInstructions::fromXML(element),
                                  KyMirrorRule::fromXml(element, mirrorAttribute),
                                  KyClipartConfigurationImpl::spotColorEnabledFromXml(element));
}

void KyClipartConfiguration::toXML(QDomElement &parent) const
{
    QDomElement element = KyXMLBuilder::buildDomElement(parent, clipartTag);
    element.setAttribute(KySpotColor::ATTRIBUTE_NAME_APPLY, d->spotColorEnabled ? 1 : 0);
    d->mirrorRule.toXml(element, mirrorAttribute);
    if (containsChanges())
        d->colorReplacements.toXML(element, true);
}

bool KyClipartConfiguration::operator==(const KyClipartConfiguration &other) const
{
    return d == other.d
        || (d->colorReplacements == other.d->colorReplacements && d->mirrorRule == other.d->mirrorRule
            && d->spotColorEnabled == other.d->spotColorEnabled);
}

QDebug operator<<(QDebug debug, const KyClipartConfiguration &configuration)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Mirror rule : " << configuration.mirrorRule().encodeCSV()
                              << " Spotcolor : " << configuration.spotColorEnabled()
                              << " Color replacements:" << configuration.colorReplacements();
    return debug;
}
