/*
 * Chooses the online services anew at each call, taking the device's own when it has some and
 * HouseServices from the world otherwise, and spawns the managers for cloud, adverts and
 * purchases.
 */
#include "shell/online/online_services.h"

#include "engine/scene/world.h"
#include "platform/device.h"
#include "shell/online/ads_manager.h"
#include "shell/online/cloud_services_init.h"
#include "shell/online/house/house_services.h"
#include "shell/shop/iap_manager.h"

namespace Brinehold {

Engine::IOnlineServices& Online() {
  Engine::IOnlineServices* hosts = Engine::CurrentDevice().Online;
  return hosts ? *hosts : Engine::World::Get<HouseServices>();
}

void CreateOnlineServices() {
  Engine::Spawn<CloudServicesInit>();
  Engine::Spawn<AdsManager>();
  Engine::Spawn<IAPManager>();
}

}  // namespace Brinehold
