#pragma once

#include "KySingleton.h"
#include "KyTrackSelectionFactoryAbstract.h"
#include "kygeolocation_export.h"

#include <QList>
#include <QString>
#include <QUrl>

// The route-file readers of the program: GPX first, then KML and KMZ. A
// file goes to the first reader that supports it.
class KYGEOLOCATION_EXPORT KyTrackSelectionFactory : public KyTrackSelectionFactoryAbstract,
                                                     public KySingleton<KyTrackSelectionFactory>
{
    friend class KySingleton<KyTrackSelectionFactory>;

public:
    ~KyTrackSelectionFactory() override;

    bool supportsFile(const QUrl &url) const override;
    // "*.gpx", "*.kml", "*.kmz".
    QStringList supportedFileFormats() const override;
    // Writes a usage line naming the chosen reader, also when it then reads
    // nothing. Empty, without a line, when no reader supports the file.
    KyGPXConfiguredTrackList createConfiguredTrackList(const QUrl &url) const override;
    // Each file in turn; files that give nothing are skipped.
    virtual KyGPXConfiguredTrackList createConfiguredTrackList(const QList<QUrl> &urls) const;

    // Shows a modal file dialog (GUI thread only) and reads the chosen file.
    KyGPXConfiguredTrackList askUserReadFile() const;

    static QString tr(const char *sourceText, const char *disambiguation = nullptr, int n = -1);

protected:
    KyTrackSelectionFactory();

    // What the dialog answered: a path, or an empty text when cancelled.
    KyGPXConfiguredTrackList readChosenFile(const QString &path) const;

private:
    // Owned.
    QList<KyTrackSelectionFactoryAbstract *> m_factories;
};
