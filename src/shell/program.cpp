#include "shell/program.h"

#include "page/page_file.h"
#include "page/spare_page.h"
#include "shell/main_loop.h"
#include "shell/run_state.h"
#include "shell/shutdown.h"
#include "shell/startup.h"

namespace {

// A run can end while the program is in the middle of it (the PC switched off under a
// script's end or a closed window): the temporary files still go with it.
struct TemporaryFiles {
  TemporaryFiles() = default;
  TemporaryFiles(const TemporaryFiles&) = delete;
  TemporaryFiles& operator=(const TemporaryFiles&) = delete;
  ~TemporaryFiles() {
    pageFileDelete();
    spareFree();
  }
};

}  // namespace

int programMain(int argc, char** argv) {
  const TemporaryFiles temporaryFiles;
  startupOnce(argc, argv);
  for (bool restart = false;; restart = true) {
    startupForFormat(restart);
    runMainLoop();
    shutDown();
    if (!runState.restartRequest) return 0;
    mergeFreeMemory();
  }
}
