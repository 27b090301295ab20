// Tells of X windows destroyed by anyone, this program included, as the X
// server reports them to Qt. Qt itself takes no notice when another client
// destroys one of its windows, and would go on drawing into nothing.
#pragma once

#include <functional>

#include <QAbstractNativeEventFilter>

#include "toolkit/x11/x11_windows.h"

namespace tk::qt {

class X11DestroyWatch final : public QAbstractNativeEventFilter {
 public:
  // Installs itself in the application for as long as it lives.
  explicit X11DestroyWatch(std::function<void(XWindow)> on_destroyed);
  ~X11DestroyWatch() override;
  X11DestroyWatch(const X11DestroyWatch&) = delete;
  X11DestroyWatch& operator=(const X11DestroyWatch&) = delete;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  std::function<void(XWindow)> on_destroyed_;
};

}  // namespace tk::qt
