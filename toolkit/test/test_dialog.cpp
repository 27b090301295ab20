#include "toolkit/test/test_dialog.h"

#include "toolkit/test/recorded_args.h"
#include "toolkit/test/test_system.h"

namespace tk::test {
namespace {

// Twips to the nearest pixel, as the design's places are shown.
int Pixels(int twips, int twips_per_pixel) {
  return (twips + twips_per_pixel / 2) / twips_per_pixel;
}

constexpr int kBorderPixels = 3;
constexpr int kCaptionBarPixels = 19;

}  // namespace

// --- Controls ---

void TestTextLabel::Move(int left, int top, int width) {
  design_.place = {left, top, width, design_.place.height};
}

void TestImage::SetPictureFrom(const Image& other) {
  design_.picture = static_cast<const TestImage&>(other).design_.picture;
}

TestSurface::TestSurface(TestSystem& sys, const Place& place)
    : sys_(sys), place_(place), hwnd_(sys.NewWindowHandle()) {}

int TestSurface::ScaleWidth() const { return Pixels(place_.width, sys_.TwipsPerPixelX()); }
int TestSurface::ScaleHeight() const { return Pixels(place_.height, sys_.TwipsPerPixelY()); }

void TestSurface::Clear() { sys_.Log().Add(SurfaceClearArgs{double(hwnd_)}); }

bool TestSurface::GradientFill(const TriVertex* vertices, int vertex_count,
                               const GradientRect* rects, int rect_count, unsigned mode) {
  sys_.Log().Add(GradientFillArgs{double(hwnd_), double(mode)});
  gradients_.push_back({{vertices, vertices + vertex_count}, {rects, rects + rect_count}, mode});
  return true;
}

void TestSurface::PaintPicture(const std::string& picture, int x, int y, int width, int height,
                               int source_x, int source_y, int source_width, int source_height) {
  sys_.Log().Add(PaintPictureArgs{double(hwnd_), double(x), double(y), double(width),
                                  double(height), double(source_x), double(source_y),
                                  double(source_width), double(source_height)},
                 Text(picture.begin(), picture.end()));
}

void TestSurface::Refresh() { sys_.Log().Add(SurfaceRefreshArgs{double(hwnd_)}); }

TextLabel& TestSurface::AddTextLabel(const TextLabelDesign& design) {
  labels_.push_back(std::make_unique<TestTextLabel>(design));
  return *labels_.back();
}

Timer& TestSurface::AddTimer(int interval_ms, std::function<void()> on_tick) {
  TestTimer& timer = sys_.Dialogs().NewTimer(interval_ms, std::move(on_tick));
  timers_.push_back(&timer);
  return timer;
}

void TestSurface::Resize(int width, int height) {
  place_.width = width;
  place_.height = height;
  if (handlers_.resize) handlers_.resize();
}

// --- Containers ---

template <typename Base>
TextLabel& TestContainerOf<Base>::AddTextLabel(const TextLabelDesign& design) {
  labels_.push_back(std::make_unique<TestTextLabel>(design));
  return *labels_.back();
}

template <typename Base>
Image& TestContainerOf<Base>::AddImage(const ImageDesign& design) {
  images_.push_back(std::make_unique<TestImage>(design));
  return *images_.back();
}

template <typename Base>
void TestContainerOf<Base>::AddOutline(const Place& place, Colour colour) {
  outlines_.emplace_back(place, colour);
}

template <typename Base>
ComboBox& TestContainerOf<Base>::AddComboBox(const ComboBoxDesign& design) {
  combos_.push_back(std::make_unique<TestComboBox>(design));
  return *combos_.back();
}

template <typename Base>
PictureFrame& TestContainerOf<Base>::AddPictureFrame(const Container::FrameDesign& design) {
  frames_.push_back(std::make_unique<TestFrame>(sys_, design));
  return *frames_.back();
}

template <typename Base>
ControlSurface& TestContainerOf<Base>::AddControlSurface(const Place& place) {
  surfaces_.push_back(std::make_unique<TestSurface>(sys_, place));
  return *surfaces_.back();
}

template <typename Base>
TestTextLabel* TestContainerOf<Base>::LabelWithCaption(const Text& caption) const {
  for (const auto& label : labels_) {
    if (label->Caption() == caption) return label.get();
  }
  for (const auto& frame : frames_) {
    if (TestTextLabel* label = frame->LabelWithCaption(caption)) return label;
  }
  return nullptr;
}

template <typename Base>
TestImage* TestContainerOf<Base>::ImageAt(int left, int top) const {
  for (const auto& image : images_) {
    if (image->Where().left == left && image->Where().top == top) return image.get();
  }
  for (const auto& frame : frames_) {
    if (TestImage* image = frame->ImageAt(left, top)) return image;
  }
  return nullptr;
}

template <typename Base>
TestComboBox* TestContainerOf<Base>::FirstComboBox() const {
  if (!combos_.empty()) return combos_.front().get();
  for (const auto& frame : frames_) {
    if (TestComboBox* combo = frame->FirstComboBox()) return combo;
  }
  return nullptr;
}

template <typename Base>
TestSurface* TestContainerOf<Base>::SurfaceWithCaption(const Text& caption) const {
  for (const auto& surface : surfaces_) {
    if (surface->Label(0).Caption() == caption) return surface.get();
  }
  for (const auto& frame : frames_) {
    if (TestSurface* surface = frame->SurfaceWithCaption(caption)) return surface;
  }
  return nullptr;
}

template class TestContainerOf<PictureFrame>;
template class TestContainerOf<DialogForm>;

TestFrame::TestFrame(TestSystem& sys, const Container::FrameDesign& design)
    : TestContainerOf<PictureFrame>(sys), design_(design), hwnd_(sys.NewWindowHandle()) {}

// --- Form ---

TestDialogForm::TestDialogForm(TestSystem& sys, const DialogFormDesign& design)
    : TestContainerOf<DialogForm>(sys), design_(design), hwnd_(sys.NewWindowHandle()) {}

void TestDialogForm::Move(int left, int top) {
  left_ = left;
  top_ = top;
  sys_.Log().Add(DialogMoveArgs{double(left), double(top)});
}

int TestDialogForm::ScaleWidth() const {
  return Pixels(design_.width, sys_.TwipsPerPixelX()) - 2 * kBorderPixels;
}

int TestDialogForm::ScaleHeight() const {
  return Pixels(design_.height, sys_.TwipsPerPixelY()) - 2 * kBorderPixels - kCaptionBarPixels;
}

void TestDialogForm::Line(int x1, int y1, int x2, int y2, Colour colour) {
  sys_.Log().Add(LineArgs{double(x1), double(y1), double(x2), double(y2), double(colour)});
}

void TestDialogForm::ShowModal() {
  sys_.Log().Add(Op::kShowModal);
  if (paint_) paint_();
  while (loaded_) sys_.DoEvents();
}

void TestDialogForm::Unload() {
  sys_.Log().Add(Op::kDialogUnload);
  if (unload_) unload_();
  loaded_ = false;
  // Other programs no longer find the window.
  design_.caption.clear();
}

void TestDialogForm::PressCloseBox() {
  sys_.Log().Add(Op::kCloseRequest);
  if (close_) {
    close_();
  } else {
    Unload();
  }
}

void TestDialogForm::PressEnter() {
  if (enter_) enter_();
}

void TestDialogForm::PressEscape() {
  if (escape_) escape_();
}

Rect TestDialogForm::ScreenRect() const {
  const int left = Pixels(left_, sys_.TwipsPerPixelX());
  const int top = Pixels(top_, sys_.TwipsPerPixelY());
  return {left, top, left + Pixels(design_.width, sys_.TwipsPerPixelX()),
          top + Pixels(design_.height, sys_.TwipsPerPixelY())};
}

// --- System calls ---

DialogForm& TestDialogSystem::CreateDialogForm(const DialogFormDesign& design) {
  sys_.Log().Add(Op::kCreateForm, design.caption);
  forms_.push_back(std::make_unique<TestDialogForm>(sys_, design));
  return *forms_.back();
}

bool TestDialogSystem::GetCursorPos(Point& point) {
  sys_.Log().Add(Op::kGetCursorPos);
  if (!pointer) return false;
  point = *pointer;
  return true;
}

Hwnd TestDialogSystem::WindowFromPoint(Point point) {
  sys_.Log().Add(WindowFromPointArgs{double(point.x), double(point.y)});
  return window_under_pointer;
}

bool TestDialogSystem::GetWindowRect(Hwnd window, Rect& rect) {
  sys_.Log().Add(GetWindowRectArgs{double(window)});
  for (const auto& form : forms_) {
    if (form->WindowHandle() == window) {
      rect = form->ScreenRect();
      return true;
    }
  }
  return false;
}

bool TestDialogSystem::DrawAnimatedRects(Hwnd window, int animation, const Rect& from,
                                         const Rect& to) {
  sys_.Log().Add(DrawAnimatedRectsArgs{
      double(window), double(animation), double(from.left), double(from.top), double(from.right),
      double(from.bottom), double(to.left), double(to.top), double(to.right), double(to.bottom)});
  return true;
}

std::optional<Text> TestDialogSystem::GetOpenFileName(const OpenFileRequest& request) {
  sys_.Log().Add(GetOpenFileNameArgs{double(request.owner)}, request.initial_folder);
  file_requests_.push_back(request);
  return chosen_file;
}

std::int64_t TestDialogSystem::ShellExecute(Hwnd owner, const Text& operation, const Text& file,
                                            const Text& parameters, const Text& folder, int show) {
  sys_.Log().Add(ShellExecuteArgs{double(owner), double(show), double(parameters.size()),
                                  double(folder.size())},
                 operation + u"|" + file);
  return 42;
}

// The user reads it and presses OK at once.
int TestDialogSystem::MessageBoxA(Hwnd owner, const Text& text, const Text& caption,
                                  unsigned type) {
  sys_.Log().Add(MessageBoxArgs{double(owner), double(type)}, caption);
  message_boxes_.push_back({owner, text, caption, type});
  return kIdOk;
}

void TestDialogSystem::SetMousePointer(MousePointer pointer) {
  mouse_pointer_ = pointer;
  sys_.Log().Add(MousePointerArgs{double(static_cast<int>(pointer))});
}

Hwnd TestDialogSystem::FindForm(const Text& title) const {
  for (const auto& form : forms_) {
    if (form->Design().caption == title) return form->WindowHandle();
  }
  return 0;
}

std::vector<TestTimer*> TestDialogSystem::Timers() const {
  std::vector<TestTimer*> out;
  for (const auto& t : timers_) out.push_back(t.get());
  return out;
}

TestTimer& TestDialogSystem::NewTimer(int interval_ms, std::function<void()> on_tick) {
  timers_.push_back(std::make_unique<TestTimer>(sys_, interval_ms, std::move(on_tick)));
  return *timers_.back();
}

}  // namespace tk::test
