#include "KyJigKey.h"

#include <QDebug>
#include <QHash>

class KyJigKeyImpl : public QSharedData
{
public:
    QString sourceFile;
    QString name;
    KyJigType type;
    KyDesignElementID id;
};

namespace {

const QString sourceFileAttribute = QStringLiteral("sourceFile");
const QString nameAttribute = QStringLiteral("name");
const QString typeAttribute = QStringLiteral("designElementType");
const QString idAttribute = QStringLiteral("designId");

QSharedDataPointer<KyJigKeyImpl> nullJigKeyRecord()
{
    static const QSharedDataPointer<KyJigKeyImpl> record(new KyJigKeyImpl);
    return record;
}

} // namespace

KyJigKey::KyJigKey()
    : d(nullJigKeyRecord())
{
}

KyJigKey::KyJigKey(const QString &sourceFile, const QString &name, const KyJigType &type,
                   const KyDesignElementID &id)
    : d(new KyJigKeyImpl)
{
    d->sourceFile = sourceFile;
    d->name = name;
    d->type = type;
    d->id = id;
}

KyJigKey::KyJigKey(const QDomElement &element)
    : KyJigKey(element.attribute(sourceFileAttribute), element.attribute(nameAttribute),
               KyJigType(element.attribute(typeAttribute)),
               KyDesignElementID::fromXmlAttribute(element, idAttribute))
{
}

KyJigKey::KyJigKey(const KyJigKey &other) = default;
KyJigKey::KyJigKey(KyJigKey &&other) noexcept = default;
KyJigKey &KyJigKey::operator=(const KyJigKey &other) = default;
KyJigKey &KyJigKey::operator=(KyJigKey &&other) noexcept = default;
KyJigKey::~KyJigKey() = default;

void KyJigKey::toXML(QDomElement &element) const
{
    element.setAttribute(sourceFileAttribute, d->sourceFile);
    element.setAttribute(nameAttribute, d->name);
    element.setAttribute(typeAttribute, d->type.encode());
    element.setAttribute(idAttribute, QString::number(d->id.id()));
}

QString KyJigKey::sourceFile() const
{
    return d->sourceFile;
}

QString KyJigKey::name() const
{
    return d->name;
}

KyJigType KyJigKey::type() const
{
    return d->type;
}

KyDesignElementID KyJigKey::id() const
{
    return d->id;
}

QString KyJigKey::toString() const
{
    return QStringLiteral("%1 %2").arg(d->id.id()).arg(d->type.encode());
}

uint KyJigKey::hashValue() const
{
    return d->id.isValid() ? uint(d->id.id()) : qHash(d->name, 0);
}

bool KyJigKey::isValid() const
{
    return !(d->id == 0 && d->type == KyJigType() && d->name.isEmpty());
}

bool KyJigKey::operator==(const KyJigKey &other) const
{
    return d == other.d || (d->id == other.d->id && d->type == other.d->type && d->name == other.d->name);
}

QDebug operator<<(QDebug debug, const KyJigKey &key)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << key.toString();
    return debug;
}
