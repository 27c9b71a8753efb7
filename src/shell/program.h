// The program's entry point: what the DOS executable's main would be. argv[0] is the
// program name, the rest is the DOS command line, split into words.
#pragma once

int programMain(int argc, char** argv);
