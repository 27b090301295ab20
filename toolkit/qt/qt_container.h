// What the dialog form and a picture frame share: the controls placed on them.
// Windowless controls (labels, images, outlines) lie above the container's own
// drawing and below every windowed one (frames, combo boxes, surfaces); within
// each kind the later lies above.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "toolkit/dialog.h"
#include "toolkit/qt/combo_box.h"
#include "toolkit/qt/control_surface.h"
#include "toolkit/qt/device_scale.h"
#include "toolkit/qt/handles.h"
#include "toolkit/qt/image_control.h"
#include "toolkit/qt/text_label.h"
#include "toolkit/qt/twips.h"

namespace tk::qt {

struct DialogContext {
  Handles& handles;
  TwipsPerPixel twips;
  // The screen's: the pictures are drawn in its device pixels.
  DeviceScale scale;
};

template <class Base>
class QtContainerOf : public Base {
 public:
  TextLabel& AddTextLabel(const TextLabelDesign& design) override;
  Image& AddImage(const ImageDesign& design) override;
  void AddOutline(const Place& place, Colour colour) override;
  ComboBox& AddComboBox(const ComboBoxDesign& design) override;
  PictureFrame& AddPictureFrame(const Container::FrameDesign& design) override;
  ControlSurface& AddControlSurface(const Place& place) override;

 protected:
  explicit QtContainerOf(DialogContext context) : context_(context) {}
  ~QtContainerOf() override;
  // The widget the controls are children of; nullptr once it is gone.
  virtual QWidget* Content() const = 0;
  const DialogContext& Context() const { return context_; }

 private:
  void StackWindowless(QWidget* control);
  void StackWindowed(QWidget* control);

  DialogContext context_;
  QPointer<QWidget> lowest_windowed_;
  std::vector<std::unique_ptr<QtTextLabel>> labels_;
  std::vector<std::unique_ptr<QtImage>> images_;
  std::vector<std::unique_ptr<QtComboBox>> combo_boxes_;
  std::vector<std::unique_ptr<PictureFrame>> frames_;
  std::vector<std::unique_ptr<QtControlSurface>> surfaces_;
};

// Made once, in qt_container.cpp, which knows the frame as a whole.
extern template class QtContainerOf<DialogForm>;
extern template class QtContainerOf<PictureFrame>;

}  // namespace tk::qt
