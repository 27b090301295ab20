// The window toolkit as the settings dialog and its image buttons see it: a
// fixed dialog form shown modally, a picture box holding the dialog's other
// controls, fixed-size labels, option pictures, outline rectangles, a combo
// box, the surface of a user-made control, and the Windows calls the dialog
// makes (GetCursorPos, WindowFromPoint, GetWindowRect, DrawAnimatedRects,
// GetOpenFileNameA, ShellExecuteA, GradientFill), each with Windows' meaning
// so that a Win32 backend is a thin translation.
//
// Units: every control is placed and sized in twips relative to its container,
// as the dialog's design gives them; the backend converts them to pixels at
// the screen's twips per pixel (System::TwipsPerPixelX/Y), each value to the
// nearest pixel. The form's line drawing and client size, GradientFill and
// the screen calls are in pixels, as Windows has them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "toolkit/types.h"

namespace tk {

struct MouseEvent;
class Timer;

// A POINT: screen or client pixels.
struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// DrawAnimatedRects' caption animation, with its Windows value.
constexpr int kIdaniCaption = 3;
// ShellExecuteA's show command, with its Windows value.
constexpr int kSwShowNormal = 1;
// MessageBoxA's OK button and exclamation-mark icon, with their Windows values.
constexpr unsigned kMbOk = 0x00000000;
constexpr unsigned kMbIconExclamation = 0x00000030;
constexpr int kIdOk = 1;
// GradientFill's vertical mode, with its Windows value.
constexpr unsigned kGradientFillRectV = 0x00000001;

// The application-wide mouse pointer, with the toolkit's values.
enum class MousePointer { kDefault = 0, kHourglass = 11 };

// A font as the program names it; a backend without it substitutes a font
// that shows the same script.
struct Font {
  Text name;
  double point_size = 9.75;
  bool japanese_charset = false;  // the Shift-JIS character set
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// Left, top, width and height in twips of the container.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Place&) const = default;
};

// The handlers a control may have. Each control calls those of its events:
// labels and images the mouse and click; the control surface the mouse, the
// focus, the Space bar going down and up while it has the focus (a key held
// down is not repeated) and the resize. A click is a left button going down and up over the
// control. Mouse positions are pixels of the control. Like all input they are
// called only while the program yields or a modal form waits.
struct ControlHandlers {
  std::function<void(const MouseEvent&)> mouse_down;
  std::function<void(const MouseEvent&)> mouse_move;
  std::function<void(const MouseEvent&)> mouse_up;
  std::function<void()> click;
  std::function<void()> got_focus;
  std::function<void()> lost_focus;
  std::function<void()> space_down;
  std::function<void()> space_up;
  std::function<void()> resize;
};

struct TextLabelDesign {
  Place place;
  Text caption;
  Font font;
  Colour fore_colour = Rgb(0, 0, 0);
  bool centred = false;  // else left-aligned
  bool single_border = false;
  bool hand_pointer = false;  // the pointing hand while the pointer is over it
};

// A label of a fixed size with a transparent background; its text wraps
// inside it. A disabled label is drawn greyed and gets no mouse events.
class TextLabel {
 public:
  virtual ~TextLabel() = default;
  virtual void SetCaption(const Text& caption) = 0;
  virtual Text Caption() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetForeColour(Colour colour) = 0;
  virtual Colour ForeColour() const = 0;
  // The font replaced whole.
  virtual void SetFont(const Font& font) = 0;
  virtual Font CurrentFont() const = 0;
  // Twips of the container; the height stays.
  virtual void Move(int left, int top, int width) = 0;
  virtual int Height() const = 0;  // twips
  virtual void SetHandlers(ControlHandlers handlers) = 0;
};

struct ImageDesign {
  Place place;
  // A built-in picture ("mark_blank", "mark_chosen", 12 x 12 pixels), drawn
  // at the top left of the image unstretched.
  std::string picture;
};

// An image control: a picture without a window of its own.
class Image {
 public:
  virtual ~Image() = default;
  // The picture becomes the one `other` holds now.
  virtual void SetPictureFrom(const Image& other) = 0;
  virtual void SetHandlers(ControlHandlers handlers) = 0;
};

struct ComboBoxDesign {
  Place place;  // the height is the edit field's; the list drops below it
  Font font;
  Colour back_colour = Rgb(255, 255, 255);
};

// A drop-down combo box whose text can also be typed.
class ComboBox {
 public:
  virtual ~ComboBox() = default;
  virtual Text CurrentText() const = 0;
  virtual void SetText(const Text& text) = 0;
  virtual void AddItem(const Text& item) = 0;  // at the end of the list
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
};

class PictureFrame;
class ControlSurface;

// What holds controls: the dialog form and a picture frame. Controls are
// stacked in the order they are added, the latest on top; windowless ones
// (labels, images, outlines) are drawn over the container's own drawing and
// picture, below the windowed ones (frames, combo boxes, surfaces).
class Container {
 public:
  virtual ~Container() = default;
  virtual TextLabel& AddTextLabel(const TextLabelDesign& design) = 0;
  virtual Image& AddImage(const ImageDesign& design) = 0;
  // A rectangle outline shape, one pixel wide, transparent inside.
  virtual void AddOutline(const Place& place, Colour colour) = 0;
  virtual ComboBox& AddComboBox(const ComboBoxDesign& design) = 0;
  struct FrameDesign {
    Place place;  // the size is replaced by the picture's and the border's
    // A built-in picture ("dialog_backdrop", 541 x 240 pixels) the frame sizes
    // itself to, within a single border.
    std::string picture;
  };
  virtual PictureFrame& AddPictureFrame(const FrameDesign& design) = 0;
  // The window of a user-made control (the image button), which paints
  // itself.
  virtual ControlSurface& AddControlSurface(const Place& place) = 0;
};

// A picture box with a single border showing a built-in picture, and the
// container of the controls placed on it.
class PictureFrame : public Container {
 public:
  virtual Hwnd WindowHandle() = 0;
};

// TRIVERTEX and GRADIENT_RECT of GradientFill: pixel coordinates and 16-bit
// colour channels (the colour's byte in the high byte).
struct TriVertex {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint16_t red = 0;
  std::uint16_t green = 0;
  std::uint16_t blue = 0;
  std::uint16_t alpha = 0;
  bool operator==(const TriVertex&) const = default;
};
struct GradientRect {
  std::uint32_t upper_left = 0;
  std::uint32_t lower_right = 0;
  bool operator==(const GradientRect&) const = default;
};

// The surface of a user-made control: a child window of its own with a
// persistent image (drawing shows at Refresh), which can take the focus. Its
// mouse events come to its handlers; so do those of the labels on it, which
// have no window of their own. A button pressed on it gives it the focus
// first (got_focus before mouse_down), as Windows' controls take it; it loses
// the focus when another window of the program takes it.
class ControlSurface {
 public:
  virtual ~ControlSurface() = default;
  virtual Hwnd WindowHandle() = 0;
  virtual int Width() const = 0;  // twips
  virtual int Height() const = 0;
  virtual int ScaleWidth() const = 0;  // pixels of the client area
  virtual int ScaleHeight() const = 0;
  // Opaque: the surface shows its own image; transparent: the container shows
  // through where nothing has been drawn.
  virtual void SetOpaque(bool opaque) = 0;
  virtual bool Opaque() const = 0;
  // Cls: the persistent image cleared to the background.
  virtual void Clear() = 0;
  // GradientFill(dc, vertices, count, rects, count, mode) on the persistent
  // image, in pixels. A rectangle covers its two vertices' bounding box, the
  // right column and bottom row left out, whichever vertex it names first; in
  // GRADIENT_FILL_RECT_V mode the colour runs from the vertex with the smaller
  // y on the top row to the other on the bottom row. False when nothing was
  // drawn.
  virtual bool GradientFill(const TriVertex* vertices, int vertex_count, const GradientRect* rects,
                            int rect_count, unsigned mode) = 0;
  // PaintPicture: copies the source rectangle of a built-in picture ("button_
  // normal", "button_highlight", "button_pressed", "button_disable",
  // "button_highlightselect", "button_selected", 64 x 25 pixels) to the
  // destination rectangle of the persistent image, stretched where the sizes
  // differ. All in twips; each rectangle's left and top are taken to the
  // nearest pixel, and so are its right and bottom edges.
  virtual void PaintPicture(const std::string& picture, int x, int y, int width, int height,
                            int source_x, int source_y, int source_width, int source_height) = 0;
  // Shows the persistent image.
  virtual void Refresh() = 0;
  // A label on the surface, placed in the surface's twips.
  virtual TextLabel& AddTextLabel(const TextLabelDesign& design) = 0;
  // A timer of the control, stopped until enabled.
  virtual Timer& AddTimer(int interval_ms, std::function<void()> on_tick) = 0;
  virtual void SetHandlers(ControlHandlers handlers) = 0;
  // Whether Tab stops at the control; a click gives it the focus either way.
  virtual void SetTabStop(bool stops) = 0;
};

struct DialogFormDesign {
  Text caption;
  int width = 0;  // outer size in twips
  int height = 0;
  Colour back_colour = Rgb(0xC0, 0xC0, 0xC0);
};

// A dialog form: a fixed single border with a close box, no minimise or
// maximise buttons, the program's icon, a pixel scale and a persistent image
// (its drawing shows and repaints from there). It is hidden until ShowModal.
class DialogForm : public Container {
 public:
  virtual Hwnd WindowHandle() = 0;
  // Left and top of the outer window in twips of the screen.
  virtual void Move(int left, int top) = 0;
  virtual int ScaleWidth() const = 0;  // pixels of the client area
  virtual int ScaleHeight() const = 0;
  // Line from (x1, y1) to (x2, y2) in client pixels into the persistent
  // image, the last point left out, as the Windows LineTo draws.
  virtual void Line(int x1, int y1, int x2, int y2, Colour colour) = 0;
  // Called when the form is first shown and whenever its size changes.
  virtual void SetPaint(std::function<void()> handler) = 0;
  // Shows the form and handles messages until it has been unloaded.
  virtual void ShowModal() = 0;
  // Runs the unload handler, then destroys the window (which ends ShowModal).
  // May be called from inside a handler of one of the form's controls (Save
  // and Cancel are image button clicks): the controls' objects stay valid
  // until that handler has returned.
  virtual void Unload() = 0;
  virtual void SetUnload(std::function<void()> handler) = 0;
  // The close box; without a handler the backend unloads the form.
  virtual void SetCloseRequest(std::function<void()> handler) = 0;
  // Enter and Escape pressed anywhere in the form, as a Windows dialog's
  // default and cancel buttons take them; a control that uses the key itself
  // (an open drop-down list) keeps it. Tab and Shift+Tab move the focus
  // through the controls that take it, in the order they were added.
  virtual void SetDialogKeys(std::function<void()> enter, std::function<void()> escape) = 0;
};

// GetOpenFileNameA's request, as the dialog fills its OPENFILENAMEA: one
// filter entry, the buffer sizes, the starting folder and the title; every
// other field 0 (flags 0, the program's own instance).
struct OpenFileRequest {
  Hwnd owner = 0;
  Text filter_description;     // "BGMﾌｧｲﾙ (MP3 WAV)"
  Text filter_pattern;         // "*.MP3;*.WAV"; a non-Windows backend matches any case
  int file_buffer_size = 255;  // characters, NUL included
  int title_buffer_size = 255;
  Text initial_folder;
  Text title;
  unsigned flags = 0;
};

// The calls the dialog and its image buttons make, beside the forms.
class DialogSystem {
 public:
  virtual ~DialogSystem() = default;
  virtual DialogForm& CreateDialogForm(const DialogFormDesign& design) = 0;
  // GetCursorPos: false when the position cannot be read.
  virtual bool GetCursorPos(Point& point) = 0;
  // WindowFromPoint: the window under the screen point, 0 for none.
  virtual Hwnd WindowFromPoint(Point point) = 0;
  // GetWindowRect: the window's outer rectangle on the screen.
  virtual bool GetWindowRect(Hwnd window, Rect& rect) = 0;
  // DrawAnimatedRects(window, animation, from, to): the zoom of a window
  // opening out of or closing into a rectangle; returns when it has played.
  virtual bool DrawAnimatedRects(Hwnd window, int animation, const Rect& from, const Rect& to) = 0;
  // GetOpenFileNameA: the chosen path, cut to the buffer as Windows does;
  // nothing when the user cancelled or the call failed.
  virtual std::optional<Text> GetOpenFileName(const OpenFileRequest& request) = 0;
  // ShellExecuteA(owner, operation, file, parameters, folder, show): above 32
  // on success.
  virtual std::int64_t ShellExecute(Hwnd owner, const Text& operation, const Text& file,
                                    const Text& parameters, const Text& folder, int show) = 0;
  // Screen.MousePointer: the pointer over every window of the program.
  virtual void SetMousePointer(MousePointer pointer) = 0;
  // MessageBoxA(owner, text, caption, type): a message over the owner, which
  // takes no input until the box is closed; returns the button's number then.
  virtual int MessageBoxA(Hwnd owner, const Text& text, const Text& caption, unsigned type) = 0;
};

}  // namespace tk
