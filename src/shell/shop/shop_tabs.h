#pragma once

#include <vector>

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class GemPackShopView;
class RemoveAdsShopView;

// A page of the shop.
class IShopTab {
 public:
  virtual ~IShopTab() = default;
  // Shows it with its offers up to date, or hides it.
  virtual void RefreshTab(bool isActive) = 0;
};

class PacksShopTab final : public Engine::Component, public IShopTab {
 public:
  void Build(Kit& ui);
  void RefreshTab(bool isActive) override;

 private:
  std::vector<Ref<GemPackShopView>> _gemPackShopViews;
};

class SpecialOffersShopTab final : public Engine::Component, public IShopTab {
 public:
  void Build(Kit& ui);
  void RefreshTab(bool isActive) override;

 private:
  void RefreshOffers();

  Ref<RemoveAdsShopView> _removeAdsShopView;
  Ref<Engine::Object> _soldOutNotice;
};

}  // namespace Brinehold
