// Command (Orvella.Command): the picture-painted push button of the settings
// dialog. Its face is a vertical two-colour gradient framed by the border of
// one of six state pictures, with the caption centred on top. A small state
// machine follows hover, focus and the left button and picks the picture; a
// 100 ms poll notices the pointer leaving. It raises Click on the release of
// any mouse button unless it only holds the focus (state 3), and when the
// Space bar pressed while it has the focus is released, as a Windows push
// button does. A disabled button ignores everything but Initialize.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "toolkit/numeric.h"
#include "toolkit/toolkit.h"
#include "widgets/property_bag.h"

namespace orvella {

class Command {
 public:
  // The states of ButtonState.
  static constexpr std::uint8_t kNone = 0;  // until Initialize
  static constexpr std::uint8_t kNormal = 1;
  static constexpr std::uint8_t kHighLight = 2;        // pointer over it, no focus
  static constexpr std::uint8_t kSelected = 3;         // focus, pointer not over it
  static constexpr std::uint8_t kHighLightSelect = 4;  // focus and pointer over it

  // Makes the control's window on `container` at `place` (twips), as a
  // control fresh from the toolbox: disabled until its properties are read,
  // its caption "Command" in the container's font.
  Command(tk::DialogSystem& screen, tk::Container& container, const tk::Place& place,
          const tk::Font& ambient_font);
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  // The container's design saved and loaded.
  void WriteProperties(PropertyBag& bag);
  void ReadProperties(PropertyBag& bag);

  void Initialize();

  void SetVisible(std::uint8_t New_Visible);
  std::uint8_t Visible();
  void SetFontColour(num::Long New_FontColour);
  num::Long FontColour();
  void SetEnabled(num::Boolean New_Enabled);
  num::Boolean Enabled();
  void SetCaption(const tk::Text& New_Caption);
  tk::Text Caption() const;
  void SetFont(const tk::Font& New_Font);
  tk::Font Font() const;

  void OnClick(std::function<void()> handler) { click_ = std::move(handler); }

  std::uint8_t ButtonState() const { return button_state_; }
  bool Reversed() const { return reversed_; }

 private:
  // The six state pictures, by their built-in names.
  static constexpr char kNormalFace[] = "button_normal";
  static constexpr char kHighLightFace[] = "button_highlight";
  static constexpr char kPressedFace[] = "button_pressed";
  static constexpr char kDisableFace[] = "button_disable";
  static constexpr char kHighLightSelectFace[] = "button_highlightselect";
  static constexpr char kSelectedFace[] = "button_selected";

  bool IsEnabled() const { return num::IsTrue(enabled_); }
  // Enabled as stored; Tab passes a disabled button by, as it does a
  // disabled Windows button.
  void StoreEnabled(num::Boolean enabled);

  void OnMouseDown(const tk::MouseEvent& event);
  void OnMouseMove();
  void OnMouseUp(const tk::MouseEvent& event);
  void OnGotFocus();
  void OnLostFocus();
  void OnSpaceDown();
  void OnSpaceUp();
  void OnTimerTick();
  void MouseOut();

  void ShowEnabledState();
  void ShowNormalFace();
  void DrawFace(const char* picture);
  void DrawBorder(const char* picture);
  void DrawGradient();
  void PlaceCaption();

  tk::DialogSystem& screen_;
  tk::Font ambient_font_;
  tk::ControlSurface& surface_;
  tk::TextLabel& LblMsg_;
  tk::Timer& TmrMouse_;
  std::function<void()> click_;

  num::Boolean enabled_ = num::kFalse;
  std::uint8_t button_state_ = kNone;
  bool left_down_ = false;
  bool space_down_ = false;
  bool reversed_ = false;
  std::uint8_t first_run_ = 0;
};

}  // namespace orvella
