#include "KyFontSettings.h"

#include "KyDistanceUnit.h"
#include "KyFontCreator.h"
#include "KyOutlineConfig.h"
#include "KySettingsLock.h"
#include "KyXMLBuilder.h"
#include "KyXMLLoader.h"

#include <QDomDocument>

namespace {
const QString favoritesKey = QStringLiteral("Font_Favorites");
const int maximumFavorites = 5;
} // namespace

KyFontSettings::KyFontSettings()
    : KySettings(QStringLiteral("fontsettings"))
    , m_format(factoryDefaultTextFormat())
    , m_defaultSpineFormat(m_format)
    , m_defaultTitleFormat(m_format)
    , m_userTextFormat(m_format)
    , m_userTextFormatSetting(QStringLiteral("UserTextFormat"), textFormatToString(m_format))
{
    loadSettings();
}

KyFontSettings::~KyFontSettings() = default;

KyTextFormat KyFontSettings::format() const
{
    return m_format;
}

void KyFontSettings::setFormat(const KyTextFormat &format)
{
    m_format = format;
    saveSettings();
}

KyTextFormat KyFontSettings::getUserTextFormat() const
{
    return m_userTextFormat;
}

void KyFontSettings::setUserTextFormat(const KyTextFormat &format)
{
    m_userTextFormat = format;
    const QString text = textFormatToString(format);
    if (text != m_userTextFormatSetting.value())
        m_userTextFormatSetting.setValue(text);
    saveSettings();
}

KyTextFormat KyFontSettings::defaultSpineFormat() const
{
    return m_defaultSpineFormat;
}

KyTextFormat KyFontSettings::defaultTitleFormat() const
{
    return m_defaultTitleFormat;
}

QStringList KyFontSettings::favoriteFonts() const
{
    return m_favoriteFonts;
}

void KyFontSettings::addFavoriteFont(const QString &family)
{
    if (family.isEmpty())
        return;
    if (!m_favoriteFonts.isEmpty() && m_favoriteFonts.last() == family)
        return;
    m_favoriteFonts.removeAll(family);
    m_favoriteFonts.append(family);
    while (m_favoriteFonts.size() > maximumFavorites)
        m_favoriteFonts.removeFirst();
    emit favoriteFontsChanged(m_favoriteFonts);
    saveSettings();
}

bool KyFontSettings::isDefaultTextFormat(const KyTextFormat &format) const
{
    return format == factoryDefaultTextFormat();
}

KyTextFormat KyFontSettings::resetUserFormatToFactoryDefault()
{
    setUserTextFormat(factoryDefaultTextFormat());
    return format();
}

void KyFontSettings::loadSettings()
{
    KySettingsLock lock(KySettingsLock::Write);
    m_favoriteFonts = readEntry(favoritesKey).toStringList();
    load(m_userTextFormatSetting);
    m_userTextFormat = stringToTextFormat(m_userTextFormatSetting.value());
    m_format = m_userTextFormat;
    m_defaultTitleFormat = m_userTextFormat;
    m_defaultSpineFormat = m_userTextFormat;
}

void KyFontSettings::saveSettings()
{
    KySettingsLock lock(KySettingsLock::Write);
    writeEntry(favoritesKey, m_favoriteFonts);
    save(m_userTextFormatSetting);
}

KyTextFormat KyFontSettings::factoryDefaultTextFormat()
{
    const KyFontCreator *creator = KyFontCreator::instance();
    const QFont requested(creator->defaultFontFamily(), 12);
    QFont font = creator->createFont(QFont(requested.family()));
    font.setPointSize(requested.pointSize());
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setUnderline(false);
    // QFont's constructor also fills the family list, which the stored form
    // does not keep: without clearing it the default would never read back
    // as itself.
    font.setFamilies(QStringList());

    KyTextFormat format;
    format.setFGColor(QColor(Qt::black));
    format.setBGColor(QColor(Qt::transparent));
    format.setAlignment(Qt::AlignLeft);
    format.setFont(font);
    format.setOutlineConfig(KyOutlineConfig(QColor(Qt::transparent), KyDistance()));
    format.setIndentMargin(KyDistance(5, KyDistanceUnit(KyDistanceUnitBase)));
    return format;
}

QString KyFontSettings::textFormatToString(const KyTextFormat &format)
{
    QDomDocument document;
    QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("textformat"));
    format.buildXML(root, QString());
    return document.toString(1);
}

KyTextFormat KyFontSettings::stringToTextFormat(const QString &text)
{
    // Beyond the loader's limits the text reads like a malformed one.
    QDomDocument document;
    if (KyXMLLoader::checkLimits(text).isEmpty())
        document.setContent(text);
    return KyTextFormat(document.documentElement(), QString());
}
