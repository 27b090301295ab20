#include "widgets/command.h"

#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <variant>

namespace orvella {
namespace {

constexpr int kPollMs = 100;
constexpr int kCaptionHeight = 195;  // twips
constexpr char16_t kToolboxCaption[] = u"Command";
// What a caption left out of the store reads back as: differs from the one
// written as the default, so "Command" comes back as "Command1".
constexpr char16_t kStoredCaptionDefault[] = u"Command1";

// The body's two colours, as hexadecimal texts of the toolkit's notation.
constexpr char16_t kWhiteText[] = u"&HFFFFFF";
constexpr char16_t kTintText[] = u"&HC6C5D7";

struct Channels {
  std::uint16_t red;
  std::uint16_t green;
  std::uint16_t blue;
};

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// The text read as a number and written again as six hexadecimal digits:
// digits 1-2, 3-4 and 5-6 are red, green and blue, each the high byte of its
// 16-bit channel.
Channels ChannelsOf(const char16_t* text) {
  std::uint32_t value = 0;
  for (const char16_t* c = text + 2; *c && HexDigit(*c) >= 0; ++c) {
    value = value * 16 + static_cast<std::uint32_t>(HexDigit(*c));
  }
  const auto channel = [value](int shift) {
    return static_cast<std::uint16_t>(((value >> shift) & 0xFF) << 8);
  };
  return {channel(16), channel(8), channel(0)};
}

tk::TriVertex Vertex(int x, int y, Channels colour) {
  return {.x = x, .y = y, .red = colour.red, .green = colour.green, .blue = colour.blue};
}

// A number of the store as the type it goes to; nothing when it is another
// kind of value or does not fit.
template <typename Int>
std::optional<Int> NumberOf(const PropertyValue& value) {
  const auto* number = std::get_if<std::int64_t>(&value);
  if (!number || *number < std::numeric_limits<Int>::min() ||
      *number > std::numeric_limits<Int>::max()) {
    return std::nullopt;
  }
  return static_cast<Int>(*number);
}

}  // namespace

Command::Command(tk::DialogSystem& screen, tk::Container& container, const tk::Place& place,
                 const tk::Font& ambient_font)
    : screen_(screen),
      ambient_font_(ambient_font),
      surface_(container.AddControlSurface(place)),
      LblMsg_(surface_.AddTextLabel({.place = {0, 0, place.width, kCaptionHeight},
                                     .caption = kToolboxCaption,
                                     .font = ambient_font,
                                     .fore_colour = tk::Rgb(0, 0, 0),
                                     .centred = true})),
      TmrMouse_(surface_.AddTimer(kPollMs, [this] { OnTimerTick(); })) {
  // The poll runs from design on; Initialize only starts it again.
  TmrMouse_.SetEnabled(true);
  surface_.SetTabStop(false);
  surface_.SetHandlers({
      .mouse_down = [this](const tk::MouseEvent& e) { OnMouseDown(e); },
      .mouse_move = [this](const tk::MouseEvent&) { OnMouseMove(); },
      .mouse_up = [this](const tk::MouseEvent& e) { OnMouseUp(e); },
      .got_focus = [this] { OnGotFocus(); },
      .lost_focus = [this] { OnLostFocus(); },
      .space_down = [this] { OnSpaceDown(); },
      .space_up = [this] { OnSpaceUp(); },
      .resize = [this] { ShowEnabledState(); },
  });
}

// --- Property store ---

void Command::WriteProperties(PropertyBag& bag) {
  bag.WriteProperty("Enabled", std::int64_t{enabled_}, std::int64_t{num::kTrue});
  bag.WriteProperty("Caption", LblMsg_.Caption(), tk::Text(kToolboxCaption));
  bag.WriteProperty("FirstRun", std::int64_t{first_run_}, std::int64_t{1});
  bag.WriteProperty("Font", LblMsg_.CurrentFont(), ambient_font_);
  bag.WriteProperty("FontColour", std::int64_t{LblMsg_.ForeColour()}, std::int64_t{0});
  bag.WriteProperty("Visible", std::int64_t{surface_.Opaque() ? 1 : 0}, std::int64_t{1});
  ShowNormalFace();
}

void Command::ReadProperties(PropertyBag& bag) {
  if (auto v = NumberOf<num::Boolean>(bag.ReadProperty("Enabled", std::int64_t{num::kTrue}))) {
    StoreEnabled(*v);
  }
  const PropertyValue caption = bag.ReadProperty("Caption", tk::Text(kStoredCaptionDefault));
  if (const auto* text = std::get_if<tk::Text>(&caption)) LblMsg_.SetCaption(*text);
  const PropertyValue font = bag.ReadProperty("Font", ambient_font_);
  if (const auto* whole = std::get_if<tk::Font>(&font)) LblMsg_.SetFont(*whole);
  if (auto v = NumberOf<std::uint8_t>(bag.ReadProperty("FirstRun", std::int64_t{1}))) {
    first_run_ = *v;
  }
  if (auto v = NumberOf<num::Long>(bag.ReadProperty("FontColour", std::int64_t{0}))) {
    LblMsg_.SetForeColour(static_cast<tk::Colour>(*v));
  }
  if (auto v = NumberOf<num::Integer>(bag.ReadProperty("Visible", std::int64_t{1}))) {
    surface_.SetOpaque(*v != 0);
  }
  ShowNormalFace();
}

// --- Public members ---

void Command::Initialize() {
  button_state_ = kNormal;
  TmrMouse_.SetEnabled(true);
}

void Command::SetVisible(std::uint8_t New_Visible) {
  surface_.SetOpaque(New_Visible != 0);
  if (New_Visible != 0) ShowNormalFace();
}

std::uint8_t Command::Visible() { return surface_.Opaque() ? 255 : 0; }

void Command::SetFontColour(num::Long New_FontColour) {
  LblMsg_.SetForeColour(static_cast<tk::Colour>(New_FontColour));
  ShowNormalFace();
}

num::Long Command::FontColour() {
  const auto colour = static_cast<num::Long>(LblMsg_.ForeColour());
  ShowNormalFace();
  return colour;
}

void Command::SetEnabled(num::Boolean New_Enabled) {
  StoreEnabled(New_Enabled);
  ShowEnabledState();
}

// A control that has never been through the store comes alive on the first
// reading.
num::Boolean Command::Enabled() {
  if (first_run_ == 0) {
    ShowNormalFace();
    first_run_ = 1;
    StoreEnabled(num::kTrue);
  }
  const num::Boolean result = enabled_;
  ShowEnabledState();
  return result;
}

void Command::SetCaption(const tk::Text& New_Caption) { LblMsg_.SetCaption(New_Caption); }
tk::Text Command::Caption() const { return LblMsg_.Caption(); }
void Command::SetFont(const tk::Font& New_Font) { LblMsg_.SetFont(New_Font); }
tk::Font Command::Font() const { return LblMsg_.CurrentFont(); }

void Command::StoreEnabled(num::Boolean enabled) {
  enabled_ = enabled;
  surface_.SetTabStop(IsEnabled());
}

// --- Events ---

void Command::OnMouseMove() {
  if (!IsEnabled()) return;
  if (button_state_ == kNormal) {
    button_state_ = kHighLight;
    DrawFace(kHighLightFace);
  }
  // A press dragged off and back does not bring the hover face back.
  if (button_state_ == kSelected && !left_down_) {
    button_state_ = kHighLightSelect;
    DrawFace(kHighLightSelectFace);
  }
}

void Command::OnMouseDown(const tk::MouseEvent& event) {
  if (!IsEnabled() || event.button != tk::kLeftButton) return;
  left_down_ = true;
  DrawFace(kPressedFace);
}

void Command::OnMouseUp(const tk::MouseEvent& event) {
  if (!IsEnabled()) return;
  if (event.button == tk::kLeftButton) {
    left_down_ = false;
    if (button_state_ == kHighLight) DrawFace(kNormalFace);
    if (button_state_ == kHighLightSelect) DrawFace(kHighLightSelectFace);
  }
  // Any button: the right one clicks too.
  if (button_state_ != kSelected && click_) click_();
}

void Command::OnGotFocus() {
  if (!IsEnabled()) return;
  if (button_state_ == kHighLight) {
    button_state_ = kHighLightSelect;
    DrawFace(kPressedFace);
  } else {
    button_state_ = kSelected;
    DrawFace(kSelectedFace);
  }
}

void Command::OnLostFocus() {
  space_down_ = false;
  if (!IsEnabled() || button_state_ == kNormal) return;
  button_state_ = kNormal;
  DrawFace(kNormalFace);
}

// Space sinks the face and its release clicks, whatever the pointer does
// meanwhile; a release whose press went elsewhere is not a press.
void Command::OnSpaceDown() {
  if (!IsEnabled()) return;
  space_down_ = true;
  DrawFace(kPressedFace);
}

void Command::OnSpaceUp() {
  if (!IsEnabled() || !space_down_) return;
  space_down_ = false;
  DrawFace(button_state_ == kHighLightSelect ? kHighLightSelectFace : kSelectedFace);
  if (click_) click_();
}

// The caption has no window of its own, so the pointer over it is over the
// control's window.
void Command::OnTimerTick() {
  tk::Point pointer;
  screen_.GetCursorPos(pointer);
  if (screen_.WindowFromPoint(pointer) != surface_.WindowHandle()) MouseOut();
}

void Command::MouseOut() {
  if (!IsEnabled()) return;
  if (button_state_ == kHighLight) {
    button_state_ = kNormal;
    DrawFace(kNormalFace);
  }
  if (button_state_ == kHighLightSelect) {
    button_state_ = kSelected;
    DrawFace(kSelectedFace);
  }
}

// --- Painting ---

void Command::ShowEnabledState() {
  if (IsEnabled()) {
    DrawFace(kNormalFace);
    LblMsg_.SetEnabled(true);
  } else {
    DrawFace(kDisableFace);
    LblMsg_.SetEnabled(false);
  }
}

void Command::ShowNormalFace() {
  if (!IsEnabled()) return;
  LblMsg_.SetEnabled(true);
  if (first_run_ == 0) LblMsg_.SetForeColour(tk::Rgb(0, 0, 0));
  DrawFace(kNormalFace);
}

void Command::DrawFace(const char* picture) {
  if (button_state_ == kNormal || button_state_ == kSelected) reversed_ = false;
  if (button_state_ == kHighLight) reversed_ = true;
  surface_.Clear();
  DrawGradient();
  DrawBorder(picture);
  surface_.Refresh();
  PlaceCaption();
}

// The picture's 4-pixel border, stretched along the edges to the control's
// size; its centre is never drawn, so the gradient shows through.
void Command::DrawBorder(const char* picture) {
  const int w = surface_.Width();
  const int h = surface_.Height();
  struct Piece {
    int x, y, width, height, source_x, source_y, source_width, source_height;
  };
  const std::array<Piece, 8> pieces = {{
      {1, 1, 60, 60, 0, 0, 60, 60},                 // top-left
      {60, 1, w - 120, 60, 60, 1, 840, 60},         // top
      {w - 60, 1, 60, 60, 900, 1, 60, 60},          // top-right
      {w - 60, 60, 60, h - 120, 900, 60, 60, 255},  // right
      {w - 60, h - 60, 60, 60, 900, 315, 60, 60},   // bottom-right
      {60, h - 60, w - 120, 60, 60, 315, 840, 60},  // bottom
      {1, h - 60, 60, 60, 0, 315, 60, 60},          // bottom-left
      {1, 60, 60, h - 120, 1, 60, 60, 255},         // left
  }};
  for (const Piece& p : pieces) {
    surface_.PaintPicture(picture, p.x, p.y, p.width, p.height, p.source_x, p.source_y,
                          p.source_width, p.source_height);
  }
}

// White at the top fading to the tint at the bottom, or the reverse. The
// rectangle names its corners the other way round; the colour still runs
// from the upper vertex down.
void Command::DrawGradient() {
  Channels top = ChannelsOf(kWhiteText);
  Channels bottom = ChannelsOf(kTintText);
  if (reversed_) std::swap(top, bottom);
  const std::array<tk::TriVertex, 2> vertices = {
      Vertex(0, 0, top),
      Vertex(surface_.ScaleWidth() - 1, surface_.ScaleHeight() - 1, bottom),
  };
  const tk::GradientRect rect{.upper_left = 1, .lower_right = 0};
  surface_.GradientFill(vertices.data(), 2, &rect, 1, tk::kGradientFillRectV);
  surface_.Refresh();
}

void Command::PlaceCaption() {
  const int h = surface_.Height();
  const auto top = num::RoundHalfEven((h - LblMsg_.Height() - 20) / 2.0);
  LblMsg_.Move(0, static_cast<int>(top), surface_.Width());
}

}  // namespace orvella
