// The background music: the MCI command channel, the music CD player and the
// MP3 and WAV player, on the platform's media services. Its buffers and the
// CD poll's flag belong to the module and live as long as it, shared by all
// its calls, which all come from the user-interface thread.
#pragma once

#include <cstdint>

#include "music/mci_text.h"
#include "music/music.h"
#include "settings/settings.h"
#include "toolkit/multimedia.h"
#include "toolkit/numeric.h"
#include "toolkit/types.h"

namespace orvella {

class Orvella_Ball_BGM final : public Music {
 public:
  // Both are the program's and outlive the module; the settings are read as
  // the music plays.
  Orvella_Ball_BGM(tk::Multimedia& media, const Settings& settings)
      : media_(media), settings_(settings) {}

  // The command channel (mci_channel.cpp): a command's result code with its
  // reply or error text, and the reply alone with "Error:" and the code for
  // every failure.
  std::int32_t MciSend(const tk::Text& command, tk::Text& reply);
  tk::Text MciQuery(const tk::Text& command);

  // The music CD player (cd_player.cpp).
  std::int32_t MciPlay(const tk::Text& device, const tk::Text& from, const tk::Text& to);
  void CdOpen() override;
  void CdPoll() override;
  void CdClose() override;
  bool CdPolling() const override { return num::IsTrue(module_.CdPolling); }

  // The MP3 and WAV player (file_player.cpp).
  void Mp3Open() override;
  bool Mp3IsPlaying();
  void Mp3Repeat() override;
  void Mp3Close() override;
  void WavLoop() override;
  void WavStop() override;

 private:
  // The module's own storage, under its names.
  struct Storage {
    tk::Text MciReplyBuf = FixedText(512);
    tk::Text MciErrorBuf = FixedText(256);
    tk::Text MciLastReply;
    num::Boolean CdPolling = num::kFalse;
    tk::Text CdModeBuf = FixedText(256);
    tk::Text Mp3ModeBuf = FixedText(30);
  };

  // The steps of a poll tick after the flag is set; false where the tick
  // finds the disc unusable and polling ends.
  bool PollDisc();

  tk::Multimedia& media_;
  const Settings& settings_;
  Storage module_;
};

}  // namespace orvella
