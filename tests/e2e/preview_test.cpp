// The preview inside a host window: it fills the host with the saver's
// picture, follows the host's size, takes no input and ends with the host; a
// handle that names no window ends the program at once.
#include <QImage>

#include "display_test.h"
#include "host_window.h"
#include "program.h"
#include "screen.h"
#include "x11_client.h"

namespace e2e {
namespace {

constexpr milliseconds kPreviewAppears{5000};
// The preview looks at its host's size four times a second.
constexpr milliseconds kResizeFollowed{1500};

const QRect kHostPlace(100, 100, 200, 150);

// The built-in picture stretched to a size, as the preview shows it.
QImage PictureAt(const QSize& size) {
  const QImage picture(QStringLiteral(ORVELLA_ASSETS "/preview.jpg"));
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

// The mean difference per channel between a part of the screen and a picture
// of its size, 0 to 255.
double MeanDifference(const QImage& shot, const QRect& part, const QImage& picture) {
  long long sum = 0;
  for (int y = 0; y < part.height(); ++y) {
    for (int x = 0; x < part.width(); ++x) {
      const QColor a = shot.pixelColor(part.x() + x, part.y() + y);
      const QColor b = picture.pixelColor(x, y);
      sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue());
    }
  }
  return static_cast<double>(sum) / (3.0 * part.width() * part.height());
}

class Preview : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    if (IsSkipped()) return;
    host_ = std::make_unique<HostWindow>(Display(), kHostPlace);
    ASSERT_TRUE(host_->Open());
    preview_ = StartProgram(Display(), {"/p", host_->Id()}, TestName());
    ASSERT_TRUE(preview_->Started());
  }

  // What the screen shows at the host's place is the picture stretched to it.
  void ExpectPicture(const QRect& place, const std::string& shot_name, double tolerance) {
    const std::optional<QImage> shot = Screenshot(Display(), TestName() + "_" + shot_name);
    ASSERT_TRUE(shot);
    EXPECT_LE(MeanDifference(*shot, place, PictureAt(place.size())), tolerance) << shot_name;
  }

  std::unique_ptr<HostWindow> host_;
  std::unique_ptr<Process> preview_;
};

TEST_F(Preview, FillsTheHostWithThePictureAndFollowsItsSize) {
  const auto child = host_->WaitForChild(kHostPlace.size(), kPreviewAppears, NotTheHostsWhite);
  ASSERT_TRUE(child);
  EXPECT_EQ(*child, QRect(QPoint(0, 0), kHostPlace.size()));
  // Qt and the test may pick a different pixel at the edges of a stretch.
  ExpectPicture(kHostPlace, "200x150", 12);

  host_->Resize(152, 112);
  ASSERT_EQ(host_->WaitForChild({152, 112}, kResizeFollowed, NotTheHostsWhite),
            QRect(0, 0, 152, 112));
  ExpectPicture({kHostPlace.topLeft(), QSize(152, 112)}, "152x112", 1);

  host_->Resize(300, 200);
  ASSERT_EQ(host_->WaitForChild({300, 200}, kResizeFollowed, NotTheHostsWhite),
            QRect(0, 0, 300, 200));
  ExpectPicture({kHostPlace.topLeft(), QSize(300, 200)}, "300x200", 12);
  EXPECT_TRUE(preview_->Running());
}

TEST_F(Preview, EndsWhenTheHostIsDestroyed) {
  ASSERT_TRUE(host_->WaitForChild(kHostPlace.size(), kPreviewAppears, NotTheHostsWhite));
  host_->Destroy();
  EXPECT_EQ(preview_->WaitFor(kEndsAtOnce), 0);
}

TEST_F(Preview, KeysAndClicksOverItDoNothing) {
  ASSERT_TRUE(host_->WaitForChild(kHostPlace.size(), kPreviewAppears, NotTheHostsWhite));
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"mousemove", "200", "175"},
        {"click", "1"},
        {"click", "3"},
        {"mousemove", "250", "200"},
        {"key", "a"},
        {"key", "Escape"},
        {"key", "space"}}) {
    ASSERT_TRUE(Xdotool(Display(), command)) << testing::PrintToString(command);
  }
  EXPECT_FALSE(preview_->WaitFor(milliseconds(1000)));
  ExpectPicture(kHostPlace, "after_input", 12);
}

struct DeadHandleCase {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const DeadHandleCase& c, std::ostream* os) { *os << c.name; }

class PreviewOfNoWindow : public DisplayTest, public testing::WithParamInterface<DeadHandleCase> {};

TEST_P(PreviewOfNoWindow, EndsAtOnce) {
  const auto preview = StartProgram(Display(), GetParam().args, TestName());
  ASSERT_TRUE(preview->Started());
  EXPECT_EQ(preview->WaitFor(kEndsAtOnce), 0);
}

