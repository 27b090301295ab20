// The surface of a user-made control: a child widget with an X window of its
// own, so that the window under the pointer tells it from its container, and
// a persistent image that it shows. The image holds the screen's device
// pixels, its drawing given in layout pixels: a picture painted on it keeps
// the detail of its larger version. The labels on it pass their mouse on to
// it.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/dialog.h"
#include "toolkit/qt/control_input.h"
#include "toolkit/qt/device_scale.h"
#include "toolkit/qt/handles.h"
#include "toolkit/qt/text_label.h"
#include "toolkit/qt/timer.h"
#include "toolkit/qt/twips.h"

namespace tk::qt {

class SurfaceWidget final : public MouseToHandlers<QWidget> {
 public:
  // The image belongs to the surface and outlives the widget; it holds the
  // widget's device pixels at this scale.
  SurfaceWidget(const QImage& image, QWidget* parent, DeviceScale scale);

  // Called at a resize, before the handler: the image takes the new size.
  std::function<void(const QSize&)> resized;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const QImage& image_;
  DeviceScale scale_;
};

class QtControlSurface final : public ControlSurface {
 public:
  QtControlSurface(const Place& place, QWidget* parent, TwipsPerPixel twips, Handles& handles,
                   DeviceScale scale);

  Hwnd WindowHandle() override { return hwnd_; }
  int Width() const override { return place_.width; }
  int Height() const override { return place_.height; }
  int ScaleWidth() const override { return size_.width(); }
  int ScaleHeight() const override { return size_.height(); }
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
  void SetHandlers(ControlHandlers handlers) override;
  void SetTabStop(bool stops) override;

  const QImage& Image() const { return image_; }
  SurfaceWidget* Widget() const { return widget_; }

 private:
  void Resized(const QSize& size);
  QImage& Picture(const std::string& name);

  Place place_;
  TwipsPerPixel twips_;
  DeviceScale scale_;
  QSize size_;    // layout pixels
  QImage image_;  // device pixels
  bool opaque_ = true;
  QPointer<SurfaceWidget> widget_;
  Hwnd hwnd_;
  std::map<std::string, QImage> pictures_;
  std::vector<std::unique_ptr<QtTextLabel>> labels_;
  std::vector<std::unique_ptr<QtTimer>> timers_;
};

}  // namespace tk::qt
