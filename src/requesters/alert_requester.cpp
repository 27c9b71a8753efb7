// The one alert requester: three centred lines, then button 2 on the left and button 1,
// the default, on the right. The forms relink its list: without a first line, line 1 is
// left out; the information form leaves out button 2 and the two breaks, so that "OK"
// stands alone under the lines. The list is whole again after every use.
#include "requesters/alert_requester.h"

#include <cstring>

#include "platform/alerts.h"
#include "requesters/requester.h"
#include "requesters/save_changes.h"

namespace {

constexpr uint8_t kDefinition[] = {
    GK_LABEL | GA_CENTRE, GK_LABEL | GA_CENTRE, GK_LABEL | GA_CENTRE, GK_NEW_ROW,
    GK_BUTTON | GA_LEFT,  0,                    GK_NEW_COLUMN,        GK_BUTTON | GA_RIGHT,
    1,                    kDefinitionEnd,
};
const char* const kTexts[] = {"", "", "", kButtonCancel, kButtonOk};

struct AlertParts {
  Gadget* button1;
  Gadget* columnBreak;
  Gadget* button2;
  Gadget* rowBreak;
  Gadget* line3;
  Gadget* line2;
  Gadget* line1;
};

Requester alertRequester;
AlertParts parts;
bool yesNoKeys;

void link(bool question, bool firstLine) {
  AlertParts& p = parts;
  alertRequester.gadgets = p.button1;
  p.button1->next = question ? p.columnBreak : p.line3;
  p.columnBreak->next = p.button2;
  p.button2->next = p.rowBreak;
  p.rowBreak->next = p.line3;
  p.line3->next = p.line2;
  p.line2->next = firstLine ? p.line1 : nullptr;
  p.line1->next = nullptr;
}

void build() {
  requesterBuild(alertRequester, kDefinition, kTexts, nullptr);
  Gadget* g = alertRequester.gadgets;
  for (Gadget** part : {&parts.button1, &parts.columnBreak, &parts.button2, &parts.rowBreak,
                        &parts.line3, &parts.line2, &parts.line1}) {
    *part = g;
    g = g->next;
  }
}

const char* orEmpty(const char* text) { return text ? text : ""; }

void setLines(const char* line1, const char* line2, const char* line3) {
  parts.line1->label.text = orEmpty(line1);
  parts.line2->label.text = orEmpty(line2);
  parts.line3->label.text = orEmpty(line3);
}

// y and n answer the yEp / Na pair.
int yesNoFilter(uint16_t key) {
  if (!yesNoKeys) return 0;
  const int answer = key == 'y' ? kDefaultButton : key == 'n' ? kCancelButton : 0;
  if (answer) requesterFlash(answer);
  return answer;
}

// Shows the relinked requester until one of its buttons answers; 0 when it cannot open.
int run(bool question, bool firstLine) {
  link(question, firstLine);
  int answer = 0;
  if (requesterOpen(alertRequester)) {
    do {
      answer = requesterWait(nullptr, question ? yesNoFilter : nullptr);
    } while (answer != kDefaultButton && (!question || answer != kCancelButton));
    requesterClose();
  }
  link(true, true);
  return answer;
}

void showAlert(const char* line2, const char* line3) {
  setLines(nullptr, line2, line3);
  run(false, false);
}

void showAlert3(const char* line1, const char* line2, const char* line3) {
  setLines(line1, line2, line3);
  run(false, true);
}

bool showAsk(const char* line2, const char* line3, const char* button1, const char* button2) {
  setLines(nullptr, line2, line3);
  parts.button1->button.text = button1;
  parts.button2->button.text = button2;
  yesNoKeys = std::strcmp(orEmpty(button1), kButtonYep) == 0 &&
              std::strcmp(orEmpty(button2), kButtonNa) == 0;
  const int answer = run(true, false);
  yesNoKeys = false;
  parts.button1->button.text = kButtonOk;
  parts.button2->button.text = kButtonCancel;
  return answer == kDefaultButton;
}

}  // namespace

void alertRequesterInstall() {
  if (!alertRequester.gadgets) build();
  saveChangesBuild();
  alertFormsInstall(AlertForms{showAlert, showAlert3, showAsk, saveChangesAsk});
}

void alertRequesterRemove() {
  alertFormsReset();
  if (alertRequester.gadgets) link(true, true);
  requesterFreeGadgets(alertRequester);
  parts = AlertParts{};
  saveChangesFree();
}
