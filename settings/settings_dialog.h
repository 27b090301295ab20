// Orvella_P, the settings dialog: shows the settings held in memory, lets the
// user choose the data lines, the music, the CD track to repeat and the music
// file, and writes all four keys on Save. It zooms open out of the point the
// pointer was at when it loaded and closes back into the same point. The
// choices change the settings at once; only Save writes them.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "settings/settings.h"
#include "toolkit/toolkit.h"
#include "widgets/command.h"

namespace orvella {

inline constexpr char16_t kDialogCaption[] = u"Orvellaの設定";
// The maker's web page, shown and opened by the link.
inline constexpr char16_t kMakersPage[] = u"https://orvella.example.org/";

class Orvella_P {
 public:
  // Builds the form and its controls as designed, hidden.
  Orvella_P(tk::System& sys, Settings& settings);
  Orvella_P(const Orvella_P&) = delete;
  Orvella_P& operator=(const Orvella_P&) = delete;

  // Sets the initial state, then shows the dialog modally; returns once it
  // has closed, by Save, Cancel or the close box.
  void Show();

 private:
  static constexpr int kWidth = 8445;  // twips, outer
  static constexpr int kHeight = 3945;

  void BuildFrame();
  void BuildMusicGroup();
  void BuildDataGroup();
  void BuildButtonsAndLink();
  Command& AddButton(const tk::Place& place, const tk::Text& caption);

  void Load();
  void ChooseMusic(int i);
  void ChooseData(int i);
  void ChooseFile();
  void Save();
  bool WriteSetting(const tk::Text& key, const tk::Text& value);
  // A message box over the dialog: what went wrong, the path it concerns and
  // why.
  void Tell(const tk::Text& what, const tk::Text& path, const tk::Text& why);
  void Cancel();
  void OpenMakersPage();
  void ZoomOpenEffect(tk::Hwnd window);
  void ZoomCloseEffect(tk::Hwnd window);

  // The option mark on a member of a group; an index outside the group, as a
  // setting out of range gives, marks nothing.
  template <std::size_t N>
  void Mark(const std::array<tk::Image*, N>& group, int index, bool chosen);

  tk::System& sys_;
  Settings& settings_;
  tk::DialogSystem& dialogs_;
  tk::DialogForm& form_;
  tk::PictureFrame* Pic_C = nullptr;
  std::array<tk::Image*, 2> Img_Ra{};
  std::array<tk::Image*, 3> Img_BGM{};
  std::array<tk::Image*, 2> Img_Data{};
  tk::ComboBox* BGM_Repeat = nullptr;
  tk::TextLabel* lbl_Fname = nullptr;
  tk::TextLabel* lbl_URL = nullptr;
  // In the order of the form's controls.
  std::vector<std::unique_ptr<Command>> buttons_;
  Command* Cmd_File = nullptr;
  Command* Cmd_Set = nullptr;
  Command* Cmd_Can = nullptr;
  num::Integer OpenFromX = 0;
  num::Integer OpenFromY = 0;
};

}  // namespace orvella
