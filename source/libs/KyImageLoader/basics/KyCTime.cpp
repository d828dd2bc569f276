#include "KyCTime.h"

#include "KyCTimeHandler.h"

KyCTime::KyCTime(const QDateTime &time)
    : m_time(time)
{
}

KyCTime::KyCTime(const QString &path)
    : m_time(readFrom(path))
{
}

KyCTime::~KyCTime() = default;

void KyCTime::writeTo(const QString &path) const
{
    KyCTimeHandler::instance()->writeCTime(path, m_time);
}

QDateTime KyCTime::readFrom(const QString &path)
{
    return KyCTimeHandler::instance()->readCTime(path);
}
