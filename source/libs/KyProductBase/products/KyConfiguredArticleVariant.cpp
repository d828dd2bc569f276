#include "KyConfiguredArticleVariant.h"

#include "KyNamedColor.h"
#include "KySpotColor.h"
#include "KyXMLParser.h"

#include <QHash>
#include <QPair>
#include <QStringList>

class KyConfiguredArticleVariantData : public QSharedData
{
public:
    QString key;
    QString keyName;
    QString value;
    QString valueName;
    QString editorName;
    QString preview;
    QColor color;
    bool preselected = true;
    bool notAccountable = false;
};

KyConfiguredArticleVariant::KyConfiguredArticleVariant()
    : d(new KyConfiguredArticleVariantData)
{
}

KyConfiguredArticleVariant::KyConfiguredArticleVariant(const QString &key, const QString &value)
    : d(new KyConfiguredArticleVariantData)
{
    d->key = key;
    d->value = value;
}

KyConfiguredArticleVariant::KyConfiguredArticleVariant(const QString &text)
    : d(new KyConfiguredArticleVariantData)
{
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() == 2) {
        d->key = parts.at(0);
        d->value = parts.at(1);
    }
}

KyConfiguredArticleVariant::KyConfiguredArticleVariant(const QDomElement &element)
    : d(new KyConfiguredArticleVariantData)
{
    d->key = KyXMLParser::attribute(element, QStringLiteral("key"));
    d->keyName = KyXMLParser::attribute(element, QStringLiteral("key_name"));
    d->value = KyXMLParser::attribute(element, QStringLiteral("value"));
    d->valueName = KyXMLParser::attribute(element, QStringLiteral("value_name"));
    d->editorName = KyXMLParser::attribute(element, QStringLiteral("editor_name"));
    d->preview = KyXMLParser::attribute(element, QStringLiteral("preview"));
    d->preselected = KyXMLParser::boolAttribute(element, QStringLiteral("preselected"), false);
    d->notAccountable = KyXMLParser::boolAttribute(element, QStringLiteral("not_accountable"), false);
    const QString color = KyXMLParser::attribute(element, QStringLiteral("color"));
    if (!color.isEmpty())
        d->color = QColor(color);
}

KyConfiguredArticleVariant::KyConfiguredArticleVariant(const KyConfiguredArticleVariant &other) = default;
KyConfiguredArticleVariant::KyConfiguredArticleVariant(KyConfiguredArticleVariant &&other) noexcept = default;
KyConfiguredArticleVariant &KyConfiguredArticleVariant::operator=(const KyConfiguredArticleVariant &other) = default;
KyConfiguredArticleVariant &KyConfiguredArticleVariant::operator=(KyConfiguredArticleVariant &&other) noexcept = default;
KyConfiguredArticleVariant::~KyConfiguredArticleVariant() = default;

QString KyConfiguredArticleVariant::key() const
{
    return d->key;
}

QString KyConfiguredArticleVariant::keyName() const
{
    return d->keyName;
}

QString KyConfiguredArticleVariant::value() const
{
    return d->value;
}

QString KyConfiguredArticleVariant::editorName() const
{
    return d->editorName;
}

QString KyConfiguredArticleVariant::preview() const
{
    return d->preview;
}

QColor KyConfiguredArticleVariant::color() const
{
    return d->color;
}

bool KyConfiguredArticleVariant::isDefault() const
{
    return d->preselected;
}

bool KyConfiguredArticleVariant::isNotAccountable() const
{
    return d->notAccountable;
}

QString KyConfiguredArticleVariant::visibleName() const
{
    return isValid() ? d->valueName : QString();
}

bool KyConfiguredArticleVariant::isValid() const
{
    return !d->key.isEmpty() && !d->value.isEmpty();
}

bool KyConfiguredArticleVariant::isSpotColor(const KySpotColor &spotColor) const
{
    return d->value == spotColor.encode();
}

QString KyConfiguredArticleVariant::describe() const
{
    if (d->keyName.isEmpty())
        return QString();
    const QString swatch = d->color.isValid() ? KyNamedColor::renderColorPreviewHTML(d->color) : QString();
    return QStringLiteral("%1: %2 %3").arg(d->keyName, swatch, d->valueName).simplified();
}

QString KyConfiguredArticleVariant::toString() const
{
    return isValid() ? QStringLiteral("%1:%2").arg(d->key, d->value) : QString();
}

KyArticleVariants KyConfiguredArticleVariant::toArticleVariants() const
{
    return KyArticleVariants(d->key, d->value);
}

void KyConfiguredArticleVariant::merge(const KyConfiguredArticleVariant &other)
{
    d->preview = other.d->preview;
    d->color = other.d->color;
}

bool KyConfiguredArticleVariant::operator==(const KyConfiguredArticleVariant &other) const
{
    return d->key == other.d->key && d->value == other.d->value;
}

bool KyConfiguredArticleVariant::operator<(const KyConfiguredArticleVariant &other) const
{
    return d->keyName < other.d->keyName;
}

uint qHash(const KyConfiguredArticleVariant &variant, uint seed) noexcept
{
    return qHash(qMakePair(variant.key(), variant.value()), 0) ^ seed;
}

QDebug operator<<(QDebug debug, const KyConfiguredArticleVariant &variant)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace()
        << QStringLiteral("KyConfiguredArticleVariant: key: %1 value: %2 ").arg(variant.key(), variant.value());
    return debug;
}
