/*
 * Connects the load and save code to the requesters through hooks, and keeps the older-layout
 * choice the same in imageFileOptions and prefs. fileCommandsStart copies the preference into the
 * option; olderLayoutChosen sets both and marks the preferences dirty, so runMainLoop writes them
 * when its event loop ends.
 */
#include "shell/file_commands.h"

#include "files/image_file.h"
#include "files/load_save.h"
#include "input/commands_codes.h"
#include "input/main_screen.h"
#include "requesters/alert_requester.h"
#include "requesters/dialogs/file_requester.h"
#include "shell/preferences.h"
#include "shell/run_state.h"

namespace {

bool backupWanted() { return prefs.backupPicture != 0; }

void olderLayoutChosen(bool older) {
  imageFileOptions.olderLayout = older;
  prefs.oldFileFormat = older ? 1 : 0;
  runState.preferencesDirty = true;
}

}  // namespace

void fileCommandsStart() {
  LoadSaveHooks& h = loadSaveHooks;
  h.openRequester = openFileRequester;
  h.saveRequester = saveFileRequester;
  h.backupWanted = backupWanted;
  h.screenRedraw = mainScreenRedraw;
  fileRequesterHooks.olderLayoutChosen = olderLayoutChosen;
  saveChangesHooks.savePicture = savePictureNow;
  imageFileOptions.olderLayout = prefs.oldFileFormat != 0;
}

void commandDeleteFile(uint16_t code) {
  switch (code) {
    case CMD_DELETE_PICTURE_FILE: return deleteFileRequester(kindExtension(FILE_PICTURE));
    case CMD_DELETE_BRUSH_FILE: return deleteFileRequester(kindExtension(FILE_BRUSH));
    case CMD_DELETE_STENCIL_FILE: return deleteFileRequester(kindExtension(FILE_STENCIL));
    case CMD_DELETE_PCX_FILE: return deleteFileRequester("PCX");
    // CMD_DELETE_PCC_FILE arrives here, as would any unlisted code, so a further Delete item needs
    // a case of its own.
    default: return deleteFileRequester("PCC");
  }
}
