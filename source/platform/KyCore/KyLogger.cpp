#include "KyLogger.h"

#include <QAtomicInteger>
#include <QAtomicPointer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <type_traits>

namespace {
QAtomicInteger<int> s_verbose{0};
QAtomicPointer<std::remove_pointer_t<QtMessageHandler>> s_previousHandler{nullptr};

QString typeLabel(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("DEBUG");
    case QtInfoMsg:
        return QStringLiteral("INFO");
    case QtWarningMsg:
        return QStringLiteral("WARNING");
    case QtCriticalMsg:
        return QStringLiteral("CRITICAL");
    case QtFatalMsg:
        return QStringLiteral("FATAL");
    }
    return QString();
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool chatty = type == QtDebugMsg || type == QtInfoMsg;
    if (!chatty || s_verbose.loadAcquire())
        KyLogger::instance()->log(typeLabel(type) + QLatin1Char(' ') + message);
    // Forwarded last: the default handler aborts on a fatal message.
    if (QtMessageHandler previous = s_previousHandler.loadAcquire())
        previous(type, context, message);
}
} // namespace

KyLogger::KyLogger() = default;

void KyLogger::log(const QString &line)
{
    writeLine(line);
}

void KyLogger::legacyLog(const QString &line)
{
    writeLine(line);
}

void KyLogger::logOSM(const QString &line)
{
    writeLine(QStringLiteral("OSM ") + line);
}

void KyLogger::writeLine(const QString &text)
{
    QString folded = text;
    folded.replace(QLatin1String("\r\n"), QLatin1String(" "));
    folded.replace(QLatin1Char('\n'), QLatin1Char(' '));
    folded.replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QByteArray bytes =
        (QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + folded + QLatin1Char('\n'))
            .toUtf8();

    QMutexLocker lock(&m_mutex);
    if (!m_file.isOpen())
        return;
    // Flushed per line so that a crash keeps everything written before it.
    m_file.write(bytes);
    m_file.flush();
}

bool KyLogger::setLogFile(const QString &path)
{
    bool opened = false;
    QString error;
    {
        QMutexLocker lock(&m_mutex);
        m_file.close();
        m_file.setFileName(path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        opened = m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
        if (!opened)
            error = m_file.errorString();
    }
    // Warned outside the lock: the message may come back through our own handler.
    if (!opened)
        qWarning() << "KyLogger: cannot open log file" << path << error;
    return opened;
}

QString KyLogger::logFile() const
{
    QMutexLocker lock(&m_mutex);
    return m_file.fileName();
}

void KyLogger::close()
{
    QMutexLocker lock(&m_mutex);
    m_file.close();
}

void KyLogger::installMessageHandler(bool verbose)
{
    s_verbose.storeRelease(verbose ? 1 : 0);
    // Installed again each time: another handler may have replaced ours since.
    const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);
    if (previous != logMessageHandler)
        s_previousHandler.storeRelease(previous);
}
