#include "KyImageLoaderConfig.h"

#include "KyScalingOption.h"
#include "KyXMLLoader.h"

#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>

namespace {

QMutex &configFileMutex()
{
    static QMutex mutex;
    return mutex;
}

QFileInfo &configFileStore()
{
    static QFileInfo file;
    return file;
}

int integerAttribute(const QDomElement &element, const QString &name, const QString &defaultText)
{
    // A text that is no number reads as 0, as the configuration always did.
    return element.attribute(name, defaultText).trimmed().toInt(nullptr, 10);
}

} // namespace

KyImageLoaderConfig::KyImageLoaderConfig()
    : m_document(loadDocument(configFile()))
    , m_root(m_document.documentElement())
    , m_jpgQualityExtended(readJpgQualityExtended())
    , m_scalingMinFactor(readScalingMinFactor())
{
}

KyImageLoaderConfig::~KyImageLoaderConfig() = default;

void KyImageLoaderConfig::setConfigFile(const QFileInfo &file)
{
    QMutexLocker locker(&configFileMutex());
    configFileStore() = file;
}

QFileInfo KyImageLoaderConfig::configFile()
{
    QMutexLocker locker(&configFileMutex());
    return configFileStore();
}

int KyImageLoaderConfig::jpgQuality() const
{
    return qAbs(jpgQualityExtended());
}

double KyImageLoaderConfig::scalingMinFactor() const
{
    return m_scalingMinFactor;
}

double KyImageLoaderConfig::readScalingMinFactor() const
{
    return integerAttribute(findDomElement(QStringLiteral("scaling")), QStringLiteral("productionMaxScalePercent"),
                            QStringLiteral("0"))
           / 100.0;
}

KyScalingOption KyImageLoaderConfig::scalingOption() const
{
    return KyScalingOption(SCALING_OPTION_SMOOTH);
}

int KyImageLoaderConfig::jpgQualityExtended() const
{
    return m_jpgQualityExtended;
}

int KyImageLoaderConfig::readJpgQualityExtended() const
{
    const int quality =
        integerAttribute(findDomElement(QStringLiteral("jpg")), QStringLiteral("compression"), QStringLiteral("90"));
    return qBound(-100, quality, 100);
}

QDomElement KyImageLoaderConfig::findDomElement(const QString &name) const
{
    if (m_root.isNull())
        return QDomElement();
    return m_root.firstChildElement(name);
}

QDomDocument KyImageLoaderConfig::loadDocument(const QFileInfo &file)
{
    const QString path = file.filePath().isEmpty() ? QString() : file.absoluteFilePath();
    QFile input(path);
    if (path.isEmpty() || !input.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("-- file does not exist: ") + path;
        // A missing setConfigFile is a start-up mistake of the program; it
        // is reported loudly, but every setting has a default, so decoding
        // and saving photos go on instead of taking the user's work down.
        if (path.isEmpty())
            qCritical("Das Konfigurationfile muss vor dem ersten Aufruf der ImageLoaderConfig auf eine existierende "
                      "Datei gesetzt werden!");
        return QDomDocument();
    }
    QTextStream stream(&input);
    stream.setCodec("UTF-8");
    const QString text = stream.readAll();
    input.close();

    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    // Qt's parser recurses per nesting level: a pathological file is refused
    // before it gets there.
    const QString limits = KyXMLLoader::checkLimits(text);
    if (!limits.isEmpty()) {
        qWarning().noquote() << QStringLiteral("-- error parsing %1: %2").arg(path, limits);
        return QDomDocument();
    }
    if (!document.setContent(text, false, &message, &line, &column)) {
        qWarning().noquote()
            << QStringLiteral("-- error parsing %1, line %2, column %3: %4").arg(path).arg(line).arg(column).arg(message);
        return QDomDocument();
    }
    return document;
}
