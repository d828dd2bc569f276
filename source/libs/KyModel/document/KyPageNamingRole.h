#pragma once

// Who asks for a page name: a single page or spread, or the overview of the
// spreads, where a spread of a card's front and back is named after the card.
enum KyPageNamingRoleEnum : int {
    KyPageNamingRoleSingle = 0,
    KyPageNamingRoleOverview = 1,
};
