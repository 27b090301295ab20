// The settings dialog's behaviour: its initial state, the choices, the file
// chooser, Save and Cancel, the link and the zoom effects.
#include "settings/settings_dialog.h"

#include "settings/repeat_text.h"
#include "settings/settings_store.h"

namespace orvella {
namespace {

constexpr int kLastTrack = 30;
// Room for any path the chooser gives, so that one the settings cannot hold
// is told about rather than lost with a failed call.
constexpr int kChosenPathBuffer = 32768;

constexpr char16_t kSaveFailed[] = u"設定を保存できませんでした。";
constexpr char16_t kFileCannotBeKept[] = u"このﾌｧｲﾙは設定に保存できません。";

tk::Text WhyItDoesNotFit(tk::ValueFit fit) {
  switch (fit) {
    case tk::ValueFit::kTooLong: return u"ﾊﾟｽが長すぎます (255ﾊﾞｲﾄまで)。";
    case tk::ValueFit::kNotInCodePage: return u"ﾊﾟｽにこのｼｽﾃﾑの文字ｺｰﾄﾞにない文字があります。";
    case tk::ValueFit::kBreaksLine: return u"ﾊﾟｽに改行があります。";
    case tk::ValueFit::kFits: break;
  }
  return {};
}

// A screen coordinate as a 16-bit one; one that does not fit is not taken.
num::Integer CoordinateOr0(int pixels) {
  return num::ToInteger(static_cast<double>(pixels)).value_or(0);
}

}  // namespace

void Orvella_P::Show() {
  Load();
  form_.ShowModal();
}

template <std::size_t N>
void Orvella_P::Mark(const std::array<tk::Image*, N>& group, int index, bool chosen) {
  if (index < 0 || index >= static_cast<int>(N)) return;
  group[static_cast<std::size_t>(index)]->SetPictureFrom(*Img_Ra[chosen ? 1 : 0]);
}

void Orvella_P::Load() {
  form_.Move((sys_.ScreenWidthTwips() - kWidth) / 2, (sys_.ScreenHeightTwips() - kHeight) / 3);
  for (const auto& button : buttons_) button->Initialize();
  BGM_Repeat->SetEnabled(false);
  Mark(Img_Data, settings_.DataMode, true);
  Mark(Img_Data, settings_.DataMode ^ 1, false);
  for (int i = 0; i < static_cast<int>(Img_BGM.size()); ++i) Mark(Img_BGM, i, false);
  Mark(Img_BGM, settings_.BgmKind, true);
  if (settings_.BgmKind == 1) BGM_Repeat->SetEnabled(true);
  Cmd_File->SetEnabled(num::ToBoolean(settings_.BgmKind == 2));
  BGM_Repeat->SetText(ListText(settings_.BgmRepeat));
  for (int track = 0; track <= kLastTrack; ++track) {
    BGM_Repeat->AddItem(ListText(static_cast<num::Integer>(track)));
  }
  lbl_Fname->SetCaption(settings_.BgmFile);
  tk::Point pointer;
  const bool known = dialogs_.GetCursorPos(pointer);
  OpenFromX = known ? CoordinateOr0(pointer.x) : 0;
  OpenFromY = known ? CoordinateOr0(pointer.y) : 0;
  ZoomOpenEffect(form_.WindowHandle());
  dialogs_.SetMousePointer(tk::MousePointer::kDefault);
}

void Orvella_P::ChooseMusic(int i) {
  settings_.BgmKind = static_cast<num::Integer>(i);
  Cmd_File->SetEnabled(num::kFalse);
  BGM_Repeat->SetEnabled(false);
  for (int member = 0; member < static_cast<int>(Img_BGM.size()); ++member) {
    Mark(Img_BGM, member, false);
  }
  Mark(Img_BGM, i, true);
  if (i == 1) BGM_Repeat->SetEnabled(true);
  if (i == 2) Cmd_File->SetEnabled(num::kTrue);
}

void Orvella_P::ChooseData(int i) {
  settings_.DataMode = static_cast<num::Integer>(i);
  Mark(Img_Data, i, true);
  Mark(Img_Data, i ^ 1, false);
}

// The chosen file is not checked: the next start forgets one that cannot be
// opened. A path the settings file cannot hold as it is would be lost at
// Save, or cut to another file's name: the user is told and the choice stays
// as it was.
void Orvella_P::ChooseFile() {
  const auto chosen = dialogs_.GetOpenFileName({.owner = form_.WindowHandle(),
                                                .filter_description = u"BGMﾌｧｲﾙ (MP3 WAV)",
                                                .filter_pattern = u"*.MP3;*.WAV",
                                                .file_buffer_size = kChosenPathBuffer,
                                                .initial_folder = settings_.BgmDir,
                                                .title = u"ﾌｧｲﾙを開く"});
  if (!chosen) return;
  if (const tk::ValueFit fit = sys_.PrivateProfile().FitOf(*chosen); fit != tk::ValueFit::kFits) {
    Tell(kFileCannotBeKept, *chosen, WhyItDoesNotFit(fit));
    return;
  }
  settings_.BgmFile = *chosen;
  lbl_Fname->SetCaption(settings_.BgmFile);
  settings_.BgmDir = FolderOfPath(settings_.BgmFile);
}

// The repeat box is read whether or not it is enabled. A write that fails
// ends the Save there, with the reason shown, and the dialog stays open for
// the user to change a choice or cancel; a failing file fails at its first
// write, which leaves it as it was.
void Orvella_P::Save() {
  if (!WriteSetting(kDataModeKey, SignPositionForm(settings_.DataMode)) ||
      !WriteSetting(kBgmKindKey, SignPositionForm(settings_.BgmKind))) {
    return;
  }
  settings_.BgmRepeat = RepeatOf(BGM_Repeat->CurrentText());
  if (!WriteSetting(kBgmRepeatKey, SignPositionForm(settings_.BgmRepeat)) ||
      !WriteSetting(kBgmFileKey, settings_.BgmFile)) {
    return;
  }
  form_.Unload();
}

bool Orvella_P::WriteSetting(const tk::Text& key, const tk::Text& value) {
  tk::Profile& profile = sys_.PrivateProfile();
  if (WriteIniValue(profile, kSettingsSection, key, value, settings_.IniFile)) return true;
  Tell(kSaveFailed, settings_.IniFile, profile.WriteFailure());
  return false;
}

void Orvella_P::Tell(const tk::Text& what, const tk::Text& path, const tk::Text& why) {
  dialogs_.MessageBoxA(form_.WindowHandle(), what + u"\n\n" + path + u"\n" + why, kDialogCaption,
                       tk::kMbOk | tk::kMbIconExclamation);
}

void Orvella_P::Cancel() { form_.Unload(); }

void Orvella_P::OpenMakersPage() {
  dialogs_.SetMousePointer(tk::MousePointer::kHourglass);
  dialogs_.ShellExecute(form_.WindowHandle(), u"open", lbl_URL->Caption(), {}, {},
                        tk::kSwShowNormal);
  dialogs_.SetMousePointer(tk::MousePointer::kDefault);
}

// Both zooms use the point saved at load, wherever the pointer is by then.
void Orvella_P::ZoomOpenEffect(tk::Hwnd window) {
  const tk::Rect point{OpenFromX, OpenFromY, OpenFromX, OpenFromY};
  tk::Rect outline;
  dialogs_.GetWindowRect(window, outline);
  dialogs_.DrawAnimatedRects(window, tk::kIdaniCaption, point, outline);
}

void Orvella_P::ZoomCloseEffect(tk::Hwnd window) {
  const tk::Rect point{OpenFromX, OpenFromY, OpenFromX, OpenFromY};
  tk::Rect outline;
  dialogs_.GetWindowRect(window, outline);
  dialogs_.DrawAnimatedRects(window, tk::kIdaniCaption, outline, point);
}

}  // namespace orvella
