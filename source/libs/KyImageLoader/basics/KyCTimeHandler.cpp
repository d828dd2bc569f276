#include "KyCTimeHandler.h"

#include "KyCTimeHandlerLinux.h"

KyCTimeHandler::~KyCTimeHandler() = default;

KyCTimeHandler *KyCTimeHandler::instance()
{
    // Made once under the language's guard for local statics; never
    // deleted, as jobs may still copy files while the program ends.
#ifdef Q_OS_LINUX
    static KyCTimeHandler *const handler = new KyCTimeHandlerLinux;
#else
    static KyCTimeHandler *const handler = new KyCTimeHandler;
#endif
    return handler;
}

QDateTime KyCTimeHandler::readCTime(const QString &) const
{
    return QDateTime();
}

void KyCTimeHandler::writeCTime(const QString &, const QDateTime &) const
{
}
