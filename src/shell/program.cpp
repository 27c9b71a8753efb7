#include "shell/program.h"

#include "shell/main_loop.h"
#include "shell/run_state.h"
#include "shell/shutdown.h"
#include "shell/startup.h"

int programMain(int argc, char** argv) {
  startupOnce(argc, argv);
  for (bool restart = false;; restart = true) {
    startupForFormat(restart);
    runMainLoop();
    shutDown();
    if (!runState.restartRequest) return 0;
    mergeFreeMemory();
  }
}
