// The dialog toolkit of the test backend: controls that keep what they were
// told for the test to look at, handlers the test calls as the window system
// would, and a screen of the test's making (pointer, window under it, the
// file the user picks). Drawing is logged, not rendered.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "toolkit/test/recorder.h"
#include "toolkit/toolkit.h"

namespace tk::test {

class TestSystem;
class TestTimer;

class TestTextLabel final : public TextLabel {
 public:
  explicit TestTextLabel(const TextLabelDesign& design) : design_(design) {}
  void SetCaption(const Text& caption) override { design_.caption = caption; }
  Text Caption() const override { return design_.caption; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }
  void SetForeColour(Colour colour) override { design_.fore_colour = colour; }
  Colour ForeColour() const override { return design_.fore_colour; }
  void SetFont(const Font& font) override { design_.font = font; }
  Font CurrentFont() const override { return design_.font; }
  void Move(int left, int top, int width) override;
  int Height() const override { return design_.place.height; }
  void SetHandlers(ControlHandlers handlers) override { handlers_ = std::move(handlers); }

  // The design with every change made since.
  const TextLabelDesign& Now() const { return design_; }
  const ControlHandlers& Handlers() const { return handlers_; }

 private:
  TextLabelDesign design_;
  bool enabled_ = true;
  ControlHandlers handlers_;
};

class TestImage final : public Image {
 public:
  explicit TestImage(const ImageDesign& design) : design_(design) {}
  void SetPictureFrom(const Image& other) override;
  void SetHandlers(ControlHandlers handlers) override { handlers_ = std::move(handlers); }

  const Place& Where() const { return design_.place; }
  const std::string& Picture() const { return design_.picture; }
  const ControlHandlers& Handlers() const { return handlers_; }

 private:
  ImageDesign design_;
  ControlHandlers handlers_;
};

class TestComboBox final : public ComboBox {
 public:
  explicit TestComboBox(const ComboBoxDesign& design) : design_(design) {}
  Text CurrentText() const override { return text_; }
  void SetText(const Text& text) override { text_ = text; }
  void AddItem(const Text& item) override { items_.push_back(item); }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }

  const ComboBoxDesign& Design() const { return design_; }
  const std::vector<Text>& Items() const { return items_; }

 private:
  ComboBoxDesign design_;
  Text text_;
  std::vector<Text> items_;
  bool enabled_ = true;
};

// One GradientFill call as it was made.
struct GradientCall {
  std::vector<TriVertex> vertices;
  std::vector<GradientRect> rects;
  unsigned mode = 0;
};

class TestSurface final : public ControlSurface {
 public:
  TestSurface(TestSystem& sys, const Place& place);
  Hwnd WindowHandle() override { return hwnd_; }
  int Width() const override { return place_.width; }
  int Height() const override { return place_.height; }
  int ScaleWidth() const override;
  int ScaleHeight() const override;
  void SetOpaque(bool opaque) override { opaque_ = opaque; }
  bool Opaque() const override { return opaque_; }
  void Clear() override;
  bool GradientFill(const TriVertex* vertices, int vertex_count, const GradientRect* rects,
                    int rect_count, unsigned mode) override;
  void PaintPicture(const std::string& picture, int x, int y, int width, int height, int source_x,
                    int source_y, int source_width, int source_height) override;
  void Refresh() override;
  TextLabel& AddTextLabel(const TextLabelDesign& design) override;
  Timer& AddTimer(int interval_ms, std::function<void()> on_tick) override;
  void SetHandlers(ControlHandlers handlers) override { handlers_ = std::move(handlers); }
  void SetTabStop(bool stops) override { tab_stop_ = stops; }

  // The size changes as the window system would, with the resize event.
  void Resize(int width, int height);
  const Place& Where() const { return place_; }
  const ControlHandlers& Handlers() const { return handlers_; }
  TestTextLabel& Label(std::size_t i) { return *labels_.at(i); }
  const std::vector<GradientCall>& Gradients() const { return gradients_; }
  TestTimer& TimerAt(std::size_t i) { return *timers_.at(i); }
  bool TabStop() const { return tab_stop_; }

 private:
  TestSystem& sys_;
  Place place_;
  Hwnd hwnd_;
  bool opaque_ = true;
  bool tab_stop_ = true;
  ControlHandlers handlers_;
  std::vector<std::unique_ptr<TestTextLabel>> labels_;
  std::vector<TestTimer*> timers_;
  std::vector<GradientCall> gradients_;
};

class TestFrame;

// The controls of a form or a frame, in the order they were added, and the
// look-ups a test finds them by (searching the frames inside too).
template <typename Base>
class TestContainerOf : public Base {
 public:
  explicit TestContainerOf(TestSystem& sys) : sys_(sys) {}
  TextLabel& AddTextLabel(const TextLabelDesign& design) override;
  Image& AddImage(const ImageDesign& design) override;
  void AddOutline(const Place& place, Colour colour) override;
  ComboBox& AddComboBox(const ComboBoxDesign& design) override;
  PictureFrame& AddPictureFrame(const Container::FrameDesign& design) override;
  ControlSurface& AddControlSurface(const Place& place) override;

