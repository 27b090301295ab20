#include "toolkit/qt/qt_container.h"

#include "toolkit/qt/outline_widget.h"
#include "toolkit/qt/picture_frame.h"
#include "toolkit/qt/qt_colour.h"

namespace tk::qt {

template <class Base>
QtContainerOf<Base>::~QtContainerOf() = default;

template <class Base>
void QtContainerOf<Base>::StackWindowless(QWidget* control) {
  if (lowest_windowed_) control->stackUnder(lowest_windowed_);
}

template <class Base>
void QtContainerOf<Base>::StackWindowed(QWidget* control) {
  if (!lowest_windowed_) lowest_windowed_ = control;
}

template <class Base>
TextLabel& QtContainerOf<Base>::AddTextLabel(const TextLabelDesign& design) {
  labels_.push_back(
      std::make_unique<QtTextLabel>(design, Content(), context_.twips, QtTextLabel::Mouse::kOwn));
  StackWindowless(labels_.back()->Widget());
  return *labels_.back();
}

template <class Base>
Image& QtContainerOf<Base>::AddImage(const ImageDesign& design) {
  images_.push_back(std::make_unique<QtImage>(design, Content(),
                                              context_.twips.Pixels(design.place), context_.scale));
  StackWindowless(images_.back()->Widget());
  return *images_.back();
}

template <class Base>
void QtContainerOf<Base>::AddOutline(const Place& place, Colour colour) {
  auto* outline = new OutlineWidget(ToQColor(colour), Content());
  outline->setGeometry(context_.twips.Pixels(place));
  outline->show();
  StackWindowless(outline);
}

template <class Base>
ComboBox& QtContainerOf<Base>::AddComboBox(const ComboBoxDesign& design) {
  combo_boxes_.push_back(
      std::make_unique<QtComboBox>(design, Content(), context_.twips.Pixels(design.place)));
  StackWindowed(combo_boxes_.back()->Widget());
  return *combo_boxes_.back();
}

template <class Base>
PictureFrame& QtContainerOf<Base>::AddPictureFrame(const Container::FrameDesign& design) {
  auto frame = std::make_unique<QtPictureFrame>(design, Content(), context_);
  StackWindowed(frame->Widget());
  frames_.push_back(std::move(frame));
  return *frames_.back();
}

template <class Base>
ControlSurface& QtContainerOf<Base>::AddControlSurface(const Place& place) {
  surfaces_.push_back(std::make_unique<QtControlSurface>(place, Content(), context_.twips,
                                                         context_.handles, context_.scale));
  StackWindowed(surfaces_.back()->Widget());
  return *surfaces_.back();
}

template class QtContainerOf<DialogForm>;
template class QtContainerOf<PictureFrame>;

}  // namespace tk::qt
