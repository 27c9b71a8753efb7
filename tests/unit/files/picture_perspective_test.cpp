// The perspective settings travel with pictures: a loaded MVPS chunk is made effective (the
// angles of a matrix that follows the brush, the plane at its last origin), and a saved
// picture holds the settings in force.
#include <gtest/gtest.h>

#include <string>

#include "brush/perspective.h"
#include "files/load_save.h"
#include "page/page_document.h"
#include "unit/files/load_save_support.h"

namespace {
using namespace iff_test;
using load_save_test::LoadSaveRig;

void putBe32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (24 - 8 * i));
}

struct Reset {
  Reset() { perspective = PerspectiveSettings{}; }
  ~Reset() {
    perspective = PerspectiveSettings{};
    perspView = PerspectiveView{};
  }
};

TEST(PicturePerspective, ALoadedRecordIsMadeEffective) {
  LoadSaveRig rig(k2);
  Reset reset;
  Bytes mvps(110, 0);
  mvps[1] = 3;  // rotations follow the brush
  putBe32(mvps, 14, 360u << 16);
  putBe32(mvps, 70, 5u << 16);  // lastOrigin z
  // The matrix of a quarter turn about x: rows (1, 0, 0), (0, 0, -1), (0, 1, 0).
  putBe32(mvps, 74, 0x10000);
  putBe32(mvps, 74 + 4 * 5, uint32_t(-0x10000));
  putBe32(mvps, 74 + 4 * 7, 0x10000);
  rig.m.put("P.LBM", form("ILBM", bmhd({16, 1, 1}) + chunk("MVPS", mvps) + chunk("BODY", {0, 0})));
  ASSERT_TRUE(loadNamedPicture("P.LBM"));
  EXPECT_EQ(perspective.rotationMode, 3);
  EXPECT_EQ(fixedToDeg(perspective.angleX), 90);
  EXPECT_EQ(perspective.angleY, 0);
  EXPECT_EQ(perspective.angleZ, 0);
  EXPECT_EQ(perspView.planeOrigin[2], 5 << 16);
}

TEST(PicturePerspective, ASavedPictureHoldsTheSettingsInForce) {
  LoadSaveRig rig(k2);
  Reset reset;
  perspective.angleStep = 7;
  perspective.centreX = 0x1234;
  copyName(picture.pictureName, sizeof picture.pictureName, "CAT.LBM");
  ASSERT_TRUE(savePictureNow());
  const std::string file = rig.text("CAT.LBM");
  const size_t at = file.find("MVPS");
  ASSERT_NE(at, std::string::npos);
  const std::string body = file.substr(at + 8, 110);
  EXPECT_EQ(uint8_t(body[18]), 0x12);
  EXPECT_EQ(uint8_t(body[19]), 0x34);
  EXPECT_EQ(uint8_t(body[25]), 7);
}

}  // namespace
