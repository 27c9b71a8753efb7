// The spare page preferences requester: the current drive shown chosen, choosing another
// only moves the choice, OK keeps it and cANCEl leaves the preference as it was.
#include <gtest/gtest.h>

#include <string>

#include "page/spare_page.h"
#include "requesters/dialogs/spare_preferences.h"
#include "unit/requester_test_support.h"

namespace {

using reqtest::centreOf;
using reqtest::kScanEnter;

// Gadget numbers: OK 1, cANCEl 2, the start-up drive 3, F: 4 back to A: 9.
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kStartup = 3;
constexpr int drive(char letter) { return 9 - (letter - 'A'); }

struct SparePreferences : reqtest::RequesterRig {
  SparePreferences() { sparePage = SparePage{}; }
  // The radio buttons that are on, as their numbers.
  static std::string chosen() {
    std::string on;
    for (int n = kStartup; n <= drive('A'); ++n)
      if (gadgetByNumber(n)->toggle.state) on += std::to_string(n);
    return on;
  }
  std::string title;
  std::string shownFirst;
};

TEST_F(SparePreferences, TheDriveChosenIsKeptByOk) {
  sparePage.spareDrivePref = 2;
  then([this] {
    title = currentRequester()->title;
    shownFirst = chosen();
  });
  click([] { return centreOf(drive('E')); });
  then([this] { EXPECT_EQ(chosen(), std::to_string(drive('E'))) << "only the choice moved"; });
  click([] { return centreOf(kOk); });
  EXPECT_TRUE(sparePreferences());
  EXPECT_EQ(title, "sPARe pAGe pREFERENCEs");
  EXPECT_EQ(shownFirst, std::to_string(drive('C')));
  EXPECT_EQ(sparePage.spareDrivePref, 4);
  EXPECT_EQ(requesterDepth(), 0);
}

TEST_F(SparePreferences, CancelLeavesThePreference) {
  sparePage.spareDrivePref = 5;
  click([] { return centreOf(drive('A')); });
  click([] { return centreOf(kCancel); });
  EXPECT_FALSE(sparePreferences());
  EXPECT_EQ(sparePage.spareDrivePref, 5);
}

TEST_F(SparePreferences, TheStartUpDriveIsAChoiceToo) {
  sparePage.spareDrivePref = kSpareStartDrive;
  then([this] { shownFirst = chosen(); });
  click([] { return centreOf(drive('B')); });
  click([] { return centreOf(kStartup); });
  key('\r', kScanEnter);
  EXPECT_TRUE(sparePreferences());
  EXPECT_EQ(shownFirst, std::to_string(kStartup));
  EXPECT_EQ(sparePage.spareDrivePref, kSpareStartDrive);
}

}  // namespace
