#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QThread>

namespace KyTest {

QString dataDir()
{
    const QString dir = qEnvironmentVariable("KY_TEST_DATA_DIR");
    return dir.isEmpty() ? QStringLiteral("tests/data") : dir;
}

QString dataFile(const QString &relativePath)
{
    return QDir(dataDir()).filePath(relativePath);
}

bool waitUntil(const std::function<bool()> &predicate, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

namespace {
QMutex captureMutex;
QStringList capturedWarnings;
QStringList capturedAll;
QtMessageHandler previousHandler = nullptr;
int captureDepth = 0;

void captureHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&captureMutex);
    capturedAll << message;
    if (type == QtWarningMsg)
        capturedWarnings << message;
}
} // namespace

MessageCapture::MessageCapture()
{
    QMutexLocker lock(&captureMutex);
    if (captureDepth++ == 0) {
        capturedWarnings.clear();
        capturedAll.clear();
        previousHandler = qInstallMessageHandler(captureHandler);
    }
}

MessageCapture::~MessageCapture()
{
    QMutexLocker lock(&captureMutex);
    if (--captureDepth == 0)
        qInstallMessageHandler(previousHandler);
}

QStringList MessageCapture::warnings() const
{
    QMutexLocker lock(&captureMutex);
    return capturedWarnings;
}

QStringList MessageCapture::all() const
{
    QMutexLocker lock(&captureMutex);
    return capturedAll;
}

void MessageCapture::clear()
{
    QMutexLocker lock(&captureMutex);
    capturedWarnings.clear();
    capturedAll.clear();
}

ScopedEnvironment::ScopedEnvironment(const char *name, const QByteArray &value)
    : m_name(name)
    , m_saved(qgetenv(name))
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (m_saved.isNull())
        qunsetenv(m_name);
    else
        qputenv(m_name, m_saved);
}

QDomDocument parseXml(const QString &xml)
{
    QDomDocument document;
    QString message;
    if (!document.setContent(xml, &message))
        ADD_FAILURE() << message.toStdString();
    return document;
}

QDomDocument loadXml(const QString &relativePath)
{
    QDomDocument document;
    QFile file(dataFile(relativePath));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << relativePath.toStdString();
        return document;
    }
    QString message;
    if (!document.setContent(&file, &message))
        ADD_FAILURE() << relativePath.toStdString() << ": " << message.toStdString();
    return document;
}

bool runTool(const QString &program, const QStringList &arguments, QByteArray *output, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(QLatin1Char(' ')).toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

double meanColourDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 255.0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

} // namespace KyTest
