// A pause that ends early when the user's input comes: a key pressed while a
// frame waits out its pause is handled by the yield that follows at once,
// not a whole pause later. The input is seen on a connection of its own, as
// XInput 2 raw events of every device, which the server sends to every client
// that asks, whoever holds a grab: the program's own connection is read by
// Qt's thread, which leaves nothing to wait on.
#pragma once

#include <chrono>

typedef struct _XDisplay Display;

namespace tk::qt {

class X11InputWait {
 public:
  // On the server the display is connected to. Without XInput 2.2 there the
  // pause is plain.
  explicit X11InputWait(Display* display);
  ~X11InputWait();
  X11InputWait(const X11InputWait&) = delete;
  X11InputWait& operator=(const X11InputWait&) = delete;

  // The input so far has reached the program's own queue, to be handled.
  void Forget();
  // Waits for the time, or until input comes that was not forgotten.
  void Sleep(std::chrono::milliseconds time);

 private:
  bool Waits() const;
  // Takes the input that has come; whether there was any.
  bool TookInput();

  Display* display_ = nullptr;
  bool raw_input_ = false;
  // Xlib is not to be called again on a connection it found lost.
  bool lost_ = false;
};

}  // namespace tk::qt
