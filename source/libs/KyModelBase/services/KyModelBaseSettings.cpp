#include "KyModelBaseSettings.h"

#include "KySettingsLock.h"
#include "KyXMLLoader.h"

#include <QDomDocument>
#include <QDomElement>

const int outDefaultShadowAngle = 135;

namespace {
const QString kAutoDecorationKey = QStringLiteral("AutoDecorationConfiguration");
const QString kDefaultDecorationKey = QStringLiteral("defaultDecoration");
const QLatin1String kFactoryBorderColor("#bbbbbb");

const KyDistanceUnit kModelUnits(KyDistanceUnitBase);
const KyDistanceUnit kMillimetres(KyDistanceUnitMillimetre);

// Not well-formed text leaves the document empty, and its null document
// element is what the readers of decorations and corners expect then; so
// is a text beyond the loader's nesting and attribute limits, which would
// exhaust the parser's stack.
QDomElement documentElementOf(const QString &xml)
{
    QDomDocument document;
    if (KyXMLLoader::checkLimits(xml).isEmpty())
        document.setContent(xml);
    return document.documentElement();
}

KyShadowConfig shadow(bool enabled, double distance, int intensity, double blur, double overhangInMillimetres)
{
    return KyShadowConfig(enabled, KyDistance(distance, kModelUnits), KyAngle(outDefaultShadowAngle), intensity,
                          KyDistance(blur, kModelUnits), KyDistance(overhangInMillimetres, kMillimetres));
}
} // namespace

KyModelBaseSettings::KyModelBaseSettings()
    : KySettings(QStringLiteral("modelbase"))
    , m_showQualityLight(QStringLiteral("ShowQualityLight"), false)
    , m_defaultAutoDecoration(KyAutoDecorationConfigStyle)
    , m_autoDecoration(m_defaultAutoDecoration)
{
    registerItem(m_showQualityLight);
    loadSettings();
}

KyModelBaseSettings::~KyModelBaseSettings() = default;

void KyModelBaseSettings::loadSettings()
{
    KySettingsLock lock(KySettingsLock::Write);
    const QString decoration = readEntry(kDefaultDecorationKey, QString()).toString();
    if (decoration.isEmpty())
        loadDefaultDecorationFromOlderKeys();
    else
        m_defaultDecoration = KyAreaDecoration::createFromXml(documentElementOf(decoration));

    const KyAutoDecorationConfig stored(
        readEntry(kAutoDecorationKey, m_defaultAutoDecoration.encode()).toString());
    if (stored != m_autoDecoration)
        m_autoDecoration = stored;
    load(m_showQualityLight);
}

void KyModelBaseSettings::saveSettings()
{
    KySettingsLock lock(KySettingsLock::Write);
    save(m_showQualityLight);
    writeEntry(kAutoDecorationKey, m_autoDecoration.encode());
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("root"));
    document.appendChild(root);
    m_defaultDecoration.toXml(root);
    writeEntry(kDefaultDecorationKey, document);
}

void KyModelBaseSettings::loadDefaultDecorationFromOlderKeys()
{
    const KyDistance borderWidth = readDistance(QStringLiteral("defaultBorderWidth"), KyDistance(5.0), kModelUnits);
    const QString positionKeyword = readEntry(QStringLiteral("defaultBorderPosition"), QString()).toString();
    KyBorderPosition position;
    if (!positionKeyword.isEmpty()) {
        position = KyBorderPosition(positionKeyword);
    } else {
        const KyDistance offset = readDistance(QStringLiteral("defaultBorderOffset"), -borderWidth, kModelUnits);
        position = KyBorderPosition::fromOffset(offset.value(), borderWidth.value());
    }
    const KyBorderConfig border(readColorEntry(QStringLiteral("defaultBorderColor"), QColor(kFactoryBorderColor)),
                                borderWidth, position,
                                readBoolEntry(QStringLiteral("defaultBorderIsEnabled"), false));

    const KyDistance overhang =
        readDistance(QStringLiteral("shadowWidthInMM"), KyDistance(3.0, kMillimetres), kMillimetres);
    const KyDistance blur = readDistance(QStringLiteral("shadowBlur"), KyDistance(5.0), kModelUnits);
    const KyDistance distance = readDistance(QStringLiteral("shadowDistance"), KyDistance(40.0), kModelUnits);
    // KyAngle wraps any whole number into 0 to 359, so -360 gives 0 rather
    // than the 360 that subtracting the remainder from a full turn would.
    const KyAngle angle(readNumEntry(QStringLiteral("shadowAngle"), outDefaultShadowAngle));
    const int intensity = readNumEntry(QStringLiteral("shadowIntensity"), 51);
    const bool shadowEnabled = readBoolEntry(QStringLiteral("shadowEnabled"), false);
    KyShadowConfig shadow(shadowEnabled, distance, angle, intensity, blur, overhang);
    if (!shadow.isValid()) {
        shadow.setDistance(KyDistance(-1.0));
        shadow.setEnabled(false);
    }

    const KyCornersConfiguration corners = KyCornersConfiguration::createFromXML(
        documentElementOf(readEntry(QStringLiteral("cornerConfig"), QString()).toString()));
    const double alpha = readDoubleEntry(QStringLiteral("alpha"), 1.0);

    m_defaultDecoration = KyAreaDecoration(border, shadow, alpha, false, corners);
}

