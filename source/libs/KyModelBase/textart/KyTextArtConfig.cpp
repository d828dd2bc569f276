#include "KyTextArtConfig.h"

#include "KyTextArtConfigImpl.h"

#include <QDomElement>

// Shared by every default-constructed and moved-from setting.
template <>
KyTextArtConfigImpl *kyNewEmptyRecord<KyTextArtConfigImpl>()
{
    return new KyTextArtConfigImpl(false, KyAngle(0), true);
}

const KyTextArtConfig KyTextArtConfig::NoTextArt;

KyTextArtConfig::KyTextArtConfig() = default;

KyTextArtConfig::KyTextArtConfig(bool active, const KyAngle &angle, bool direction)
    : d(new KyTextArtConfigImpl(active, angle, direction))
{
}

KyTextArtConfig::KyTextArtConfig(const QDomNamedNodeMap &attributes)
    : d(new KyTextArtConfigImpl(attributes))
{
}

KyTextArtConfig::KyTextArtConfig(const QDomElement &element)
    : d(new KyTextArtConfigImpl(element))
{
}

KyTextArtConfig::KyTextArtConfig(const KyTextArtConfig &other) = default;
KyTextArtConfig::KyTextArtConfig(KyTextArtConfig &&other) noexcept = default;
KyTextArtConfig &KyTextArtConfig::operator=(const KyTextArtConfig &other) = default;
KyTextArtConfig &KyTextArtConfig::operator=(KyTextArtConfig &&other) noexcept = default;
KyTextArtConfig::~KyTextArtConfig() = default;

bool KyTextArtConfig::isActive() const
{
    return d->isActive();
}

KyAngle KyTextArtConfig::angle() const
{
    return d->angle();
}

bool KyTextArtConfig::direction() const
{
    return d->direction();
}

void KyTextArtConfig::setActive(bool active)
{
    d->setActive(active);
}

void KyTextArtConfig::setAngle(const KyAngle &angle)
{
    d->setAngle(angle);
}

void KyTextArtConfig::setDirection(bool direction)
{
    d->setDirection(direction);
}

bool KyTextArtConfig::apply(const KyTextArtConfig &other)
{
    // An equal setting keeps its record; a different one shares the other's.
    if (*this == other)
        return false;
    d = other.d;
    return true;
}

KyTextArtConfig KyTextArtConfig::createFromPbd(const QDomElement &parent)
{
    const QDomElement element = parent.firstChildElement(QStringLiteral("kytextart"));
    if (element.isNull())
        return KyTextArtConfig();
    return KyTextArtConfig(element);
}

void KyTextArtConfig::toPbd(QDomElement &parent) const
{
    d->toPbd(parent);
}

bool KyTextArtConfig::operator==(const KyTextArtConfig &other) const
{
    return d == other.d || *d == *other.d;
}
