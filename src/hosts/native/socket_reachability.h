#pragma once

#include <netinet/in.h>

#include <string_view>

#include "platform/network.h"

namespace Brinehold {

// Checks the connection with an ICMP echo. Many systems deny those to ordinary users and some networks drop
// them, so a TCP connection to the same address is tried alongside, and either counts as the answer.
class SocketReachability : public Engine::IReachability {
 public:
  // `address` is "1.2.3.4" or "1.2.3.4:PORT". Throws HostError for anything else.
  explicit SocketReachability(std::string_view address);

  bool HasNetwork() const override;
  Engine::Pending<bool> Ping() override;

 private:
  sockaddr_in _address{};
};

}  // namespace Brinehold
