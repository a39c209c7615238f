#pragma once

#include "platform/online_services.h"

namespace Brinehold {

// The host's services, or the game's own if the host brings none.
Engine::IOnlineServices& Online();

// Makes the lasting managers of the cloud, the adverts and the purchases. They need the lasting services
// and the PopupManager.
void CreateOnlineServices();

}  // namespace Brinehold
