#pragma once

#include "KyGPXConfiguredTrack.h"
#include "KyGPXTrackConfiguration.h"
#include "KyGPXTrackSelectionComparisonResult.h"
#include "kygeolocation_export.h"

#include <QDir>
#include <QDomElement>
#include <QList>
#include <QString>

// The configured tracks of one map area, in drawing order.
class KYGEOLOCATION_EXPORT KyGPXConfiguredTrackList : public QList<KyGPXConfiguredTrack>
{
public:
    KyGPXConfiguredTrackList();
    KyGPXConfiguredTrackList(const QList<KyGPXConfiguredTrack> &tracks);
    explicit KyGPXConfiguredTrackList(const KyGPXConfiguredTrack &track);
    // Every child element named tagName, in document order.
    KyGPXConfiguredTrackList(const QDomElement &element, const QString &tagName, const QDir &dir);
    KyGPXConfiguredTrackList(const KyGPXConfiguredTrackList &other);
    KyGPXConfiguredTrackList(KyGPXConfiguredTrackList &&other) noexcept;
    KyGPXConfiguredTrackList &operator=(const KyGPXConfiguredTrackList &other);
    KyGPXConfiguredTrackList &operator=(KyGPXConfiguredTrackList &&other) noexcept;
    virtual ~KyGPXConfiguredTrackList();

    bool isValid() const { return !isEmpty(); }
    bool checkRange(int index) const { return index >= 0 && index < size(); }

    // The user's default look for an index outside the list.
    KyGPXTrackConfiguration configuration(int index) const;
    // True when the track's configuration differed before the merge; an
    // unknown track shape counts as "auto".
    bool setConfiguration(int index, const KyGPXTrackConfiguration &configuration);
    // Indexes come from drag and drop, possibly from another program: both
    // must lie inside the list, else nothing moves and the result is false.
    bool moveTrack(int from, int to);

    // Track by track up to the shorter length; a difference in count is not
    // recorded here.
    KyGPXTrackSelectionComparisonResult compare(const KyGPXConfiguredTrackList &other) const;
    bool wouldChangeHaloToVisibleAgainst(const KyGPXConfiguredTrackList &other) const;

    void toXml(QDomElement &element, const QString &tagName, const QDir &dir) const;

    // Asks the user for a route file and reads it; empty when cancelled.
    static KyGPXConfiguredTrackList fromFile();
};