  TestTextLabel* LabelWithCaption(const Text& caption) const;
  TestImage* ImageAt(int left, int top) const;
  TestComboBox* FirstComboBox() const;
  // The surface whose first label (the image button's caption) reads so.
  TestSurface* SurfaceWithCaption(const Text& caption) const;
  const std::vector<std::pair<Place, Colour>>& Outlines() const { return outlines_; }
  const std::vector<std::unique_ptr<TestFrame>>& Frames() const { return frames_; }
  const std::vector<std::unique_ptr<TestTextLabel>>& TextLabels() const { return labels_; }

 protected:
  TestSystem& sys_;

 private:
  std::vector<std::unique_ptr<TestTextLabel>> labels_;
  std::vector<std::unique_ptr<TestImage>> images_;
  std::vector<std::pair<Place, Colour>> outlines_;
  std::vector<std::unique_ptr<TestComboBox>> combos_;
  std::vector<std::unique_ptr<TestFrame>> frames_;
  std::vector<std::unique_ptr<TestSurface>> surfaces_;
};

class TestFrame final : public TestContainerOf<PictureFrame> {
 public:
  TestFrame(TestSystem& sys, const Container::FrameDesign& design);
  Hwnd WindowHandle() override { return hwnd_; }
  const Container::FrameDesign& Design() const { return design_; }

 private:
  Container::FrameDesign design_;
  Hwnd hwnd_;
};

class TestDialogForm final : public TestContainerOf<DialogForm> {
 public:
  TestDialogForm(TestSystem& sys, const DialogFormDesign& design);
  Hwnd WindowHandle() override { return hwnd_; }
  void Move(int left, int top) override;
  // The outer size less a 3-pixel border and a 19-pixel caption bar.
  int ScaleWidth() const override;
  int ScaleHeight() const override;
  void Line(int x1, int y1, int x2, int y2, Colour colour) override;
  void SetPaint(std::function<void()> handler) override { paint_ = std::move(handler); }
  // Paints, then yields until the form has been unloaded: a test acts from
  // the yields (TestSystem::OnEveryYield) or ends the wait with StopAtYield.
  void ShowModal() override;
  void Unload() override;
  void SetUnload(std::function<void()> handler) override { unload_ = std::move(handler); }
  void SetCloseRequest(std::function<void()> handler) override { close_ = std::move(handler); }
  void SetDialogKeys(std::function<void()> enter, std::function<void()> escape) override {
    enter_ = std::move(enter);
    escape_ = std::move(escape);
  }

  // The close box, as the window system delivers it.
  void PressCloseBox();
  // Enter and Escape, as the window system delivers them to the form.
  void PressEnter();
  void PressEscape();
  // The outer rectangle on the screen in pixels.
  Rect ScreenRect() const;
  const DialogFormDesign& Design() const { return design_; }
  bool Loaded() const { return loaded_; }

 private:
  DialogFormDesign design_;
  Hwnd hwnd_;
  int left_ = 0;  // twips
  int top_ = 0;
  bool loaded_ = true;
  std::function<void()> paint_;
  std::function<void()> unload_;
  std::function<void()> close_;
  std::function<void()> enter_;
  std::function<void()> escape_;
};

class TestDialogSystem final : public DialogSystem {
 public:
  explicit TestDialogSystem(TestSystem& sys) : sys_(sys) {}
  DialogForm& CreateDialogForm(const DialogFormDesign& design) override;
  bool GetCursorPos(Point& point) override;
  Hwnd WindowFromPoint(Point point) override;
  bool GetWindowRect(Hwnd window, Rect& rect) override;
  bool DrawAnimatedRects(Hwnd window, int animation, const Rect& from, const Rect& to) override;
  std::optional<Text> GetOpenFileName(const OpenFileRequest& request) override;
  std::int64_t ShellExecute(Hwnd owner, const Text& operation, const Text& file,
                            const Text& parameters, const Text& folder, int show) override;
  void SetMousePointer(MousePointer pointer) override;
  int MessageBoxA(Hwnd owner, const Text& text, const Text& caption, unsigned type) override;

  // --- The screen as the test makes it ---
  // Where the pointer is; nothing makes GetCursorPos fail.
  std::optional<Point> pointer = Point{400, 300};
  // What WindowFromPoint answers, wherever the pointer is.
  Hwnd window_under_pointer = 0;
  // The path the user picks in the file chooser; nothing is a cancel.
  std::optional<Text> chosen_file;

  // --- What happened ---
  TestDialogForm* LastForm() const { return forms_.empty() ? nullptr : forms_.back().get(); }
  // The loaded dialog form titled so, or 0.
  Hwnd FindForm(const Text& title) const;
  const std::vector<OpenFileRequest>& FileRequests() const { return file_requests_; }
  struct MessageBoxShown {
    Hwnd owner = 0;
    Text text;
    Text caption;
    unsigned type = 0;
  };
  const std::vector<MessageBoxShown>& MessageBoxes() const { return message_boxes_; }
  MousePointer Pointer() const { return mouse_pointer_; }
  // Every timer of the dialogs' controls, for the yield to tick.
  std::vector<TestTimer*> Timers() const;
  TestTimer& NewTimer(int interval_ms, std::function<void()> on_tick);

 private:
  TestSystem& sys_;
  std::vector<std::unique_ptr<TestDialogForm>> forms_;
  std::vector<std::unique_ptr<TestTimer>> timers_;
  std::vector<OpenFileRequest> file_requests_;
  std::vector<MessageBoxShown> message_boxes_;
  MousePointer mouse_pointer_ = MousePointer::kDefault;
};

}  // namespace tk::test
