/*
 * Sends every alert and question through one table of function pointers. The table starts out with
 * forms that print to DOS, so messages work before anything is installed. alertFormsInstall
 * replaces the forms one by one and alertFormsReset brings the printing ones back.
 */
#include "platform/alerts.h"

#include <cstdio>

#include "platform/dos.h"

namespace {

void printLines(const char* line1, const char* line2, const char* line3) {
  char text[256] = {};
  int used = 0;
  for (const char* line : {line1, line2, line3}) {
    if (!line || !*line) continue;
    // snprintf returns the length it wanted, so used may pass the buffer size. The check below
    // then stops the loop before the remaining size could wrap round; the cut text is still
    // terminated.
    used += std::snprintf(text + used, sizeof text - size_t(used), "%s\n", line);
    if (used >= int(sizeof text)) break;
  }
  if (used > 0) dosPrint(text);
}

void printAlert(const char* line2, const char* line3) { printLines(nullptr, line2, line3); }
void printAlert3(const char* l1, const char* l2, const char* l3) { printLines(l1, l2, l3); }
bool printAsk(const char* line2, const char* line3, const char*, const char*) {
  printLines(nullptr, line2, line3);
  // Answers as if the first button was chosen, without waiting for input.
  return true;
}
// Without a requester nothing can be saved, so the question keeps the program running.
bool printAskSaveChanges(const char* verb) {
  printLines(nullptr, "sAVe cHANGEs?", verb);
  return false;
}

constexpr AlertForms kStandIn{printAlert, printAlert3, printAsk, printAskSaveChanges};
AlertForms forms = kStandIn;

}  // namespace

void alertFormsInstall(const AlertForms& installed) {
  // A null entry falls back to printing, not to the form installed before.
  forms.alert = installed.alert ? installed.alert : kStandIn.alert;
  forms.alert3 = installed.alert3 ? installed.alert3 : kStandIn.alert3;
  forms.ask = installed.ask ? installed.ask : kStandIn.ask;
  forms.askSaveChanges =
      installed.askSaveChanges ? installed.askSaveChanges : kStandIn.askSaveChanges;
}

void alertFormsReset() { forms = kStandIn; }

void alert(const char* line2, const char* line3) { forms.alert(line2, line3); }
void alert3(const char* line1, const char* line2, const char* line3) {
  forms.alert3(line1, line2, line3);
}
void alertMemory(const char* line3) { forms.alert3(kMemoryLine1, kMemoryLine2, line3); }
bool ask(const char* line2, const char* line3, const char* button1, const char* button2) {
  return forms.ask(line2, line3, button1, button2);
}
bool askSaveChanges(const char* verb) { return forms.askSaveChanges(verb); }
