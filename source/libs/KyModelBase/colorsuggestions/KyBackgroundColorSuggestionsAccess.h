#pragma once

#include "KyBackgroundColorSuggestion.h"
#include "KyDesignElementID.h"
#include "KyDorvaBackgroundColorSuggestions.h"
#include "KySingleton.h"
#include "kymodelbase_export.h"

#include <QFutureWatcher>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QSet>

#include <vector>

// Suggests which plain-colour backgrounds suit the current photos.
//
// The host feeds it the photos and the candidate backgrounds; the analysis
// runs on Qt's global pool, one task at a time. Photos that arrive while a
// task runs wait, newer ones replacing older ones, and the running task's
// result is dropped in their favour: only the latest photos are ever shown.
// suggestionsChanged is emitted in the thread that created the object.
class KYMODELBASE_EXPORT KyBackgroundColorSuggestionsAccess : public QObject,
                                                              public KySingleton<KyBackgroundColorSuggestionsAccess>
{
    Q_OBJECT
    friend class KySingleton<KyBackgroundColorSuggestionsAccess>;

public:
    ~KyBackgroundColorSuggestionsAccess() override;

    // Returns at once. The same photos as last time start nothing.
    void updateSuggestions(const QList<QImage> &images);
    // False, and nothing changes, for the same ids in the same order. Starts
    // no analysis: the photos have to be passed again for that.
    bool setAllowedIds(const QList<KyDesignElementID> &ids);
    QSet<KyDesignElementID> suggestedBackgroundColors() const;
    bool isSuggestedBackgroundColor(const KyDesignElementID &id) const;

Q_SIGNALS:
    void suggestionsChanged();

protected:
    KyBackgroundColorSuggestionsAccess();

    void updateSuggestions(const QList<KyBackgroundColorSuggestion> &suggestions);
    void updateSuggestionsInternal();
    void onProcessingDone();
    bool hasNewImagesToProcess() const;
    // A task counts as running until its end has been handled here, not only
    // until it returns: a new task started in between would make the old
    // notice take (and wait for) the new task's result.
    bool isIdle() const;
    std::vector<QImage> lastImages() const;
    std::vector<int> allowedIds() const;
    static std::vector<KyDorvaPaletteConstraints> constraints();
    static QList<KyBackgroundColorSuggestion> transform(const std::vector<KyDorvaDesignColor> &colors);
    void dumpSuggestions(const QList<KyBackgroundColorSuggestion> &suggestions) const;

private:
    KyDorvaBackgroundColorSuggestions m_engine;
    QSet<KyDesignElementID> m_suggestedIds;
    QList<QImage> m_lastImages;
    QList<QImage> m_pendingImages;
    QList<KyDesignElementID> m_allowedIds;
    // Recursive: the public calls reach the protected ones with it held.
    mutable QRecursiveMutex m_mutex;
    QFutureWatcher<QList<KyBackgroundColorSuggestion>> m_watcher;
    bool m_taskRunning = false;
};
