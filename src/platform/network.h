#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Engine {

struct HttpRequest {
  std::string Url;
  std::string UserAgent{};
  float TimeoutSeconds = 30;
};

struct HttpResponse {
  int Status = 0;  // 0 when no answer came.
  std::string Body{};
  std::string Error{};  // Empty exactly when a 2xx answer arrived whole.

  bool Succeeded() const { return Error.empty(); }
};

// Work that goes on beside the frame loop. Poll it once a frame; dropping it cancels the work.
template <typename T>
class IPending {
 public:
  virtual ~IPending() = default;
  // Never blocks. Gives the result once; do not poll again after that.
  virtual std::optional<T> Poll() = 0;
};

template <typename T>
using Pending = std::unique_ptr<IPending<T>>;

class IHttp {
 public:
  virtual ~IHttp() = default;
  virtual Pending<HttpResponse> Get(const HttpRequest& request) = 0;
};

class IReachability {
 public:
  virtual ~IReachability() = default;

  // Whether the device is on any network at all.
  virtual bool HasNetwork() const = 0;
  // Asks the connectivity address for an echo. The result says whether one came; it may never arrive.
  virtual Pending<bool> Ping() = 0;
};

}  // namespace Engine
