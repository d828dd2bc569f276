#pragma once

// How an article gets cheaper. Catalogue keywords: "quantity",
// "fotoBasePackage".
enum KyDiscountModel {
    KyDiscountModelNone = 0,
    // Unit prices fall from the bundle counts on.
    KyDiscountModelQuantity = 1,
    // A number of photos comes with a base price.
    KyDiscountModelFotoBasePackage = 2,
};
