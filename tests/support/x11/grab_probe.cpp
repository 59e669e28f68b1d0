// Stands in for a door's program that the user must be able to reach: tries to
// take the X server's keyboard and pointer itself, which fails while another
// client (the game) holds them, and writes what it got into the file named by
// its argument.
#include <X11/Xlib.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  Display* Server = XOpenDisplay(nullptr);
  if (!Server) return 3;
  const Window Root = DefaultRootWindow(Server);
  const bool Keyboard =
      XGrabKeyboard(Server, Root, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
  const bool Pointer = XGrabPointer(Server, Root, False, ButtonPressMask, GrabModeAsync,
                                    GrabModeAsync, None, None, CurrentTime) == GrabSuccess;
  XUngrabPointer(Server, CurrentTime);
  XUngrabKeyboard(Server, CurrentTime);
  XCloseDisplay(Server);
  std::FILE* Out = std::fopen(argv[1], "w");
  if (!Out) return 4;
  std::fprintf(Out, "keyboard %s, pointer %s\n", Keyboard ? "free" : "held",
               Pointer ? "free" : "held");
  return std::fclose(Out) == 0 ? 0 : 4;
}
