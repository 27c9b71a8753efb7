// Saving as the save commands do: under a scratch name that takes the file's name only
// when the file is complete, the backup rule, the failures by their messages, and the
// numbered sequence.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include <string>
#include <vector>

#include "files/load_save.h"
#include "input/commands_codes.h"
#include "page/page_document.h"
#include "page/spare_page.h"
#include "platform/alerts.h"
#include "platform/dos_directories.h"
#include "raster/raster_draw.h"
#include "unit/files/load_save_support.h"

namespace {
using namespace iff_test;
using load_save_test::LoadSaveRig;
using load_save_test::told;
using Lines = std::vector<std::string>;

bool backupOn() { return true; }

const Bytes kPicture = form("ILBM", bmhd({16, 2, 1}) + chunk("BODY", {0xF0, 0x0F, 0x0F, 0xF0}));

bool isIff(const LoadSaveRig& rig, const std::string& name) { return rig.text(name).rfind("FORM", 0) == 0; }

struct BackupCase {
  const char* name;
  bool backup;
  const char* saved;       // the name saved under
  const char* backupName;  // "": none
};

TEST(SavePicture, BackupRuleAndNoScratchLeft) {
  const BackupCase cases[] = {
      {"backup on", true, "CAT.LBM", "old_bkup.lbm"},
      {"backup on, PCX", true, "DOG.PCX", "old_bkup.pcx"},
      {"backup off", false, "CAT.LBM", ""},
  };
  for (const BackupCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoadSaveRig rig(k2);
    rig.putText(c.saved, "old picture");
    rig.putText("old_bkup.lbm", "older backup");
    rig.putText("old_bkup.pcx", "older backup");
    if (c.backup) loadSaveHooks.backupWanted = backupOn;
    copyName(picture.pictureName, sizeof picture.pictureName, c.saved);
    markChanged();
    ASSERT_TRUE(savePictureNow());
    EXPECT_TRUE(isIff(rig, c.saved));
    EXPECT_FALSE(picture.changed);
    if (*c.backupName) {
      EXPECT_EQ(rig.text(c.backupName), "old picture");
    }
    EXPECT_FALSE(rig.exists("zu_save.$$$"));
    EXPECT_TRUE(told.lines.empty());
  }
}

// A write that fails (a drive with 2 KB left) leaves the old file and no scratch file; with
// the backup on, the old picture is the backup.
TEST(SavePicture, AFailedWriteLeavesTheOldFile) {
  for (const bool backup : {false, true}) {
    SCOPED_TRACE(backup ? "backup on" : "backup off");
    LoadSaveRig rig(k16, 320, 200, 2);
    rig.putText("CAT.LBM", "old picture");
    std::strcpy(picture.pictureName, "CAT.LBM");
    if (backup) loadSaveHooks.backupWanted = backupOn;
    EXPECT_FALSE(savePictureNow());
    EXPECT_EQ(rig.text(backup ? "old_bkup.lbm" : "CAT.LBM"), "old picture");
    EXPECT_FALSE(rig.exists("zu_save.$$$"));
    EXPECT_EQ(told.lines, (Lines{"cAN't sAVe fILe:|I/O eRROr."}));
  }
}

// A read-only directory: the scratch file cannot be made; nothing changes there.
TEST(SavePicture, AReadOnlyDirectoryIsWriteProtected) {
  LoadSaveRig rig(k2);
  rig.putText("CAT.LBM", "old picture");
  std::strcpy(picture.pictureName, "CAT.LBM");
  loadSaveHooks.backupWanted = backupOn;
  ASSERT_EQ(chmod(rig.m.dir().c_str(), 0555), 0);
  EXPECT_FALSE(savePictureNow());
  chmod(rig.m.dir().c_str(), 0755);
  EXPECT_EQ(rig.text("CAT.LBM"), "old picture");
  EXPECT_FALSE(rig.exists("old_bkup.lbm"));
  EXPECT_EQ(told.lines, (Lines{"cAN't sAVe fILe:|dISk iS wRITE-PROTECTEd."}));
}

// Over a read-only file the complete file is refused the name: the old file stays.
TEST(SavePicture, AReadOnlyFileKeepsItsContents) {
  LoadSaveRig rig(k2);
  rig.putText("CAT.LBM", "old picture");
  ASSERT_EQ(chmod((rig.m.dir() / "cat.lbm").c_str(), 0444), 0);
  std::strcpy(picture.pictureName, "CAT.LBM");
  EXPECT_FALSE(savePictureNow());
  EXPECT_EQ(rig.text("CAT.LBM"), "old picture");
  EXPECT_FALSE(rig.exists("zu_save.$$$"));
  EXPECT_EQ(told.lines, (Lines{"cAN't sAVe fILe:|I/O eRROr."}));
}

// Save asks about a named picture; a never-saved one goes to the requester, which also
// chooses the format.
TEST(SavePicture, SaveAsksSaveAsRequests) {
  LoadSaveRig rig(k16);
  told.requested = "new.lbm";
  commandSavePicture(0);
  EXPECT_EQ(told.requestTitle, "sAVe pICTURe");
  EXPECT_EQ(told.requestName, kDefaultPictureName);
  EXPECT_TRUE(told.lines.empty());
  EXPECT_STREQ(picture.pictureName, "new.lbm");
  EXPECT_TRUE(isIff(rig, "new.lbm"));
  told.answers = {false};
  commandSavePicture(0);
  EXPECT_EQ(told.lines, (Lines{"?Save latest changes|oF pICTURe \"new.lbm\"?"}));
  told.requested = "new.pcx";
  fileTypes.picture = FILE_TYPE_PCX;
  commandSavePictureAs(0);
  EXPECT_EQ(told.requestName, "new.lbm");
  EXPECT_EQ(rig.m.get("new.pcx").at(0), 10) << "the PCX writer";
  told.requested = "";
  commandSavePictureAs(0);
  EXPECT_STREQ(picture.pictureName, "new.pcx") << "a cancelled requester saves nothing";
}

struct FrameCase {
  const char* name;
  uint16_t key;
  std::vector<const char*> files;  // besides the picture itself
  bool changed;
  std::vector<bool> answers;
  const char* nameAfter;
  Lines lines;
  bool loaded;  // the page holds the file's pixels
};

TEST(SavePicture, NumberedSequenceSteps) {
  const FrameCase cases[] = {
      {"pic07.lbm", CMD_KEY_NEXT_FRAME, {"pic08.lbm"}, false, {}, "pic08.lbm", {}, true},
      {"pic08.lbm", CMD_KEY_PREVIOUS_FRAME, {"pic07.lbm"}, false, {}, "pic07.lbm", {}, true},
      {"pic99.lbm", CMD_KEY_NEXT_FRAME, {"pic100.lbm"}, false, {}, "pic99.lbm", {}, false},
      {"pic01.lbm", CMD_KEY_PREVIOUS_FRAME, {"pic00.lbm"}, false, {}, "pic01.lbm", {}, false},
      {"pic1.lbm", CMD_KEY_NEXT_FRAME, {"pic2.lbm"}, false, {}, "pic1.lbm", {}, false},
      {"p07.lb", CMD_KEY_NEXT_FRAME, {"p08.lb"}, false, {}, "p07.lb", {}, false},
      {"pic07.lbm", CMD_KEY_NEXT_FRAME, {}, false, {false}, "pic07.lbm",
       {"?Add additional frames|to the sequence?"}, false},
      {"pic07.lbm", CMD_KEY_NEXT_FRAME, {}, false, {true}, "pic08.lbm",
       {"?Add additional frames|to the sequence?"}, false},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.key == CMD_KEY_NEXT_FRAME ? " o" : " i"));
    LoadSaveRig rig(k2);
    for (const char* f : c.files) rig.m.put(f, kPicture);
    copyName(picture.pictureName, sizeof picture.pictureName, c.name);
    told.answers.assign(c.answers.begin(), c.answers.end());
    commandFrameStep(c.key);
    EXPECT_STREQ(picture.pictureName, c.nameAfter);
    EXPECT_EQ(told.lines, c.lines);
    EXPECT_EQ(getPixel(picture.page, 0, 0), c.loaded ? 1 : 0);
  }
}

