// A dialog toolkit that shows nothing and answers every call as failed or
// cancelled: what a backend serves until it has a dialog of its own. Its
// modal form closes at once, so the settings dialog ends as if cancelled.
#pragma once

#include <list>
#include <memory>

#include "toolkit/toolkit.h"

namespace tk::inert {

class InertTimer final : public Timer {
 public:
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }

 private:
  bool enabled_ = false;
};

class InertLabel final : public TextLabel {
 public:
  explicit InertLabel(const TextLabelDesign& design) : design_(design) {}
  void SetCaption(const Text& caption) override { design_.caption = caption; }
  Text Caption() const override { return design_.caption; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }
  void SetForeColour(Colour colour) override { design_.fore_colour = colour; }
  Colour ForeColour() const override { return design_.fore_colour; }
  void SetFont(const Font& font) override { design_.font = font; }
  Font CurrentFont() const override { return design_.font; }
  void Move(int left, int top, int width) override {
    design_.place = {left, top, width, design_.place.height};
  }
  int Height() const override { return design_.place.height; }
  void SetHandlers(ControlHandlers) override {}

 private:
  TextLabelDesign design_;
  bool enabled_ = true;
};

class InertImage final : public Image {
 public:
  void SetPictureFrom(const Image&) override {}
  void SetHandlers(ControlHandlers) override {}
};

class InertComboBox final : public ComboBox {
 public:
  Text CurrentText() const override { return text_; }
  void SetText(const Text& text) override { text_ = text; }
  void AddItem(const Text&) override {}
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }

 private:
  Text text_;
  bool enabled_ = true;
};

class InertSurface final : public ControlSurface {
 public:
  explicit InertSurface(const Place& place) : place_(place) {}
  Hwnd WindowHandle() override { return 0; }
  int Width() const override { return place_.width; }
  int Height() const override { return place_.height; }
  int ScaleWidth() const override { return 0; }
  int ScaleHeight() const override { return 0; }
  void SetOpaque(bool opaque) override { opaque_ = opaque; }
  bool Opaque() const override { return opaque_; }
  void Clear() override {}
  bool GradientFill(const TriVertex*, int, const GradientRect*, int, unsigned) override {
    return false;
  }
  void PaintPicture(const std::string&, int, int, int, int, int, int, int, int) override {}
  void Refresh() override {}
  TextLabel& AddTextLabel(const TextLabelDesign& design) override {
    return *labels_.emplace_back(std::make_unique<InertLabel>(design));
  }
  Timer& AddTimer(int, std::function<void()>) override { return timer_; }
  void SetHandlers(ControlHandlers) override {}

 private:
  Place place_;
  bool opaque_ = true;
  InertTimer timer_;
  std::list<std::unique_ptr<InertLabel>> labels_;
};

// The controls of a container, kept so that the references handed out stay.
class InertContainer {
 protected:
  TextLabel& NewLabel(const TextLabelDesign& design) {
    return *labels_.emplace_back(std::make_unique<InertLabel>(design));
  }
  Image& NewImage() { return *images_.emplace_back(std::make_unique<InertImage>()); }
  ComboBox& NewComboBox() { return *combos_.emplace_back(std::make_unique<InertComboBox>()); }
  ControlSurface& NewSurface(const Place& place) {
    return *surfaces_.emplace_back(std::make_unique<InertSurface>(place));
  }

 private:
  std::list<std::unique_ptr<InertLabel>> labels_;
  std::list<std::unique_ptr<InertImage>> images_;
  std::list<std::unique_ptr<InertComboBox>> combos_;
  std::list<std::unique_ptr<InertSurface>> surfaces_;
};

class InertFrame final : public PictureFrame, private InertContainer {
 public:
  TextLabel& AddTextLabel(const TextLabelDesign& design) override { return NewLabel(design); }
  Image& AddImage(const ImageDesign&) override { return NewImage(); }
  void AddOutline(const Place&, Colour) override {}
  ComboBox& AddComboBox(const ComboBoxDesign&) override { return NewComboBox(); }
  PictureFrame& AddPictureFrame(const FrameDesign&) override;
  ControlSurface& AddControlSurface(const Place& place) override { return NewSurface(place); }
  Hwnd WindowHandle() override { return 0; }

 private:
  std::list<std::unique_ptr<InertFrame>> frames_;
};

inline PictureFrame& InertFrame::AddPictureFrame(const FrameDesign&) {
  return *frames_.emplace_back(std::make_unique<InertFrame>());
}

class InertDialogForm final : public DialogForm, private InertContainer {
 public:
  TextLabel& AddTextLabel(const TextLabelDesign& design) override { return NewLabel(design); }
  Image& AddImage(const ImageDesign&) override { return NewImage(); }
  void AddOutline(const Place&, Colour) override {}
  ComboBox& AddComboBox(const ComboBoxDesign&) override { return NewComboBox(); }
  PictureFrame& AddPictureFrame(const FrameDesign&) override {
    return *frames_.emplace_back(std::make_unique<InertFrame>());
  }
  ControlSurface& AddControlSurface(const Place& place) override { return NewSurface(place); }
  Hwnd WindowHandle() override { return 0; }
  void Move(int, int) override {}
  int ScaleWidth() const override { return 0; }
  int ScaleHeight() const override { return 0; }
  void Line(int, int, int, int, Colour) override {}
  void SetPaint(std::function<void()>) override {}
  void ShowModal() override {}
  void Unload() override {}
  void SetUnload(std::function<void()>) override {}
  void SetCloseRequest(std::function<void()>) override {}

 private:
  std::list<std::unique_ptr<InertFrame>> frames_;
};

class InertDialogSystem final : public DialogSystem {
 public:
  DialogForm& CreateDialogForm(const DialogFormDesign&) override {
    return *forms_.emplace_back(std::make_unique<InertDialogForm>());
  }
  bool GetCursorPos(Point&) override { return false; }
  Hwnd WindowFromPoint(Point) override { return 0; }
  bool GetWindowRect(Hwnd, Rect&) override { return false; }
  bool DrawAnimatedRects(Hwnd, int, const Rect&, const Rect&) override { return false; }
  std::optional<Text> GetOpenFileName(const OpenFileRequest&) override { return std::nullopt; }
  std::int64_t ShellExecute(Hwnd, const Text&, const Text&, const Text&, const Text&,
                            int) override {
    return 0;
  }
  void SetMousePointer(MousePointer) override {}

 private:
  std::list<std::unique_ptr<InertDialogForm>> forms_;
};

}  // namespace tk::inert
