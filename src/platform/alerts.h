// Alerts and questions, raised from every room. The forms are installed by the requesters
// at start-up; until then (and in programs that have no requesters) a stand-in prints the
// lines through DOS and answers the default button. The per-message operations live with
// their forms, so that callers never handle message strings.
#pragma once

struct AlertForms {
  // Information form without a first line; waits for "OK".
  void (*alert)(const char* line2, const char* line3) = nullptr;
  // Information form with three lines.
  void (*alert3)(const char* line1, const char* line2, const char* line3) = nullptr;
  // Question form: true for button 1 (default), false for button 2.
  bool (*ask)(const char* line2, const char* line3, const char* button1,
              const char* button2) = nullptr;
  // The save-changes requester: true when the changes were saved or discarded.
  bool (*askSaveChanges)(const char* verb) = nullptr;
};

// Installs the forms; nullptr entries keep the stand-in.
void alertFormsInstall(const AlertForms& forms);
// Back to the printing stand-in (shut-down, tests).
void alertFormsReset();

void alert(const char* line2, const char* line3);
void alert3(const char* line1, const char* line2, const char* line3);
// alert3 with the two memory lines above `line3`.
void alertMemory(const char* line3);
bool ask(const char* line2, const char* line3, const char* button1, const char* button2);
bool askSaveChanges(const char* verb);

// The two button pairs of the question form.
inline constexpr char kButtonOk[] = "OK";
inline constexpr char kButtonCancel[] = "cANCEl";
inline constexpr char kButtonYep[] = "yEp";
inline constexpr char kButtonNa[] = "Na";

inline constexpr char kMemoryLine1[] = "rEFEr To mANUAl: mANAGINg mEMORy.";
inline constexpr char kMemoryLine2[] = "nOt eNOUGh bASe mEMORy";
