#include "KyFotoKeyNull.h"

#include "KyFotoRetrieverInterfaceNull.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"

KyFotoKeyNull::~KyFotoKeyNull() = default;

QString KyFotoKeyNull::filenameHint() const
{
    return QStringLiteral("INVALID");
}

KyMediaFormatList KyFotoKeyNull::convertableFileFormats() const
{
    return KyMediaFormatList();
}

KyMediaFormat KyFotoKeyNull::mediaFormat() const
{
    return KyMediaFormat();
}

KyFotoKey *KyFotoKeyNull::clone() const
{
    return new KyFotoKeyNull;
}

KyFotoRetrieverInterface *KyFotoKeyNull::createRetrieverInterface() const
{
    return new KyFotoRetrieverInterfaceNull;
}
