// The settings dialog as designed: its form and the controls on it, with
// their places in twips and their handlers.
#include "settings/settings_dialog.h"

#include "settings/dialog_gradient.h"
#include "widgets/property_bag.h"

namespace orvella {
namespace {

const tk::Colour kWhite = tk::Rgb(0xFF, 0xFF, 0xFF);

tk::Font DialogFont() {
  return {.name = u"ＭＳ Ｐゴシック", .point_size = 9.75, .japanese_charset = true};
}

struct LabelStyle {
  bool centred = false;
  bool single_border = false;
  bool link = false;
};

tk::TextLabel& AddLabel(tk::Container& on, const tk::Place& place, const tk::Text& caption,
                        LabelStyle style = {}) {
  tk::Font font = DialogFont();
  font.underline = style.link;
  return on.AddTextLabel({.place = place,
                          .caption = caption,
                          .font = font,
                          .fore_colour = kWhite,
                          .centred = style.centred,
                          .single_border = style.single_border,
                          .hand_pointer = style.link});
}

tk::Image* AddOption(tk::Container& on, int left, int top) {
  return &on.AddImage({.place = {left, top, 180, 180}, .picture = "mark_blank"});
}

}  // namespace

Orvella_P::Orvella_P(tk::System& sys, Settings& settings)
    : sys_(sys),
      settings_(settings),
      dialogs_(sys.Dialogs()),
      form_(dialogs_.CreateDialogForm(
          {.caption = kDialogCaption, .width = kWidth, .height = kHeight})) {
  BuildFrame();
  BuildMusicGroup();
  BuildDataGroup();
  BuildButtonsAndLink();
  // Below the visible area: only their pictures are used.
  Img_Ra[1] = &form_.AddImage({.place = {1680, 5220, 180, 180}, .picture = "mark_chosen"});
  Img_Ra[0] = &form_.AddImage({.place = {1680, 5460, 180, 180}, .picture = "mark_blank"});
  form_.SetPaint([this] { PaintGradient(form_); });
  form_.SetUnload([this] { ZoomCloseEffect(form_.WindowHandle()); });
}

void Orvella_P::BuildFrame() {
  Pic_C = &form_.AddPictureFrame({.place = {120, 120, 8175, 3660}, .picture = "dialog_backdrop"});
}

void Orvella_P::BuildMusicGroup() {
  tk::Container& c = *Pic_C;
  c.AddOutline({300, 300, 1695, 315}, kWhite);
  AddLabel(c, {300, 360, 1665, 195}, u"BGM", {.centred = true});
  struct Option {
    int index;
    int top;
    int label_width;
    const char16_t* text;
  };
  for (const Option& o : {Option{1, 840, 645, u"音楽CD"}, Option{0, 1140, 330, u"なし"},
                          Option{2, 1440, 900, u"MP3、WAV"}}) {
    // Any mouse button chooses, on the mark and on its text alike.
    const tk::ControlHandlers choose{
        .mouse_down = [this, i = o.index](const tk::MouseEvent&) { ChooseMusic(i); }};
    Img_BGM[static_cast<std::size_t>(o.index)] = AddOption(c, 420, o.top);
    Img_BGM[static_cast<std::size_t>(o.index)]->SetHandlers(choose);
    AddLabel(c, {660, o.top, o.label_width, 195}, o.text).SetHandlers(choose);
  }
  BGM_Repeat = &c.AddComboBox({.place = {1680, 780, 615, 300}, .font = DialogFont()});
  AddLabel(c, {2340, 840, 990, 195}, u"曲目をﾘﾋﾟｰﾄ");
  Cmd_File = &AddButton({1680, 1380, 555, 315}, u"...");
  Cmd_File->OnClick([this] { ChooseFile(); });
  lbl_Fname = &AddLabel(c, {660, 1740, 7215, 495}, {}, {.single_border = true});
}

void Orvella_P::BuildDataGroup() {
  tk::Container& c = *Pic_C;
  c.AddOutline({4740, 300, 1695, 315}, kWhite);
  AddLabel(c, {4740, 360, 1695, 195}, u"惑星のﾃﾞｰﾀ説明", {.centred = true});
  struct Option {
    int index;
    int left;
    const char16_t* text;
  };
  for (const Option& o : {Option{0, 5640, u"なし"}, Option{1, 6480, u"あり"}}) {
    // Only a click chooses here.
    const tk::ControlHandlers choose{.click = [this, i = o.index] { ChooseData(i); }};
    Img_Data[static_cast<std::size_t>(o.index)] = AddOption(c, o.left, 780);
    Img_Data[static_cast<std::size_t>(o.index)]->SetHandlers(choose);
    AddLabel(c, {o.left + 240, 780, 330, 195}, o.text).SetHandlers(choose);
  }
}

void Orvella_P::BuildButtonsAndLink() {
  Cmd_Set = &AddButton({6660, 2580, 1215, 375}, u"設定");
  Cmd_Set->OnClick([this] { Save(); });
  Cmd_Can = &AddButton({6660, 3000, 1215, 375}, u"ｷｬﾝｾﾙ");
  Cmd_Can->OnClick([this] { Cancel(); });
  // The keyboard's way to the two: 設定 is the default button, ｷｬﾝｾﾙ the
  // cancel one.
  form_.SetDialogKeys([this] { Save(); }, [this] { Cancel(); });
  lbl_URL = &AddLabel(*Pic_C, {420, 3240, 3105, 195}, kMakersPage, {.link = true});
  lbl_URL->SetHandlers({.click = [this] { OpenMakersPage(); }});
}

// An image button loaded from a design that keeps its caption and font.
Command& Orvella_P::AddButton(const tk::Place& place, const tk::Text& caption) {
  Command& button =
      *buttons_.emplace_back(std::make_unique<Command>(dialogs_, *Pic_C, place, DialogFont()));
  MemoryPropertyBag design;
  design.WriteProperty("Caption", caption, tk::Text(u"Command"));
  design.WriteProperty("Font", DialogFont(), tk::Font{});
  button.ReadProperties(design);
  return button;
}

}  // namespace orvella
