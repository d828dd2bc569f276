#pragma once

#include "KyGPXTrack.h"
#include "kygeolocation_export.h"

#include <QFileInfo>
#include <QList>

// The tracks of a GPX file: every "trk" directly below the root that holds
// points, in file order. Waypoints, routes, metadata and extensions are not
// read. A track without a name is called after the file and its place among
// the file's tracks ("alps 3").
class KYGEOLOCATION_EXPORT KyGPXTrackFile
{
public:
    KyGPXTrackFile();
    // A file that is missing or does not parse gives no tracks.
    explicit KyGPXTrackFile(const QFileInfo &file);
    KyGPXTrackFile(const KyGPXTrackFile &other);
    KyGPXTrackFile &operator=(const KyGPXTrackFile &other);
    virtual ~KyGPXTrackFile();

    QList<KyGPXTrack> tracks() const { return m_tracks; }
    bool isValid() const { return !m_tracks.isEmpty(); }

private:
    QList<KyGPXTrack> m_tracks;
};
