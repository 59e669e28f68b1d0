#pragma once

#include <sys/types.h>

#include <string>

// A private X server (Xvfb, 1024 by 768 at 24 bits) on a free display, up and accepting
// connections once constructed, and killed when the object goes.
class XServer {
 public:
  // Throws std::runtime_error when the server does not come up.
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // The display's name, such as ":3".
  const std::string& Display() const { return Name; }

 private:
  pid_t Pid = -1;
  std::string Name;
};