// A changed frame is saved before the step; the question is asked once a run and the new
// frame is a changed picture, saved at the next step.
TEST(SavePicture, ChangedFramesAreSavedFirstAndTheQuestionComesOnce) {
  LoadSaveRig rig(k2);
  std::strcpy(picture.pictureName, "pic07.lbm");
  markChanged();
  commandFrameStep(CMD_KEY_NEXT_FRAME);
  EXPECT_TRUE(isIff(rig, "pic07.lbm"));
  EXPECT_STREQ(picture.pictureName, "pic08.lbm");
  EXPECT_TRUE(picture.changed);
  commandFrameStep(CMD_KEY_NEXT_FRAME);
  EXPECT_TRUE(isIff(rig, "pic08.lbm"));
  EXPECT_STREQ(picture.pictureName, "pic09.lbm");
  EXPECT_EQ(told.lines, (Lines{"?Add additional frames|to the sequence?"}));
  commandFrameStep(CMD_KEY_PREVIOUS_FRAME);
  EXPECT_STREQ(picture.pictureName, "pic08.lbm") << "the existing frame is loaded";
  EXPECT_FALSE(picture.changed);
  commandFrameStep(CMD_KEY_NEXT_FRAME);
  EXPECT_STREQ(picture.pictureName, "pic09.lbm") << "saved by the step before";
  EXPECT_EQ(told.lines.size(), 1u);
  commandFrameStep(CMD_KEY_NEXT_FRAME);
  EXPECT_EQ(told.lines.size(), 2u) << "loading a frame asks again next time";
}

// A requester that answers a name in the subdirectory "sub", as the real one leaves the
// current directory at the file it answers.
bool inSub(FileRequest& r) {
  if (dosChangeDirectory("sub") != 0) return false;
  return load_save_test::request(r);
}

