// The load and save commands on a machine with a C: drive and a screen-sized page: the
// alerts and questions they raise are recorded ("line|line", questions with "?" in front),
// questions answer from a list (true when it runs out), and the file requester is a
// stand-in that answers the name the test gives.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "display/palette.h"
#include "display/palette_commands.h"
#include "files/load_save.h"
#include "page/page_document.h"
#include "platform/alerts.h"
#include "unit/files/iff_test_support.h"

namespace load_save_test {

struct Told {
  std::vector<std::string> lines;
  std::deque<bool> answers;
  std::string requested;  // the name the requester answers; empty: cancelled
  std::string requestTitle;
  std::string requestName;  // what the save requester was given
};
inline Told told;

inline bool answer() {
  if (told.answers.empty()) return true;
  const bool a = told.answers.front();
  told.answers.pop_front();
  return a;
}

inline bool request(FileRequest& r) {
  told.requestTitle = r.title;
  told.requestName = r.name;
  if (told.requested.empty()) return false;
  copyName(r.name, sizeof r.name, told.requested.c_str());
  return true;
}

class LoadSaveRig {
 public:
  // driveKb: the room C: has for new files (0: the host's).
  explicit LoadSaveRig(iff_test::Layout layout, int width = 320, int height = 200, unsigned driveKb = 0)
      : m(layout, 560, driveKb) {
    told = Told{};
    paletteState = PaletteState{};
    pageDocumentReset();
    paletteAttach(picture.palette);
    pageSetScreen(width, height, false);
    EXPECT_EQ(pageSetSize(width, height, pixelLayout.planeCount, false), PAGE_OK);
    loadSaveReset();
    loadSaveHooks = LoadSaveHooks{request, request, nullptr, nullptr};
    AlertForms forms;
    forms.alert = [](const char* a, const char* b) { told.lines.push_back(std::string(a) + "|" + b); };
    forms.alert3 = [](const char* a, const char* b, const char* c) {
      told.lines.push_back(std::string(a) + "|" + b + "|" + c);
    };
    forms.ask = [](const char* a, const char* b, const char*, const char*) {
      told.lines.push_back("?" + std::string(a) + "|" + b);
      return answer();
    };
    forms.askSaveChanges = [](const char* verb) {
      told.lines.push_back(std::string("?save|") + verb);
      return answer();
    };
    alertFormsInstall(forms);
  }
  ~LoadSaveRig() {
    alertFormsReset();
    loadSaveHooks = LoadSaveHooks{};
    pageRelease();
    paletteState = PaletteState{};
  }
  LoadSaveRig(const LoadSaveRig&) = delete;
  LoadSaveRig& operator=(const LoadSaveRig&) = delete;

  bool exists(const std::string& name) const { return std::filesystem::exists(m.dir() / iff_test::IffMachine::hostName(name)); }
  std::string text(const std::string& name) const {
    const iff_test::Bytes b = m.get(name);
    return std::string(b.begin(), b.end());
  }
  void putText(const std::string& name, const std::string& text) const {
    m.put(name, iff_test::Bytes(text.begin(), text.end()));
  }

  iff_test::IffMachine m;
};

}  // namespace load_save_test
