#pragma once

namespace Brinehold {

// While one of these lives, one of the process's calls of open, write, fsync, mkdir and rename fails
// as on a full disk. It works by standing in for those functions of the C library.
class FailingDisk {
 public:
  // Counts from 1.
  explicit FailingDisk(int failingCall);
  ~FailingDisk();
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

  bool HasFailed() const;
};

}  // namespace Brinehold
