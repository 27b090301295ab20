// The window toolkit as the saver sees it: forms with picture boxes, labels and
// timers, the Windows drawing calls on device contexts, and the application's
// services (screen, command line, yield, sleep, end, random numbers, cursor,
// window lookup). A backend implements these for one platform; the core never
// sees anything else of the platform.
//
// Geometry follows the toolkit the saver was designed on: a form is placed in
// twips, the controls on it in pixels (the saver's forms use a pixel scale).
#pragma once

#include <functional>
#include <string>

#include "toolkit/dialog.h"
#include "toolkit/profile.h"
#include "toolkit/types.h"
#include "toolkit/window_calls.h"

namespace tk {

struct MouseEvent {
  int button = 0;  // kLeftButton, kRightButton, kMiddleButton (or-ed for moves)
  int shift = 0;
  float x = 0;  // pixels of the control that received the event
  float y = 0;
};

// Input handlers of a form or a control. The toolkit calls them only while the
// program yields (System::DoEvents), never in the middle of other code.
struct InputHandlers {
  std::function<void(int key_code, int shift)> key_down;
  std::function<void(const MouseEvent&)> mouse_down;
  std::function<void(const MouseEvent&)> mouse_move;
};

class Timer {
 public:
  virtual ~Timer() = default;
  // Ticks come every interval while enabled, delivered only inside a yield.
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
};

struct PictureBoxDesign {
  bool visible = true;
  bool auto_redraw = true;
  Colour back_colour = Rgb(0, 0, 0);
  int width = 0;  // pixels; replaced by the picture's size when there is one
  int height = 0;
  // Name of a built-in picture ("space", "planet1" ... "planet8"); the box
  // sizes itself to it. Empty for none.
  std::string picture;
};

// A picture box: a drawing surface with a device context. A visible box is a
// child window of its form; a hidden one is only its off-screen image.
class PictureBox {
 public:
  virtual ~PictureBox() = default;
  virtual Hdc DeviceContext() = 0;
  virtual Hwnd WindowHandle() = 0;  // 0 for a hidden box
  virtual int Width() const = 0;    // pixels
  virtual int Height() const = 0;
  virtual void Resize(int width, int height) = 0;
  // Left and top in the form's pixels; a half pixel is the backend's to place.
  virtual void Move(double left, double top) = 0;
  virtual void SetBackColour(Colour colour) = 0;
  // On: drawing goes to the persistent image and shows at Refresh. Off:
  // drawing shows at once.
  virtual void SetAutoRedraw(bool on) = 0;
  // Fills the rectangle between the two corners, both included and clipped to
  // the box (the box-filled line of the toolkit).
  virtual void FillBox(int x1, int y1, int x2, int y2, Colour colour) = 0;
  virtual void SetPixel(int x, int y, Colour colour) = 0;
  virtual void Refresh() = 0;
  virtual void SetInputHandlers(InputHandlers handlers) = 0;
};

struct LabelDesign {
  float left = 0;  // pixels
  float top = 0;
  Colour fore_colour = Rgb(0, 0, 0);
  // The font as the program names it; a backend without it substitutes a
  // font that shows the same script.
  Text font_name;
  double point_size = 9.75;
  bool japanese_charset = false;
};

// A label with a transparent background that sizes itself to its caption.
class Label {
 public:
  virtual ~Label() = default;
  virtual void SetCaption(const Text& caption) = 0;
  virtual const Text& Caption() const = 0;
  virtual float Left() const = 0;
  virtual void SetLeft(float left) = 0;
  virtual float Width() const = 0;  // pixels, of the current caption as drawn
};

// An image: a built-in picture, stretched to the control's size, that takes
// no input.
struct StretchImageDesign {
  // Name of a built-in picture ("preview").
  std::string picture;
};

class StretchImage {
 public:
  virtual ~StretchImage() = default;
  // Left, top, width and height in the form's pixels.
  virtual void Move(double left, double top, double width, double height) = 0;
};

struct FormDesign {
  Text caption;
  bool borderless = true;
  bool in_taskbar = false;
};

class Form {
 public:
  virtual ~Form() = default;
  virtual Hwnd WindowHandle() = 0;
  virtual void Move(double left, double top, double width, double height) = 0;  // twips
  virtual void SetBackColour(Colour colour) = 0;
  virtual void SetWindowStateNormal() = 0;
  virtual void Show() = 0;
  // Runs the query-unload handler, then destroys the window.
  virtual void Unload() = 0;

