#pragma once

#include <functional>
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
  // How long the server asked to be left alone, when it said so.
  std::optional<double> RetryAfterSeconds{};
  // The answer was larger than the device takes, and was dropped.
  bool IsTooLarge = false;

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

// Work whose result is whatever `poll` says, when it says anything.
template <typename T>
Pending<T> PendingFrom(std::function<std::optional<T>()> poll) {
  struct Polled : IPending<T> {
    std::optional<T> Poll() override { return Source(); }
    std::function<std::optional<T>()> Source;
  };
  auto work = std::make_unique<Polled>();
  work->Source = std::move(poll);
  return work;
}

template <typename T>
Pending<T> Finished(T result) {
  return PendingFrom<T>([result = std::move(result)] { return result; });
}

class IHttp {
 public:
  virtual ~IHttp() = default;
  virtual Pending<HttpResponse> Get(const HttpRequest& request) = 0;
  // Whether the device keeps answers for as long as their servers allow, as a browser does, so that the
  // game need not keep them itself.
  virtual bool KeepsAnswers() const { return false; }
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
