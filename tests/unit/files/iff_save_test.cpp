#include <gtest/gtest.h>

#include <filesystem>

#include "files/image_file_save.h"
#include "raster/raster.h"
#include "unit/dos_test_support.h"
#include "unit/files/iff_test_support.h"

namespace {
using namespace iff_test;

struct SaveCase {
  const char* name;
  int width;
  IffResult result;
};

// A save that fails on the way (here: rows too wide for the plane-row buffers) leaves no
// file behind; one that works leaves the picture.
TEST(IffSave, FailedSaveDeletesThePartFile) {
  const SaveCase cases[] = {{"fits", 640, iff::Ok}, {"rows too wide", 6000, iff::ClientError}};
  for (const SaveCase& c : cases) {
    IffMachine m(k16);
    Raster raster;
    ASSERT_EQ(rasterAlloc(raster, 4, c.width, 2), 0);
    ImageFileInfo info;
    info.raster = &raster;
    info.width = int16_t(c.width);
    EXPECT_EQ(saveImageFile("C:\\SAVED.LBM", info, nullptr, false), c.result) << c.name;
    EXPECT_EQ(std::filesystem::exists(m.dir() / "saved.lbm"), c.result == iff::Ok) << c.name;
    rasterFree(&raster);
  }
}

// The file is written under the scratch name beside it and takes the name only when whole:
// a failed save leaves the old file as it was, a good one replaces it, in the root and in
// a directory, and neither leaves the scratch file behind.
TEST(IffSave, TheOldFileIsReplacedOnlyByAWholeNewOne) {
  const SaveCase cases[] = {{"fits", 640, iff::Ok}, {"rows too wide", 6000, iff::ClientError}};
  for (const char* dir : {"", "sub"}) {
    for (const SaveCase& c : cases) {
      IffMachine m(k16);
      const std::filesystem::path where = m.dir() / dir;
      std::filesystem::create_directories(where);
      dos_test::writeHost(where / "saved.lbm", "old");
      Raster raster;
      ASSERT_EQ(rasterAlloc(raster, 4, c.width, 2), 0);
      ImageFileInfo info;
      info.raster = &raster;
      info.width = int16_t(c.width);
      const std::string name = std::string("C:\\") + (*dir ? std::string(dir) + "\\" : "") + "SAVED.LBM";
      EXPECT_EQ(saveImageFile(name.c_str(), info, nullptr, false), c.result) << c.name << " in '" << dir << "'";
      const std::string now = dos_test::readHost(where / "saved.lbm");
      EXPECT_EQ(now == "old", c.result != iff::Ok) << c.name << " in '" << dir << "'";
      EXPECT_EQ(now.substr(0, 4), c.result == iff::Ok ? "FORM" : "old") << c.name;
      EXPECT_FALSE(std::filesystem::exists(where / "zu_save.$$$")) << c.name << " in '" << dir << "'";
      rasterFree(&raster);
    }
  }
}

TEST(IffSave, UncreatableFileIsNoFile) {
  IffMachine m(k16);
  Raster raster;
  ASSERT_EQ(rasterAlloc(raster, 4, 16, 2), 0);
  ImageFileInfo info;
  info.raster = &raster;
  info.width = 16;
  EXPECT_EQ(saveImageFile("C:\\NO\\SUCH\\DIR.LBM", info, nullptr, false), iff::NoFile);
  rasterFree(&raster);
}
}  // namespace