INSTANTIATE_TEST_SUITE_P(Handles, PreviewOfNoWindow,
                         testing::Values(DeadHandleCase{"zero", {"/p", "0"}},
                                         DeadHandleCase{"no_such_window", {"/p", "12345"}},
                                         DeadHandleCase{"no_number", {"/p"}},
                                         DeadHandleCase{"not_a_number", {"/p", "abc"}}),
                         [](const auto& info) { return std::string(info.param.name); });

using PreviewHost = DisplayTest;

// More than 32767 twips across, and over the screen's left edge: the window
// covers what the screen shows of the host, all of the screen's width.
TEST_F(PreviewHost, TooWideForTwipsIsFilledWhereItIsSeen) {
  HostWindow host(Display(), {-1000, 100, 2200, 150});
  ASSERT_TRUE(host.Open());
  const auto preview = StartProgram(Display(), {"/p", host.Id()}, TestName());
  ASSERT_TRUE(preview->Started());
  EXPECT_EQ(host.WaitForChild({1024, 150}, kPreviewAppears, NotTheHostsWhite),
            QRect(1000, 0, 1024, 150));
  const std::optional<QImage> shot = Screenshot(Display(), TestName());
  ASSERT_TRUE(shot);
  const QImage seen = PictureAt({2200, 150}).copy(1000, 0, 1024, 150);
  EXPECT_LE(MeanDifference(*shot, QRect(0, 100, 1024, 150), seen), 12)
      << "the picture keeps its place over the whole host";
}

// The size of a host is the host's to choose: what the preview holds is what
// the screen can show. Drawn at 30000 x 20000 the window alone would take
// 2.4 GB.
TEST_F(PreviewHost, FarLargerThanTheScreenTakesNoMoreMemoryThanTheScreen) {
  // Its middle on the screen, where the picture holds the globe.
  const QPoint shown(14488, 9616);
  HostWindow host(Display(), {-shown.x(), -shown.y(), 30000, 20000});
  ASSERT_TRUE(host.Open());
  const auto preview = StartProgram(Display(), {"/p", host.Id()}, TestName());
  ASSERT_TRUE(preview->Started());
  ASSERT_EQ(host.WaitForChild({1024, 768}, kPreviewAppears, NotTheHostsWhite),
            QRect(shown, QSize(1024, 768)));
  ASSERT_TRUE(preview->Running());
  const std::optional<long> peak = preview->PeakMemoryKib();
  ASSERT_TRUE(peak);
  EXPECT_LT(*peak, 200 * 1024) << "KiB at most";
  // That part of the picture stretched to 30000 x 20000 pixels.
  const QImage picture(QStringLiteral(ORVELLA_ASSETS "/preview.jpg"));
  QImage seen(1024, 768, QImage::Format_RGB32);
  for (int y = 0; y < seen.height(); ++y) {
    for (int x = 0; x < seen.width(); ++x) {
      seen.setPixel(x, y,
                    picture.pixel((shown.x() + x) * picture.width() / 30000,
                                  (shown.y() + y) * picture.height() / 20000));
    }
  }
  const std::optional<QImage> shot = Screenshot(Display(), TestName());
  ASSERT_TRUE(shot);
  EXPECT_LE(MeanDifference(*shot, QRect(0, 0, 1024, 768), seen), 12);
}

// The root window is no pane: a preview there would cover the whole screen,
// take no input and never end by itself.
TEST_F(PreviewHost, OfTheRootWindowEndsAtOnce) {
  const std::string root = RootWindowId(Display());
  ASSERT_FALSE(root.empty());
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"/p", root}, {"/p:" + root}}) {
    const auto preview = StartProgram(Display(), args, TestName());
    ASSERT_TRUE(preview->Started());
    EXPECT_EQ(preview->WaitFor(kEndsAtOnce), 0) << testing::PrintToString(args);
  }
}

// A preview as large as the screen is still a child window, not a saver: the
// host and the other programs keep their input.
TEST_F(PreviewHost, CoveringTheScreenLeavesTheInputAlone) {
  HostWindow host(Display(), {0, 0, 1024, 768});
  ASSERT_TRUE(host.Open());
  const auto preview = StartProgram(Display(), {"/p", host.Id()}, TestName());
  ASSERT_TRUE(preview->Started());
  ASSERT_EQ(host.WaitForChild({1024, 768}, kPreviewAppears, NotTheHostsWhite),
            QRect(0, 0, 1024, 768));
  EXPECT_TRUE(host.CanGrabInput());
  EXPECT_TRUE(preview->Running());
}

TEST_F(PreviewHost, ThatIsGoneEndsThePreviewAtOnce) {
  HostWindow host(Display(), kHostPlace);
  ASSERT_TRUE(host.Open());
  host.Destroy();
  const auto preview = StartProgram(Display(), {"/p", host.Id()}, TestName());
  ASSERT_TRUE(preview->Started());
  EXPECT_EQ(preview->WaitFor(kEndsAtOnce), 0);
}

}  // namespace
}  // namespace e2e
