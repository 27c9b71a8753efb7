// The alert requester and the save-changes requester behind the alert forms of
// platform/alerts.h: installing builds both and makes every alert and question of the
// program show as a requester.
#pragma once

// Builds the requesters (once) and installs the forms.
void alertRequesterInstall();
// Back to the printing forms; the requesters are freed.
void alertRequesterRemove();

// What the save-changes requester needs from the rooms above: saving the picture,
// answering whether it worked. Null: nothing can be saved yet, and SAVe answers false, so
// that the program stays and nothing is lost.
struct SaveChangesHooks {
  bool (*savePicture)() = nullptr;
};
extern SaveChangesHooks saveChangesHooks;
