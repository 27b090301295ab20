// What a clear of the disc puts out: the blocks and pixels drawn since the
// last one, within the corners a whole fill would have, or everything when
// that is not known.
#include <gtest/gtest.h>

#include <functional>

#include "scene/drawn_on_disc.h"
#include "tests/unit/harness.h"
#include "toolkit/test/test_system.h"

namespace {

struct Case {
  const char* name;
  std::size_t room;
  std::function<void(orvella::DrawnOnDisc&)> draw;
  std::vector<std::string> clear;  // the calls of the clear, the box's handle left out
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DrawnOnDiscClear : public ::testing::TestWithParam<Case> {};

// A disc of 10 in a box of 11: a whole fill reaches (10, 10).
TEST_P(DrawnOnDiscClear, PutsOutWhatWasDrawn) {
  const Case& c = GetParam();
  tk::test::TestSystem sys;
  tk::PictureBox& box = sys.CreateForm({}).AddPictureBox({.width = 11, .height = 11});
  orvella::DrawnOnDisc drawn(c.room);
  drawn.Clear(box, 10);
  sys.Log().Clear();
  c.draw(drawn);
  drawn.Clear(box, 10);
  std::vector<std::string> calls;
  const std::string handle = std::to_string(box.DeviceContext()) + ", ";
  for (std::string call : orvella::testing::Described(sys.Log().Calls())) {
    calls.push_back(call.erase(call.find(handle), handle.size()));
  }
  EXPECT_EQ(calls, c.clear);
  // The next clear has nothing left to put out.
  sys.Log().Clear();
  drawn.Clear(box, 10);
  EXPECT_EQ(sys.Log().Calls().size(), 0u);
}

// clang-format off
const Case kCases[] = {
    {"NothingDrawn", 4, [](auto&) {}, {}},
    {"BlockAndPixel", 4, [](auto& d) { d.Block(2, 3, 4, 5), d.Pixel(9, 9); },
     {"FillBox(2, 3, 5, 7, 0)", "SetPixel(9, 9, 0)"}},
    {"BlocksJoined", 4, [](auto& d) { d.Block(1, 1, 2, 2), d.Block(6, 4, 1, 1); },
     {"FillBox(1, 1, 6, 4, 0)"}},
    {"PixelInsideTheBlock", 4, [](auto& d) { d.Block(0, 0, 5, 5), d.Pixel(1, 4); },
     {"FillBox(0, 0, 4, 4, 0)"}},
    {"MirroredBlock", 4, [](auto& d) { d.Block(6, 6, -4, -2); }, {"FillBox(2, 4, 5, 5, 0)"}},
    {"EmptyBlock", 4, [](auto& d) { d.Block(3, 3, 0, 5); }, {}},
    {"BlockAndPixelsBeyondTheFill", 4,
     [](auto& d) { d.Block(11, 0, 5, 5), d.Pixel(11, 3), d.Pixel(-1, 0); }, {}},
    {"CornerOfTheFill", 4, [](auto& d) { d.Block(10, 10, 3, 3), d.Pixel(10, 0); },
     {"FillBox(10, 10, 10, 10, 0)", "SetPixel(10, 0, 0)"}},
    {"BlockReachingFarBeyond", 4, [](auto& d) { d.Block(-10, 5, 2147483647, 2147483647); },
     {"FillBox(0, 5, 10, 10, 0)"}},
    {"MorePixelsThanRoom", 2, [](auto& d) { d.Pixel(1, 1), d.Pixel(2, 2), d.Pixel(3, 3); },
     {"FillBox(0, 0, 10, 10, 0)"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, DrawnOnDiscClear, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

TEST(DrawnOnDisc, FillsAllOfTheDiscUntilFirstCleared) {
  tk::test::TestSystem sys;
  tk::PictureBox& box = sys.CreateForm({}).AddPictureBox({.width = 11, .height = 11});
  orvella::DrawnOnDisc drawn(4);
  drawn.Pixel(3, 3);
  drawn.Clear(box, 10);
  EXPECT_EQ(orvella::testing::Described(sys.Log().Calls()).back(),
            "FillBox(" + std::to_string(box.DeviceContext()) + ", 0, 0, 10, 10, 0)");
}

}  // namespace
