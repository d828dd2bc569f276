#include "KyTrackSelectionFactory.h"

#include "KyLogger.h"
#include "KyRequestDiskAccess.h"
#include "KyTrackSelectionFactoryGPXFile.h"
#include "KyTrackSelectionFactoryKmlFile.h"

#include <QCoreApplication>
#include <QObject>

KyTrackSelectionFactory::KyTrackSelectionFactory()
{
    m_factories.append(new KyTrackSelectionFactoryGPXFile);
    m_factories.append(new KyTrackSelectionFactoryKmlFile);
}

KyTrackSelectionFactory::~KyTrackSelectionFactory()
{
    qDeleteAll(m_factories);
}

QString KyTrackSelectionFactory::tr(const char *sourceText, const char *disambiguation, int n)
{
    return QCoreApplication::translate("KyTrackSelectionFactory", sourceText, disambiguation, n);
}

bool KyTrackSelectionFactory::supportsFile(const QUrl &url) const
{
    for (const KyTrackSelectionFactoryAbstract *factory : m_factories) {
        if (factory->supportsFile(url))
            return true;
    }
    return false;
}

QStringList KyTrackSelectionFactory::supportedFileFormats() const
{
    QStringList formats;
    for (const KyTrackSelectionFactoryAbstract *factory : m_factories)
        formats.append(factory->supportedFileFormats());
    return formats;
}

KyGPXConfiguredTrackList KyTrackSelectionFactory::createConfiguredTrackList(const QUrl &url) const
{
    for (const KyTrackSelectionFactoryAbstract *factory : m_factories) {
        if (!factory->supportsFile(url))
            continue;
        KyLogger::instance()->logOSM(
            QStringLiteral("ACTION:useFactory VALUE:%1").arg(factory->supportedFileFormats().join(QLatin1Char(','))));
        return factory->createConfiguredTrackList(url);
    }
    return KyGPXConfiguredTrackList();
}

KyGPXConfiguredTrackList KyTrackSelectionFactory::createConfiguredTrackList(const QList<QUrl> &urls) const
{
    KyGPXConfiguredTrackList tracks;
    for (const QUrl &url : urls)
        tracks.append(createConfiguredTrackList(url));
    return tracks;
}

KyGPXConfiguredTrackList KyTrackSelectionFactory::askUserReadFile() const
{
    const QString filter = supportedFileFormats().join(QLatin1Char(' '));
    const QString path = KyRequestDiskAccess::instance()->getOpenFileName(
        KyDiskAccessModeRoute, filter, QObject::tr("Datei für Route öffnen"), QString());
    return readChosenFile(path);
}

KyGPXConfiguredTrackList KyTrackSelectionFactory::readChosenFile(const QString &path) const
{
    if (path.isEmpty())
        return KyGPXConfiguredTrackList();
    return createConfiguredTrackList(QUrl::fromLocalFile(path));
}
