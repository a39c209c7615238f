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
    : _answer(std::move(answer)), _listener(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(_listener.Get(), generic, size) != 0 || listen(_listener.Get(), 1) != 0 ||
      getsockname(_listener.Get(), generic, &size) != 0) {
    throw std::runtime_error("Cannot listen on the loopback address");
  }
  _port = ntohs(address.sin_port);
  _thread = std::thread([this] {
    while (const Descriptor client{accept(_listener.Get(), nullptr, nullptr)}) Serve(client);
  });
}

LoopbackServer::~LoopbackServer() {
  shutdown(_listener.Get(), SHUT_RDWR);
  _thread.join();
}

std::string LoopbackServer::Url() const { return fmt::format("http://127.0.0.1:{}/api/interpreter", _port); }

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
    const std::lock_guard lock(_mutex);
    _lastRequest = request;
  }
  if (!_answer) {
    Receive(client);
    return;
  }
  const std::string response =
      fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", _answer->Status,
                  _answer->Body.size(), _answer->Body);
  send(client.Get(), response.data(), response.size(), MSG_NOSIGNAL);
}

}  // namespace Brinehold
