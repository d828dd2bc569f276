#pragma once

// How one area lies on another.
enum KyAreaIntersect {
    KyAreaIntersectNone = 0,
    KyAreaIntersectOverlapping = 1,
    KyAreaIntersectCenterInside = 2,
    KyAreaIntersectCompletelyInside = 4,
    // Against a whole page: reaches it only across the seam within the
    // bleed, or lies on no page of the spread at all.
    KyAreaIntersectBleed = 8,
    // Against a whole page: the centre lies elsewhere, yet no other page of
    // the spread is covered more.
    KyAreaIntersectMostly = 16,
    // Every real overlap, as where an area must lie on a page.
    KyAreaIntersectOnPage = KyAreaIntersectOverlapping | KyAreaIntersectCenterInside | KyAreaIntersectCompletelyInside
        | KyAreaIntersectMostly,
};
