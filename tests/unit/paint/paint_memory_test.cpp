// DOS memory under the painting engine: the brush state released and made new, and the
// page filled and cleared after an earlier run of the engine, with the memory chain whole.
#include "display/system_font.h"
#include "paint/brush_select.h"
#include "paint/ghost.h"
#include "platform/dos.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

struct PaintMemory : ::testing::TestWithParam<Layout> {};

TEST_P(PaintMemory, BrushResetReleasesEverythingAndNamesItsOwnBrush) {
  PaintRig rig(GetParam());
  const uint32_t before = dosFreeMemory();
  selectBrush(0x1004);
  moveGhost(20, 20);
  ASSERT_TRUE(brushes.builtin.flags & BF_GHOST_SHOWN);
  ASSERT_TRUE(rasterHasMemory(brushes.builtin.underImage));
  brushes.requested = 0x2003;
  brushesReset();
  EXPECT_EQ(brushes.current, &brushes.builtin);
  EXPECT_EQ(brushes.builtin.flags, 0);
  EXPECT_FALSE(rasterHasMemory(brushes.builtin.image));
  EXPECT_FALSE(rasterHasMemory(brushes.builtin.underImage));
  EXPECT_EQ(brushes.built, kCustomBrush);
  EXPECT_EQ(brushes.requested, kDefaultBrush);
  EXPECT_EQ(dosFreeMemory(), before);
  selectBrush(0x1003);
  EXPECT_EQ(&currentBrush(), &brushes.builtin);
  EXPECT_TRUE(rasterHasMemory(currentBrush().image));
}

// The engine's next start must not take a ghost from a brush record that is gone: hiding
// it would copy and free whatever that memory held, in a machine where those segments now
// belong to the page.
TEST_P(PaintMemory, FillingThePageAfterAnEarlierRunKeepsTheChainWhole) {
  {
    PaintToolRig first(GetParam());
    first.mouse(MOUSE_DOWN, BUTTON_LEFT, 10, 10);
    first.mouse(MOUSE_MOVE, BUTTON_LEFT, 30, 20);
    first.mouse(MOUSE_UP, BUTTON_LEFT, 30, 20);
    first.mouse(MOUSE_MOVE, BUTTON_NONE, 40, 25);
    ASSERT_TRUE(currentBrush().flags & BF_GHOST_SHOWN);
  }
  EXPECT_EQ(brushes.current, &brushes.builtin) << "the brush state names a brush of its own";
  EXPECT_EQ(currentBrush().flags, 0);
  EXPECT_FALSE(rasterHasMemory(currentBrush().underImage));

  PaintToolRig second(GetParam());
  machine::Dos& dos = second.rig.m->dos();
  rasterFill(picture.page, 1);
  EXPECT_EQ(dos.firstBrokenMcb(), 0) << "after rasterFill";
  picture.backgroundColour = 0;
  clearPicture();
  commit(true);
  EXPECT_EQ(dos.firstBrokenMcb(), 0) << "after the clear and its commit";
  EXPECT_EQ(second.rig.onPage(63, 39), 0);
  EXPECT_GT(dosLargestFreeParagraphs(), 0);
  loadSystemFont(false, nullptr);
  releaseSystemFont();
  EXPECT_EQ(dos.firstBrokenMcb(), 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaintMemory, ::testing::ValuesIn(kLayouts), layoutName);

}  // namespace
}  // namespace painttest
