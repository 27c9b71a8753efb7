// The fill-type requester's table between gadget numbers and fill kinds, both ways.
#include <gtest/gtest.h>

#include "paint/fill_type.h"
#include "requesters/dialogs/fill_type_requester.h"

namespace {

// 255 is the answer for a number that chooses no kind: 6 and 24 lie just outside the range 7 to
// 23, and 10, 14, 17 and 19 are gaps inside it.
TEST(RequesterFillType, GadgetsChooseTheirKinds) {
  const struct {
    int gadget, kind;
  } kCases[] = {{23, FILL_SOLID},    {22, FILL_PERSPECTIVE}, {21, FILL_BRUSH_WRAP}, {20, FILL_LEVEL},
                {13, FILL_STRAIGHT}, {12, FILL_SHAPED},      {11, FILL_RIDGES},     {9, FILL_CIRCULAR},
                {8, FILL_CONTOURS},  {7, FILL_HIGHLIGHT},    {19, 255},             {17, 255},
                {14, 255},           {10, 255},              {6, 255},              {24, 255}};
  for (const auto& c : kCases) EXPECT_EQ(fillTypeGadgetKind(c.gadget), c.kind) << c.gadget;
}

TEST(RequesterFillType, KindsMarkTheirGadgets) {
  // The way back is not an exact inverse: pattern and solid both mark 23, while 23 chooses solid.
  EXPECT_EQ(fillTypeKindGadget(FILL_PATTERN), 23);  // a pattern from the toolbox
  EXPECT_EQ(fillTypeKindGadget(FILL_SOLID), 23);
  EXPECT_EQ(fillTypeKindGadget(FILL_RIDGES), 11);
  EXPECT_EQ(fillTypeKindGadget(FILL_HIGHLIGHT), 7);
  // 0 means that the kind has no gadget to mark.
  EXPECT_EQ(fillTypeKindGadget(FILL_VERTICAL), 0);
  EXPECT_EQ(fillTypeKindGadget(FILL_HORIZONTAL), 0);
}

}  // namespace
