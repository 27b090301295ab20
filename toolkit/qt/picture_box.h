// A picture box: its persistent image is an RGB32 QImage that every drawing
// call writes straight into; a visible box also has a widget on its form that
// shows the image. What the screen shows differs from the image only where
// the box drew since the last present, so a present repaints just that. The
// box is sized and drawn on in layout pixels; its image holds device pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QImage>
#include <QPointer>
#include <QRect>

#include "toolkit/qt/changed_rows.h"
#include "toolkit/qt/device_scale.h"
#include "toolkit/qt/handles.h"
#include "toolkit/qt/picture_widget.h"
#include "toolkit/raster.h"
#include "toolkit/toolkit.h"

namespace tk::qt {

class QtPictureBox final : public PictureBox {
 public:
  // A box on a form that is gone keeps only its image.
  QtPictureBox(const PictureBoxDesign& design, QWidget* form, Handles& handles, DeviceScale scale);

  Hdc DeviceContext() override { return dc_; }
  Hwnd WindowHandle() override { return hwnd_; }
  int Width() const override { return size_.width(); }
  int Height() const override { return size_.height(); }
  void Resize(int width, int height) override;
  void Move(double left, double top) override;
  void SetBackColour(Colour colour) override;
  void SetAutoRedraw(bool on) override { auto_redraw_ = on; }
  void FillBox(int x1, int y1, int x2, int y2, Colour colour) override;
  void SetPixel(int x, int y, Colour colour) override;
  void Refresh() override;
  void SetInputHandlers(InputHandlers handlers) override;

  // The image for the drawing calls, in device pixels; Drew must follow each
  // change, with the device rectangle the change may have touched.
  const raster::View& Pixels() const {
    Decode();
    return pixels_;
  }
  const DeviceScale& Scale() const { return scale_; }
  void Drew(const QRect& area);
  // Shows what was drawn without the persistent image since the last call.
  void ShowDrawing();

  const QImage& Image() const {
    Decode();
    return image_;
  }
  // What is drawn but not yet presented.
  const ChangedRows& Changed() const { return changed_; }
  QWidget* Widget() const { return widget_; }

 private:
  // After image_ is replaced: it is not shared, so the view stays valid
  // until the next replacement (the data display's thousands of blits a frame
  // would otherwise each ask QImage for its bits).
  void TookImage() const;
  // Decodes a picture not yet decoded.
  void Decode() const;
  QRect Bounds() const { return {0, 0, pixels_.width, pixels_.height}; }
  void Present(bool now);

  DeviceScale scale_;
  QSize size_;
  // A visible box on a form's backdrop puts its image on the screen itself.
  bool on_screen_;
  // The image, its view and what changed in it are made when a picture is
  // first needed, which may be in a call that only reads the box.
  mutable QImage image_;
  mutable raster::View pixels_;
  // The picture still to be decoded.
  mutable std::string picture_;
  Colour back_colour_;
  bool auto_redraw_;
  // Drawn without the persistent image since the last present: shown at the yield.
  bool dirty_ = false;
  mutable ChangedRows changed_;
  // A row of the last fill's colour, to compare rows with.
  std::vector<std::uint32_t> fill_row_;
  QPointer<PictureWidget> widget_;
  Hdc dc_;
  Hwnd hwnd_ = 0;
};

}  // namespace tk::qt
