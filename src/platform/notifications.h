#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/network.h"

namespace Engine {

struct NotificationChannel {
  std::string Id, Name, Description;
};

struct LocalNotification {
  std::string Title, Text;
  std::string SmallIcon{}, LargeIcon{};
  UtcTime FireTime{};
  std::optional<std::chrono::seconds> RepeatInterval{};
  bool AutoCancel = false;
  bool ShowInForeground = false;
};

class INotifications {
 public:
  virtual ~INotifications() = default;

  // Creates the channel and asks for the permission to post. The result says whether posting is allowed.
  virtual Pending<bool> Initialize(const NotificationChannel& channel) = 0;
  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace Engine
