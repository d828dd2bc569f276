#pragma once

// Where an order is delivered to. Catalogue keywords: "home", "shop".
enum KyDeliveryType {
    KyDeliveryTypeNone = 0,
    KyDeliveryTypeHome = 1,
    // Collected in a shop.
    KyDeliveryTypeShop = 2,
};