// The picture's directory is where it was last saved; a load that fails leaves it there.
TEST(SavePicture, RevertFindsTheFileWhereItWasSaved) {
  LoadSaveRig rig(k2);
  std::filesystem::create_directories(rig.m.dir() / "sub" / "sub");
  loadSaveHooks.saveRequester = inSub;
  loadSaveHooks.openRequester = inSub;
  told.requested = "kept.lbm";
  rasterFill(picture.page, 1);
  commandSavePictureAs(0);
  EXPECT_TRUE(rig.exists("sub/kept.lbm"));
  char place[kDosPathText];
  ASSERT_TRUE(currentDrivePath(place));
  EXPECT_STREQ(place, "\\SUB") << "the save left the program in sub";
  told.requested = "missing.lbm";
  commandLoadPicture(0);
  ASSERT_TRUE(currentDrivePath(place));
  EXPECT_STREQ(place, "\\SUB") << "the failed load went back from sub\\sub";
  rasterFill(picture.page, 0);
  markChanged();
  commandRevert(0);
  EXPECT_EQ(getPixel(picture.page, 0, 0), 1);
  EXPECT_EQ(told.lines, (Lines{"cAN't lOAd fILe:|I/O eRROr.",
                               "?Revert to last saved version|oF pICTURe \"kept.lbm\"?"}));
}

TEST(SavePicture, NewAndRevert) {
  LoadSaveRig rig(k16);
  commandRevert(0);
  rig.m.put("r.lbm", form("ILBM", bmhd({16, 2, 4}) + chunk("BODY", Bytes(16, 0xFF))));
  ASSERT_TRUE(loadNamedPicture("r.lbm"));
  commandRevert(0);
  rasterFill(picture.page, 3);
  markChanged();
  told.answers = {false, true};
  commandRevert(0);
  EXPECT_EQ(getPixel(picture.page, 0, 0), 3) << "cANCEl";
  commandRevert(0);
  EXPECT_EQ(getPixel(picture.page, 0, 0), 15);
  EXPECT_EQ(told.lines, (Lines{"rEVERt hAs nO eFFeCt, sINCe|this Picture has never been Saved.",
                               "rEVERt hAs nO eFFeCt, sINCe|no changes have been made to picture|\"r.lbm\" since the last Save.",
                               "?Revert to last saved version|oF pICTURe \"r.lbm\"?",
                               "?Revert to last saved version|oF pICTURe \"r.lbm\"?"}));
  told.lines.clear();
  markChanged();
  told.answers = {false, true};
  commandNewPicture(0);
  EXPECT_STREQ(picture.pictureName, "r.lbm") << "cANCEl";
  commandNewPicture(0);
  EXPECT_EQ(told.lines, (Lines{"?save|cREATINg nEw pICTURe?", "?save|cREATINg nEw pICTURe?"}));
  EXPECT_STREQ(picture.pictureName, kDefaultPictureName);
  EXPECT_EQ(picture.backgroundColour, 15);
  EXPECT_EQ(getPixel(picture.page, 8, 1), 15);
  EXPECT_FALSE(picture.changed);
}

// New asks about a changed spare page too, with the spare shown while it asks; whatever the
// answer, the page comes back, and cANCEl leaves it as it was.
struct SpareCase {
  const char* name;
  bool pageChanged;
  bool spareChanged;
  std::vector<bool> answers;
  Lines asked;  // the picture shown at each question
  bool cleared;
};

TEST(SavePicture, NewAsksAboutAChangedSpareToo) {
  const SpareCase cases[] = {
      {"unchanged spare", false, false, {}, {}, true},
      {"changed spare, go on", false, true, {true}, {"spare.lbm"}, true},
      {"changed spare, cANCEl", false, true, {false}, {"spare.lbm"}, false},
      {"both changed", true, true, {true, true}, {"page.lbm", "spare.lbm"}, true},
      {"both changed, page cANCEl", true, true, {false}, {"page.lbm"}, false},
  };
  for (const SpareCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoadSaveRig rig(k16);
    ASSERT_EQ(spareEnsure(), 0);
    std::strcpy(sparePage.spareName, "spare.lbm");
    sparePage.spareChanged = c.spareChanged;
    std::strcpy(picture.pictureName, "page.lbm");
    rasterFill(picture.page, 3);
    if (c.pageChanged) markChanged();
    told.answers.assign(c.answers.begin(), c.answers.end());
    AlertForms forms;
    forms.askSaveChanges = [](const char*) {
      told.lines.push_back(picture.pictureName);
      return load_save_test::answer();
    };
    alertFormsInstall(forms);
    commandNewPicture(0);
    EXPECT_EQ(told.lines, c.asked);
    EXPECT_STREQ(picture.pictureName, c.cleared ? kDefaultPictureName : "page.lbm");
    EXPECT_EQ(getPixel(picture.page, 0, 0), c.cleared ? 15 : 3);
    EXPECT_STREQ(sparePage.spareName, "spare.lbm") << "the spare is the spare again";
    EXPECT_EQ(bool(sparePage.spareChanged), c.spareChanged) << "going on keeps the spare's changes";
    spareFree();
  }
}

}  // namespace
