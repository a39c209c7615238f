/*
 * Accepts connections on a background thread and serves one request on each. The constructor has
 * the socket listening and the port known before the thread starts, so Url works at once. Serve
 * keeps the last request for the callers under the mutex.
 */
#include "system/loopback_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <stdexcept>

namespace Brinehold {
namespace {

// Empty once the client has hung up.
std::string Receive(const Descriptor& client) {
  char block[4096];
  const ssize_t count = recv(client.Get(), block, sizeof block, 0);
  return count > 0 ? std::string(block, static_cast<size_t>(count)) : "";
}

}  // namespace

LoopbackServer::LoopbackServer(std::optional<Answer> answer)
    : LoopbackServer(Site{[answer](const std::string&) { return answer; }}) {}

LoopbackServer::LoopbackServer(Site site)
    : _site(std::move(site)), _listener(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(_listener.Get(), generic, size) != 0 || listen(_listener.Get(), SOMAXCONN) != 0 ||
      getsockname(_listener.Get(), generic, &size) != 0) {
    throw std::runtime_error("Cannot listen on the loopback address");
  }
  _port = ntohs(address.sin_port);
  _thread = std::thread([this] {
    while (const Descriptor client{accept(_listener.Get(), nullptr, nullptr)}) Serve(client);
  });
}

LoopbackServer::~LoopbackServer() {
  // Wakes the thread from accept, which then fails and ends the loop. The join still waits for a
  // request in progress, so a client that was left hanging must hang up first.
  shutdown(_listener.Get(), SHUT_RDWR);
  _thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

std::string LoopbackServer::LastRequest() const {
  const std::lock_guard lock(_mutex);
  return _lastRequest;
}

void LoopbackServer::Serve(const Descriptor& client) {
  std::string request;
  while (!request.ends_with("\r\n\r\n")) {
    const std::string more = Receive(client);
    if (more.empty()) return;
    request += more;
  }
  {
    // The lock ends with this block, so LastRequest can be called while an answer hangs or goes on
    // without end.
    const std::lock_guard lock(_mutex);
    _lastRequest = request;
  }
  // For "GET /a HTTP/1.1" the path starts at 4 and the next space is at 6, which gives "/a".
  const size_t pathStart = request.find(' ') + 1;
  const auto answer = _site(request.substr(pathStart, request.find(' ', pathStart) - pathStart));
  if (!answer) {
    Receive(client);
    return;
  }
  const auto sends = [&](const std::string& bytes) {
    return send(client.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  };
  const std::string length =
      answer->IsEndless ? "" : fmt::format("Content-Length: {}\r\n", answer->Body.size());
  if (!sends(fmt::format("HTTP/1.1 {} Status\r\n{}{}Connection: close\r\n\r\n", answer->Status, length,
                         answer->Headers)))
    return;
  // An empty body must stop here: sending no bytes counts as success, and the loop would spin.
  while (sends(answer->Body) && answer->IsEndless && !answer->Body.empty()) {
  }
}

}  // namespace Brinehold
