#pragma once

#include <unistd.h>

#include <utility>

// An open file descriptor, closed when the object goes; Release hands it over to an explicit
// close, whose result counts.
class TFileDescriptor {
 public:
  TFileDescriptor() = default;
  explicit TFileDescriptor(int Descriptor) : Fd(Descriptor) {}
  ~TFileDescriptor() {
    if (Fd >= 0) close(Fd);
  }
  TFileDescriptor(TFileDescriptor&& Other) noexcept : Fd(Other.Release()) {}
  TFileDescriptor& operator=(TFileDescriptor&& Other) noexcept {
    if (this != &Other) {
      if (Fd >= 0) close(Fd);
      Fd = Other.Release();
    }
    return *this;
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;

  bool Valid() const { return Fd >= 0; }
  int Get() const { return Fd; }
  int Release() { return std::exchange(Fd, -1); }

 private:
  int Fd = -1;
};
