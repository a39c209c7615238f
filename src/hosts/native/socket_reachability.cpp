/*
 * Tells whether this machine has a network link and whether one fixed IPv4 address answers. The
 * constructor parses the address once. Each Ping starts an Echo, which sends an ICMP request and
 * opens a TCP connection without blocking, and whose Poll then looks at both.
 */
#include "hosts/native/socket_reachability.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/ip_icmp.h>
#include <poll.h>

#include <cerrno>
#include <cstring>

#include "hosts/common/descriptor.h"
#include "hosts/common/host_error.h"
#include "hosts/native/endpoint.h"

namespace Brinehold {
namespace {

constexpr std::string_view HttpsPort = "443";
constexpr int SocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

// One check under way. Poll gives true at the first answer, nothing while an attempt is still
// open, and false when none is. An echo that was sent stays open until its reply comes, so any
// time limit is up to the caller.
class Echo : public Engine::IPending<bool> {
 public:
  explicit Echo(const sockaddr_in& address) {
    const auto* peer = reinterpret_cast<const sockaddr*>(&address);
    icmphdr request{};
    request.type = ICMP_ECHO;  // The kernel fills in the rest, and hands over only the replies to it.
    _awaitsReply = _icmp && sendto(_icmp.Get(), &request, sizeof request, 0, peer, sizeof address) > 0;
    // A non-blocking connect usually fails with EINPROGRESS, which means that it is under way.
    _awaitsConnection = _tcp && (connect(_tcp.Get(), peer, sizeof address) == 0 || errno == EINPROGRESS);
  }

  std::optional<bool> Poll() override {
    if ((_awaitsReply && ReplyCame()) || (_awaitsConnection && ConnectionOpened())) return true;
    return _awaitsReply || _awaitsConnection ? std::nullopt : std::optional{false};
  }

 private:
  bool ReplyCame() {
    icmphdr reply{};
    // With nothing to read yet, recv returns -1, which counts as no reply so far.
    return recv(_icmp.Get(), &reply, sizeof reply, 0) > 0 && reply.type == ICMP_ECHOREPLY;
  }

  bool ConnectionOpened() {
    pollfd state{.fd = _tcp.Get(), .events = POLLOUT};
    if (poll(&state, 1, 0) <= 0) return false;
    // The outcome is known now, good or bad, so later polls must not wait for it.
    _awaitsConnection = false;
    return (state.revents & (POLLERR | POLLHUP)) == 0;
  }

  Descriptor _icmp{socket(AF_INET, SOCK_DGRAM | SocketFlags, IPPROTO_ICMP)};
  Descriptor _tcp{socket(AF_INET, SOCK_STREAM | SocketFlags, 0)};
  bool _awaitsReply = false;
  bool _awaitsConnection = false;
};

// A link may have a null ifa_addr, so that is tested before the family.
bool LeadsOutside(const ifaddrs& link) {
  const bool hasAddress =
      link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

SocketReachability::SocketReachability(std::string_view address) {
  const auto endpoint = Endpoint::Parse(address, HttpsPort);
  // Numeric only: getaddrinfo then looks up no names, and the constructor never waits for DNS.
  const addrinfo numeric{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_family = AF_INET};
  addrinfo* found = nullptr;
  if (getaddrinfo(endpoint.Host.c_str(), endpoint.Port.c_str(), &numeric, &found) != 0) {
    throw HostError(fmt::format("The connectivity address \"{}\" is not an IPv4 address", address));
  }
  // With AF_INET asked for, the result is a sockaddr_in. It is copied because the list is freed
  // next.
  std::memcpy(&_address, found->ai_addr, sizeof _address);
  freeaddrinfo(found);
}

bool SocketReachability::HasNetwork() const {
  // Someone who runs the servers on this machine needs no other network.
  if (ntohl(_address.sin_addr.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET) return true;

  ifaddrs* links = nullptr;
  if (getifaddrs(&links) != 0) return true;  // Unknown: the echo will tell.
  bool found = false;
  for (const ifaddrs* link = links; link && !found; link = link->ifa_next) found = LeadsOutside(*link);
  freeifaddrs(links);
  return found;
}

Engine::Pending<bool> SocketReachability::Ping() { return std::make_unique<Echo>(_address); }

}  // namespace Brinehold
