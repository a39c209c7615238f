#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "hosts/common/descriptor.h"

namespace Brinehold {

// An HTTP server on 127.0.0.1 that gives every request the same answer.
class LoopbackServer {
 public:
  struct Answer {
    int Status;
    std::string Body;
  };

  // Without an answer it hangs: it takes the request and waits until the client gives up.
  explicit LoopbackServer(std::optional<Answer> answer);
  ~LoopbackServer();

  std::string Url() const;
  // The request line and the headers.
  std::string LastRequest() const;

 private:
  void Serve(const Descriptor& client);

  std::optional<Answer> _answer;
  Descriptor _listener;
  int _port = 0;
  mutable std::mutex _mutex;
  std::string _lastRequest;
  std::thread _thread;
};

}  // namespace Brinehold
