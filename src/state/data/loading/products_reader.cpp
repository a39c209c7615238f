/*
 * Fills the catalogue's shop products from one data tree: two single offers, then the gem packs in
 * file order, with the fields shared by all three read by one helper.
 */
#include "state/data/loading/readers.h"

namespace Brinehold::Readers {
namespace {

IAPProductModel ReadProduct(const DataNode& node, UniqueIds& ids) {
  const std::optional<DataNode> description = node.Find("description");
  return {.ProductId = ids.Read(node["id"]),
          .ProductName = node["name"].Text(),
          .ProductDescription = description ? description->Text() : "",
          .Icon = node["icon"].Picture(),
          .SuggestedPriceCents = node["price_cents"].Int(1)};
}

}  // namespace

void ReadProducts(const DataNode& root, Catalogue& catalogue) {
  // One id set covers the single offers and the gem packs, so an id is checked against products of
  // both sorts.
  UniqueIds ids;
  IAPProductPreset& products = catalogue.Products;
  products.RemoveAdsProduct = ReadProduct(root["remove_ads"], ids);
  products.StarterPackProduct = ReadProduct(root["starter_pack"], ids);
  for (const DataNode& pack : root["gem_packs"].Elements()) {
    products.PremiumCurrencyProducts.push_back({ReadProduct(pack, ids), pack["gems"].Int(1)});
  }
}

}  // namespace Brinehold::Readers