void KyModelBaseSettings::applyStartupRuleInternal(int rule)
{
    KySettingsLock lock(KySettingsLock::Write);
    if (rule != ShadowDefaultsStartupRule)
        return;
    fixShadowDefaults();
    saveSettings();
}

void KyModelBaseSettings::fixShadowDefaults()
{
    const KyShadowConfig earlierDefaultA = shadow(true, 20.0, 128, 2.0, 2.0);
    const KyShadowConfig earlierDefaultB = shadow(true, 20.0, 128, 4.0, 6.0);
    KyShadowConfig stored = m_defaultDecoration.shadowConfig();
    const bool wasEnabled = stored.enabled();
    stored.setEnabled(true);
    if (stored != earlierDefaultA && stored != earlierDefaultB)
        return;
    KyShadowConfig replacement = factoryShadowConfig();
    replacement.setEnabled(wasEnabled);
    m_defaultDecoration.setShadowConfig(replacement);
}

KyAreaDecoration KyModelBaseSettings::defaultAreaDecoration() const
{
    return m_defaultDecoration;
}

KyBorderConfig KyModelBaseSettings::defaultBorderConfig() const
{
    return m_defaultDecoration.borderConfig();
}

KyShadowConfig KyModelBaseSettings::defaultShadowConfig() const
{
    return m_defaultDecoration.shadowConfig();
}

void KyModelBaseSettings::setDefaultAreaDecoration(const KyAreaDecoration &decoration)
{
    m_defaultDecoration = decoration;
}

void KyModelBaseSettings::setDefaultBorderConfig(const KyBorderConfig &border)
{
    m_defaultDecoration.setBorderConfig(border);
}

void KyModelBaseSettings::setDefaultShadowConfig(const KyShadowConfig &shadow)
{
    m_defaultDecoration.setShadowConfig(shadow);
}

void KyModelBaseSettings::replaceDefaultAreaDecoration(const KyAreaDecoration &decoration,
                                                       const KyAreaDecorationPart &parts)
{
    m_defaultDecoration.updateValues(decoration, parts);
    saveSettings();
}

void KyModelBaseSettings::resetFactoryDefaults(const KyAreaDecorationPart &parts)
{
    if (parts.matches(KyAreaDecorationPartBorder))
        m_defaultDecoration.setBorderConfig(factoryBorderConfig());
    if (parts.matches(KyAreaDecorationPartShadow))
        m_defaultDecoration.setShadowConfig(factoryShadowConfig());
    if (parts.matches(KyAreaDecorationPartAlpha))
        m_defaultDecoration.setAlpha(factoryAlpha());
    if (parts.matches(KyAreaDecorationPartCorner))
        m_defaultDecoration.setCornersConfiguration(factoryCornersConfig());
}

double KyModelBaseSettings::factoryAlpha()
{
    return 1.0;
}

KyBorderConfig KyModelBaseSettings::factoryBorderConfig()
{
    return KyBorderConfig(QColor(kFactoryBorderColor), KyDistance(5.0), KyBorderPositionOutside, false);
}

KyShadowConfig KyModelBaseSettings::factoryShadowConfig()
{
    return shadow(false, 40.0, 51, 5.0, 3.0);
}

KyCornersConfiguration KyModelBaseSettings::factoryCornersConfig()
{
    return KyCornersConfiguration();
}

KyAreaDecoration KyModelBaseSettings::factoryDecoration()
{
    return KyAreaDecoration(factoryBorderConfig(), factoryShadowConfig(), factoryAlpha(), false,
                            factoryCornersConfig());
}

KyAutoDecorationConfig KyModelBaseSettings::currentAutoDecorationConfig() const
{
    return m_autoDecoration;
}

void KyModelBaseSettings::setCurrentAutoDecorationConfig(const KyAutoDecorationConfig &config)
{
    if (config != m_autoDecoration)
        m_autoDecoration = config;
}

bool KyModelBaseSettings::showQualityLight() const
{
    return m_showQualityLight.value();
}

void KyModelBaseSettings::setShowQualityLight(bool show)
{
    if (show == m_showQualityLight.value())
        return;
    m_showQualityLight.setValue(show);
    saveSettings();
    emit showQualityLightChanged();
}

bool KyModelBaseSettings::releaseArtworkRestrictions() const
{
    return m_releaseArtworkRestrictions;
}

void KyModelBaseSettings::setReleaseArtworkRestrictions(bool release)
{
    m_releaseArtworkRestrictions = release;
}
