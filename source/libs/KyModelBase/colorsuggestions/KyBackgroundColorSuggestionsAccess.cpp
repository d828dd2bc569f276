#include "KyBackgroundColorSuggestionsAccess.h"

#include "KyBasisSettings.h"
#include "KyDorvaAccess.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThreadPool>
#include <QtConcurrent>

#include <exception>

KyBackgroundColorSuggestionsAccess::KyBackgroundColorSuggestionsAccess()
    : m_engine(KyDorvaAccess::instance()->backgroundColorSuggestions())
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &KyBackgroundColorSuggestionsAccess::onProcessingDone);
}

KyBackgroundColorSuggestionsAccess::~KyBackgroundColorSuggestionsAccess() = default;

void KyBackgroundColorSuggestionsAccess::updateSuggestions(const QList<QImage> &images)
{
    QMutexLocker locker(&m_mutex);
    if (images == m_lastImages)
        return;
    m_pendingImages = images;
    if (isIdle())
        updateSuggestionsInternal();
}

bool KyBackgroundColorSuggestionsAccess::setAllowedIds(const QList<KyDesignElementID> &ids)
{
    QMutexLocker locker(&m_mutex);
    if (ids == m_allowedIds)
        return false;
    m_allowedIds = ids;
    return true;
}

QSet<KyDesignElementID> KyBackgroundColorSuggestionsAccess::suggestedBackgroundColors() const
{
    QMutexLocker locker(&m_mutex);
    return m_suggestedIds;
}

bool KyBackgroundColorSuggestionsAccess::isSuggestedBackgroundColor(const KyDesignElementID &id) const
{
    QMutexLocker locker(&m_mutex);
    return m_suggestedIds.contains(id);
}

void KyBackgroundColorSuggestionsAccess::updateSuggestions(const QList<KyBackgroundColorSuggestion> &suggestions)
{
    QMutexLocker locker(&m_mutex);
    m_suggestedIds.clear();
    for (const KyBackgroundColorSuggestion &suggestion : suggestions)
        m_suggestedIds.insert(suggestion.id());
}

void KyBackgroundColorSuggestionsAccess::updateSuggestionsInternal()
{
    QMutexLocker locker(&m_mutex);
    if (!isIdle() || !hasNewImagesToProcess())
        return;
    m_lastImages = m_pendingImages;
    m_pendingImages.clear();
    std::vector<QImage> images = lastImages();
    std::vector<int> ids = allowedIds();
    if (images.empty() || ids.empty()) {
        // Forgotten, so that the same photos are analysed once there are ids.
        m_lastImages.clear();
        return;
    }
    // The task owns copies of its input and touches no field of this object.
    KyDorvaBackgroundColorSuggestions engine = m_engine;
    m_watcher.setFuture(QtConcurrent::run(
        QThreadPool::globalInstance(),
        [engine, images = std::move(images), ids = std::move(ids)]() -> QList<KyBackgroundColorSuggestion> {
            try {
                return transform(engine.extractPalette(images, constraints(), ids));
            } catch (const std::exception &error) {
                // An exception would otherwise surface in the GUI thread when
                // the result is taken.
                qWarning() << "background colour analysis failed:" << error.what();
                return {};
            }
        }));
    m_taskRunning = true;
}

void KyBackgroundColorSuggestionsAccess::onProcessingDone()
{
    const QList<KyBackgroundColorSuggestion> result = m_watcher.result();
    dumpSuggestions(result);
    bool overtaken = false;
    {
        QMutexLocker locker(&m_mutex);
        m_taskRunning = false;
        overtaken = hasNewImagesToProcess();
    }
    if (overtaken) {
        updateSuggestionsInternal();
        return;
    }
    updateSuggestions(result);
    Q_EMIT suggestionsChanged();
}

bool KyBackgroundColorSuggestionsAccess::hasNewImagesToProcess() const
{
    QMutexLocker locker(&m_mutex);
    return !m_pendingImages.isEmpty();
}

bool KyBackgroundColorSuggestionsAccess::isIdle() const
{
    QMutexLocker locker(&m_mutex);
    return !m_taskRunning;
}

std::vector<QImage> KyBackgroundColorSuggestionsAccess::lastImages() const
{
    QMutexLocker locker(&m_mutex);
    std::vector<QImage> images;
    for (const QImage &image : m_lastImages) {
        if (!image.isNull())
            images.push_back(image);
    }
    return images;
}

std::vector<int> KyBackgroundColorSuggestionsAccess::allowedIds() const
{
    QMutexLocker locker(&m_mutex);
    std::vector<int> ids;
    ids.reserve(size_t(m_allowedIds.size()));
    for (const KyDesignElementID &id : m_allowedIds)
        ids.push_back(id.id());
    return ids;
}

std::vector<KyDorvaPaletteConstraints> KyBackgroundColorSuggestionsAccess::constraints()
{
    return {KyDorvaPaletteConstraints::brightColors(7), KyDorvaPaletteConstraints::darkColors(3)};
}

QList<KyBackgroundColorSuggestion> KyBackgroundColorSuggestionsAccess::transform(
    const std::vector<KyDorvaDesignColor> &colors)
{
    QList<KyBackgroundColorSuggestion> suggestions;
    for (const KyDorvaDesignColor &color : colors)
        suggestions << KyBackgroundColorSuggestion(KyDesignElementID(color.getDesignElementId()), color.getColor());
    return suggestions;
}

void KyBackgroundColorSuggestionsAccess::dumpSuggestions(const QList<KyBackgroundColorSuggestion> &suggestions) const
{
    if (!KyBasisSettings::instance()->runsInMasterMode())
        return;
    if (suggestions.isEmpty()) {
        qDebug() << "ZRX-41412 no suggestions received";
        return;
    }
    int number = 0;
    for (const KyBackgroundColorSuggestion &suggestion : suggestions) {
        qDebug().nospace() << "ZRX-41412 " << ++number << "/" << suggestions.size() << ", ID " << suggestion.id()
                           << ", color " << suggestion.color();
    }
}