  virtual PictureBox& AddPictureBox(const PictureBoxDesign& design) = 0;
  virtual Label& AddLabel(const LabelDesign& design) = 0;
  virtual Timer& AddTimer(int interval_ms, std::function<void()> on_tick) = 0;
  virtual StretchImage& AddStretchImage(const StretchImageDesign& design) = 0;

  // Key preview is always on: every key reaches the form's key handler.
  virtual void SetInputHandlers(InputHandlers handlers) = 0;
  virtual void SetQueryUnload(std::function<void()> handler) = 0;
  // A request from outside to close: the window manager's or the system's
  // close, the window destroyed under the program, the session ending, or the
  // process told to stop (a signal). Delivered inside a yield like input.
  // Without a handler the backend unloads the form.
  virtual void SetCloseRequest(std::function<void()> handler) = 0;
};

// The Windows drawing and window calls the scenes make, with Windows' meaning.
// Results are what the platform returns; the scenes store them and never test.
class Gdi {
 public:
  virtual ~Gdi() = default;
  virtual int BitBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy,
                     std::uint32_t rop) = 0;
  virtual int StretchBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy, int sw,
                         int sh, std::uint32_t rop) = 0;
  virtual int SetStretchBltMode(Hdc dc, int mode) = 0;
  virtual Hrgn CreateEllipticRgn(int left, int top, int right, int bottom) = 0;
  // The region belongs to the window from here on.
  virtual int SetWindowRgn(Hwnd window, Hrgn region, bool redraw) = 0;
  virtual int SetWindowPos(Hwnd window, Hwnd insert_after, int x, int y, int cx, int cy,
                           unsigned flags) = 0;
};

class System {
 public:
  virtual ~System() = default;

  virtual Form& CreateForm(const FormDesign& design) = 0;
  virtual Gdi& Graphics() = 0;
  // The settings dialog's forms and calls (toolkit/dialog.h).
  virtual DialogSystem& Dialogs() = 0;
  virtual WindowCalls& Windows() = 0;

  virtual int ScreenWidthTwips() const = 0;
  virtual int ScreenHeightTwips() const = 0;
  virtual int TwipsPerPixelX() const = 0;
  virtual int TwipsPerPixelY() const = 0;

  // The system's settings (INI) files.
  virtual Profile& PrivateProfile() = 0;

  // The folder the program runs from, and the arguments after its own path.
  virtual Text AppFolder() const = 0;
  virtual Text CommandTail() const = 0;
  // The folder of the settings file: the program's own on Windows; a system
  // whose users keep their settings elsewhere says where.
  virtual Text SettingsFolder() const { return AppFolder(); }

  // Handles every pending message (input, timer ticks, painting) and returns.
  virtual void DoEvents() = 0;
  virtual void Sleep(int ms) = 0;
  // A steady clock for pacing, in microseconds from an arbitrary start.
  virtual std::int64_t Microseconds() const = 0;
  // Stops the program on the spot: no further statement of the caller runs.
  [[noreturn]] virtual void End() = 0;

  // Uniform in [0, 1), single precision; Randomize reseeds from the clock.
  virtual float Rnd() = 0;
  virtual void Randomize() = 0;

  // The Windows display counter: returns the new count.
  virtual int ShowCursor(bool show) = 0;
  // A top-level window whose title is exactly this, or 0.
  virtual Hwnd FindWindow(const Text& title) = 0;
  // Claims, atomically, the one place on the screen that a saver or a settings
  // dialog holds, and keeps it until the program ends. False when another
  // program holds it: two starts at the same moment cannot both win, as they
  // can both miss the other's window.
  virtual bool ClaimInstance() = 0;
};

}  // namespace tk
