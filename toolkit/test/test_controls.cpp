#include <algorithm>

#include "toolkit/test/recorded_args.h"
#include "toolkit/test/test_system.h"

namespace tk::test {

// --- Timer ---

void TestTimer::SetEnabled(bool enabled) {
  if (enabled && !enabled_) due_ms_ = sys_.NowMs() + interval_ms_;
  enabled_ = enabled;
  sys_.Log().Add(TimerEnabledArgs{double(interval_ms_), enabled ? 1.0 : 0.0});
}

void TestTimer::TickIfDue() {
  if (!enabled_ || sys_.NowMs() < due_ms_) return;
  due_ms_ = sys_.NowMs() + interval_ms_;
  sys_.Log().Add(TimerTickArgs{double(interval_ms_)});
  on_tick_();
}

// --- Picture box ---

TestPictureBox::TestPictureBox(TestSystem& sys, const PictureBoxDesign& design)
    : sys_(sys), auto_redraw_(design.auto_redraw), back_colour_(design.back_colour) {
  dc_ = sys.RegisterPicture(this);
  if (design.visible) hwnd_ = sys.NewWindowHandle();
  int width = design.width;
  int height = design.height;
  const auto picture = sys.Settings().pictures.find(design.picture);
  if (!design.picture.empty() && picture != sys.Settings().pictures.end()) {
    std::tie(width, height) = picture->second;
  }
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                 raster::ToPixel(back_colour_));
  // A picture is drawn as a diagonal ramp so that copies of it can be told
  // apart from plain fills.
  if (!design.picture.empty()) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        pixels_[static_cast<std::size_t>(y * width_ + x)] =
            raster::ToPixel(Rgb(x & 0xFF, y & 0xFF, 0x80));
      }
    }
  }
}

raster::View TestPictureBox::View() { return {pixels_.data(), width_, height_, width_}; }

Colour TestPictureBox::PixelAt(int x, int y) const {
  return raster::ToColour(pixels_[static_cast<std::size_t>(y * width_ + x)]);
}

void TestPictureBox::Resize(int width, int height) {
  sys_.Log().Add(PictureResizeArgs{double(dc_), double(width), double(height)});
  width = std::max(width, 0);
  height = std::max(height, 0);
  std::vector<std::uint32_t> resized(
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
      raster::ToPixel(back_colour_));
  raster::View to{resized.data(), width, height, width};
  raster::Copy(to, 0, 0, width, height, View(), 0, 0);
  pixels_ = std::move(resized);
  width_ = width;
  height_ = height;
}

void TestPictureBox::Move(double left, double top) {
  sys_.Log().Add(PictureMoveArgs{double(dc_), left, top});
  left_ = left;
  top_ = top;
}

void TestPictureBox::SetBackColour(Colour colour) {
  // Setting the back colour clears the box to it, as the toolkit does.
  back_colour_ = colour;
  std::fill(pixels_.begin(), pixels_.end(), raster::ToPixel(colour));
}

void TestPictureBox::SetAutoRedraw(bool on) {
  sys_.Log().Add(AutoRedrawArgs{double(dc_), on ? 1.0 : 0.0});
  auto_redraw_ = on;
}

void TestPictureBox::FillBox(int x1, int y1, int x2, int y2, Colour colour) {
  sys_.Log().Add(
      FillBoxArgs{double(dc_), double(x1), double(y1), double(x2), double(y2), double(colour)});
  raster::FillBox(View(), x1, y1, x2, y2, raster::ToPixel(colour));
}

void TestPictureBox::SetPixel(int x, int y, Colour colour) {
  sys_.Log().Add(SetPixelArgs{double(dc_), double(x), double(y), double(colour)});
  raster::SetPixel(View(), x, y, raster::ToPixel(colour));
}

void TestPictureBox::Refresh() { sys_.Log().Add(RefreshArgs{double(dc_)}); }

// --- Label ---

void TestLabel::SetCaption(const Text& caption) {
  caption_ = caption;
  sys_.Log().Add(CaptionArgs{double(index_)}, caption);
}

void TestLabel::SetLeft(float left) {
  left_ = left;
  sys_.Log().Add(LabelLeftArgs{double(index_), double(left)});
}

float TestLabel::Width() const {
  float width = 0;
  for (char16_t c : caption_) {
    const bool half = c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F);
    width += half ? 7.0f : 13.0f;
  }
  return width;
}

// --- Form ---

TestForm::TestForm(TestSystem& sys, const FormDesign& design)
    : sys_(sys), design_(design), hwnd_(sys.NewWindowHandle()) {
  sys.Windows().AddOwnWindow(hwnd_);
}

void TestForm::Move(double left, double top, double width, double height) {
  sys_.Log().Add(FormMoveArgs{left, top, width, height});
}

void TestForm::SetBackColour(Colour colour) {
  back_colour_ = colour;
  sys_.Log().Add(FormBackColourArgs{double(colour)});
}

void TestForm::SetWindowStateNormal() { sys_.Log().Add(Op::kWindowStateNormal); }

void TestForm::Show() {
  shown_ = true;
  sys_.Log().Add(Op::kShow);
}

void TestForm::Unload() {
  sys_.Log().Add(Op::kUnload);
  if (query_unload_) query_unload_();
  // The handlers belong to the window and go with it; the form object stays
  // for the test to look at, but other programs no longer find its title.
  shown_ = false;
  design_.caption.clear();
}

void TestForm::RequestClose() {
  sys_.Log().Add(Op::kCloseRequest);
  if (close_request_) {
    close_request_();
  } else {
    Unload();
  }
}

PictureBox& TestForm::AddPictureBox(const PictureBoxDesign& design) {
  pictures_.push_back(std::make_unique<TestPictureBox>(sys_, design));
  return *pictures_.back();
}

Label& TestForm::AddLabel(const LabelDesign& design) {
  labels_.push_back(std::make_unique<TestLabel>(sys_, static_cast<int>(labels_.size()), design));
  return *labels_.back();
}

Timer& TestForm::AddTimer(int interval_ms, std::function<void()> on_tick) {
  timers_.push_back(std::make_unique<TestTimer>(sys_, interval_ms, std::move(on_tick)));
  return *timers_.back();
}

StretchImage& TestForm::AddStretchImage(const StretchImageDesign& design) {
  const auto& pictures = sys_.Settings().pictures;
  const auto picture = pictures.find(design.picture);
  images_.push_back(std::make_unique<TestStretchImage>(
      sys_.Log(), design, picture == pictures.end() ? std::pair{0, 0} : picture->second));
  return *images_.back();
}

TestPictureBox* TestForm::FirstVisiblePicture() const {
  for (const auto& box : pictures_) {
    if (box->Visible()) return box.get();
  }
  return nullptr;
}

}  // namespace tk::test
