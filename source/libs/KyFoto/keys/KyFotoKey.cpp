#include "KyFotoKey.h"

#include "KyExternalId.h"
#include "KyFoto.h"
#include "KyFotoAssemblyInstructionNull.h"
#include "KyFotoKit.h"
#include "KyFotoRetriever.h"
#include "KyFotoSourceAbilities.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyVideoFrameIndex.h"

#include <algorithm>

namespace {

const qint32 kyFotoKeyBaseAbilities = 0x5FF;

QStringList kySortedResources(const KyResourceIDSet &resources)
{
    QStringList list = resources.values();
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

KyFotoKey::~KyFotoKey() = default;

QString KyFotoKey::sortString() const
{
    if (isLocalFile())
        return url().toDisplayString();
    const QUrl address = url();
    if (address.scheme() == QLatin1String("photokit"))
        return address.toDisplayString();
    return description();
}

KyFotoSourceAbilities KyFotoKey::abilities() const
{
    return KyFotoSourceAbilities(KyFotoSourceAbilitiesEnum(kyFotoKeyBaseAbilities));
}

QString KyFotoKey::descriptionFast() const
{
    return description();
}

QString KyFotoKey::fileExtensionHint() const
{
    return QString();
}

KyVideoFrameIndex KyFotoKey::frameIndex() const
{
    return KyVideoFrameIndex();
}

bool KyFotoKey::operator<(const KyFotoKey &other) const
{
    const KyVideoFrameIndex mine = frameIndex();
    const KyVideoFrameIndex theirs = other.frameIndex();
    if (mine != theirs)
        return mine < theirs;
    return resourcesLess(resources(), other.resources());
}

bool KyFotoKey::operator==(const KyFotoKey &other) const
{
    return hash() == other.hash() && url() == other.url() && frameIndex() == other.frameIndex()
        && resources() == other.resources();
}

bool KyFotoKey::operator!=(const KyFotoKey &other) const
{
    // The exact negation: a pair of keys is never both equal and unequal.
    return !operator==(other);
}

bool KyFotoKey::isValid() const
{
    return true;
}

KyExternalId KyFotoKey::externalId() const
{
    return KyExternalId();
}

KyFotoKit KyFotoKey::createKit() const
{
    return KyFotoKit(KyFoto(*this), KyFotoAssemblyInstructionNull());
}

KyFotoRetriever KyFotoKey::createRetriever() const
{
    return KyFotoRetriever(createRetrieverInterface());
}

bool KyFotoKey::resourcesLess(const KyResourceIDSet &left, const KyResourceIDSet &right)
{
    return kySortedResources(left) < kySortedResources(right);
}
