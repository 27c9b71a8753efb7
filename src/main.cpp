// The executable: the host runs the program on the emulated PC.
#include "host/run_host.h"
#include "shell/program.h"

int main(int argc, char** argv) { return host::runHost(argc, argv, programMain); }
