#include "launcher/program_main.h"

// The program reads no command line: everything it needs is in its own folder.
int main(int, char**) {
  ProgramMain();
  return 0;
}
