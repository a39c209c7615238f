#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "hosts/common/descriptor.h"

namespace Brinehold {

// An HTTP server on 127.0.0.1 that serves one request at a time.
class LoopbackServer {
 public:
  struct Answer {
    int Status;
    std::string Body;
    std::string Headers{};   // Lines that end in CR LF.
    bool IsEndless = false;  // The body is sent again and again until the client hangs up.
  };

  // Gives the answer for a path. It is called on the server's own thread.
  using Site = std::function<std::optional<Answer>(const std::string& path)>;

  // Without an answer it hangs: it takes the request and waits until the client gives up.
  explicit LoopbackServer(std::optional<Answer> answer);
  explicit LoopbackServer(Site site);
  ~LoopbackServer();

  std::string Url(std::string_view path = "/api/interpreter") const;
  // The request line and the headers.
  std::string LastRequest() const;

 private:
  void Serve(const Descriptor& client);

  Site _site;
  Descriptor _listener;
  int _port = 0;
  mutable std::mutex _mutex;
  std::string _lastRequest;
  std::thread _thread;
};

}  // namespace Brinehold
