#pragma once

#include "KyDorvaDesignColor.h"
#include "KyDorvaPaletteConstraints.h"
#include "libdorva_export.h"

#include <QColor>
#include <QImage>

#include <memory>
#include <vector>

// Picks, among plain-colour backgrounds, those whose colours suit a set of
// photos.
//
// A handle: copies share one engine, so the colours made known through one
// copy are seen by all. The engine is safe to use from several threads.
class LIBDORVA_EXPORT KyDorvaBackgroundColorSuggestions
{
public:
    KyDorvaBackgroundColorSuggestions();

    // Makes the colour of a design element known; only known elements can be
    // picked. A later call for the same element replaces its colour.
    void registerDesignColor(int designElementId, const QColor &color) const;

    // Clusters the photos' colours with k-means, once per constraint, moves
    // each cluster centre into the constraint's bounds and binds it to the
    // nearest known design colour among the given elements that lies within
    // the bounds itself. Every element is picked at most once; the clusters
    // of a constraint are visited from the largest down. The same input
    // always gives the same palette. Runs in the calling thread.
    std::vector<KyDorvaDesignColor> extractPalette(std::vector<QImage> images,
                                                   std::vector<KyDorvaPaletteConstraints> constraints,
                                                   std::vector<int> designElementIds) const;

private:
    class Engine;
    std::shared_ptr<Engine> m_engine;
};
