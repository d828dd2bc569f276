#pragma once

#include <QtGlobal>

// What the editor lets the user exchange on a page. Any rule with one of the
// first two bits accepts changes at all.
enum KyAcceptChangeRule : qint32 {
    KyAcceptChangeNothing = 0,
    // Into the photo areas of the drop.
    KyAcceptChangeIntoAreas = 1,
    // Also as the image background of the page.
    KyAcceptChangeAsBackground = 2,
    KyAcceptChangeContent = KyAcceptChangeIntoAreas | KyAcceptChangeAsBackground,
    KyAcceptChangeLayoutTemplates = 4,
    KyAcceptChangeEverything = KyAcceptChangeContent | KyAcceptChangeLayoutTemplates,
};
