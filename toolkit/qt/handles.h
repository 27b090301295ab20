// The numbers this backend hands out for the Windows calls: windows, device
// contexts and regions. Each kind counts up from its own base, far above any
// X window id, so that no handle can be mistaken for another program's window
// and a look-up is an index, fast enough for thousands of blits a frame.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QPointer>
#include <QRegion>
#include <QWidget>

#include "toolkit/types.h"

namespace tk::qt {

class QtForm;
class QtPictureBox;

// Windows' default stretch mode, until SetStretchBltMode changes it.
constexpr int kBlackOnWhite = 1;

struct DeviceContext {
  QtPictureBox* box = nullptr;
  int stretch_mode = kBlackOnWhite;
};

class Handles {
 public:
  // form is the form whose window this is, or nullptr for a control.
  Hwnd AddWindow(QWidget* widget, QtForm* form);
  Hdc AddDeviceContext(QtPictureBox* box);
  Hrgn AddRegion(const QRegion& region);

  // nullptr for a handle that is not ours or whose window is gone.
  QWidget* Widget(Hwnd hwnd) const;
  QtForm* Form(Hwnd hwnd) const;
  // The handle of a live widget, or 0 for one that has none.
  Hwnd HandleOf(const QWidget* widget) const;
  DeviceContext* Dc(Hdc hdc);
  // Hands the region over: the handle is spent afterwards.
  std::optional<QRegion> TakeRegion(Hrgn hrgn);

 private:
  struct Window {
    QPointer<QWidget> widget;
    QtForm* form = nullptr;
  };

  const Window* FindWindowEntry(Hwnd hwnd) const;

  std::vector<Window> windows_;
  std::vector<DeviceContext> dcs_;
  std::vector<std::optional<QRegion>> regions_;
};

}  // namespace tk::qt
