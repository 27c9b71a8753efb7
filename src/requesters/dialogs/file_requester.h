// The file requesters: open, save and delete, over the current directory of the current
// drive. The load and save commands reach the first two through their hooks.
#pragma once

#include "files/load_save.h"

// What the save requester tells the rooms above: the older 256-colour layout was chosen
// or given up (a preference).
struct FileRequesterHooks {
  void (*olderLayoutChosen)(bool older) = nullptr;
};
extern FileRequesterHooks fileRequesterHooks;

// True with the chosen name in request.name; the current directory is the file's.
bool openFileRequester(FileRequest& request);
bool saveFileRequester(FileRequest& request);
// "dELETe dISk fILe" over the files "*." + pattern ("lbm", "PCX", "PCC").
void deleteFileRequester(const char* pattern);
