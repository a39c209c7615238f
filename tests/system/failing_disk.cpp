#include "system/failing_disk.h"

// The C library's own declarations are avoided: some come with checked versions defined inline.
#include <linux/fcntl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstdarg>
#include <cstddef>

extern "C" long syscall(long number, ...) noexcept;

namespace {

// Each thread has its own, so that only the test's calls are counted.
thread_local int callsUntilFailure = 0;

template <class... Args>
long CallOrFail(long number, Args... args) {
  if (callsUntilFailure > 0 && --callsUntilFailure == 0) {
    errno = ENOSPC;
    return -1;
  }
  return syscall(number, args...);
}

}  // namespace

Brinehold::FailingDisk::FailingDisk(int failingCall) { callsUntilFailure = failingCall; }
Brinehold::FailingDisk::~FailingDisk() { callsUntilFailure = 0; }
bool Brinehold::FailingDisk::HasFailed() const { return callsUntilFailure == 0; }

extern "C" {

int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const unsigned mode = (flags & O_CREAT) != 0 ? va_arg(rest, unsigned) : 0;
  va_end(rest);
  return static_cast<int>(CallOrFail(SYS_openat, AT_FDCWD, path, flags, mode));
}

// Never more than a piece at a time, so that a failure or a kill can come in the middle of a file.
long write(int file, const void* bytes, size_t count) {
  constexpr size_t Piece = 4096;
  return CallOrFail(SYS_write, file, bytes, count < Piece ? count : Piece);
}

int fsync(int file) { return static_cast<int>(CallOrFail(SYS_fsync, file)); }

int mkdir(const char* path, unsigned mode) noexcept {
  return static_cast<int>(CallOrFail(SYS_mkdirat, AT_FDCWD, path, mode));
}

int rename(const char* from, const char* to) noexcept {
  return static_cast<int>(CallOrFail(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}
}
