#include "KyXMLLoader.h"

#include <QDebug>
#include <QFile>

QDomDocument KyXMLLoader::loadDocument(const QFileInfo &file)
{
    const QString path = file.absoluteFilePath();
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("KyXMLLoader: cannot open %1: %2").arg(path, device.errorString());
        return QDomDocument();
    }
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(&device, &message, &line, &column)) {
        qWarning().noquote() << QStringLiteral("KyXMLLoader: %1:%2:%3: %4")
                                    .arg(path)
                                    .arg(line)
                                    .arg(column)
                                    .arg(message);
        return QDomDocument();
    }
    return document;
}

QDomElement KyXMLLoader::loadDocumentElement(const QFileInfo &file)
{
    return loadDocument(file).documentElement();
}
