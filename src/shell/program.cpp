#include "shell/program.h"

int programMain(int argc, char** argv) {
  (void)argc;
  (void)argv;
  return 0;
}
