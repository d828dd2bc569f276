#pragma once

#include "kyapm_export.h"
#include "KySingleton.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class KyProductAbstract;

// The article catalogue.
//
// Catalogue file format:
//
//   <catalogue>
//     <article id="1001" name="Fotobuch A4 Hardcover" productType="book_a4_hardcover"
//              orderable="true" expressable="false" orderTxtHead="FB_A4_HC">
//       <price key="shop">29.99 EUR</price>
//       <price key="shop_ch">34.90 CHF</price>
//       <bundle key="shop" minCount="10">27.99 EUR</bundle>
//     </article>
//   </catalogue>
//
// - "id" is required, a number above 0, and unique in the file; "name",
//   "productType" and "orderTxtHead" default to empty texts.
// - "orderable" and "expressable" are "true" or "false" (absent: false).
// - Each "price" gives the article's price in the price list named by "key"
//   (one per key), as a money text (see KyMoney.h) that carries its currency.
// - Each "bundle" gives the unit price from "minCount" pieces on (a number
//   above 1, one per key and count) in a price list that has a "price" for
//   the article, in the same currency.
// - Elements of other names are skipped, so newer files still load.
//
// Loading happens on the main thread (at start-up and after a catalogue
// update); the products handed out belong to the catalogue and stay valid
// until the next successful load.
class KYAPM_EXPORT KyAPMDataBase : public KySingleton<KyAPMDataBase>
{
    friend class KySingleton<KyAPMDataBase>;

public:
    // Replaces the catalogue with the file's. A missing or malformed file
    // leaves the current catalogue as it is, writes a Qt warning and returns
    // false.
    bool load(const QString &path);
    // The installed catalogue, the resource "apm/catalogue.xml".
    bool loadAllProducts();

    // Null when the catalogue has no article of that id.
    const KyProductAbstract *productAbstract(int articleId) const;

protected:
    KyAPMDataBase();
    ~KyAPMDataBase();

private:
    std::vector<std::unique_ptr<KyProductAbstract>> m_products;
    QHash<int, const KyProductAbstract *> m_byArticleId;
};
