// The channel the CD player sends its status and play commands through.
#include "music/background_music.h"

namespace orvella {
namespace {

constexpr int kReplySize = 512;
constexpr int kErrorSize = 256;
constexpr std::int32_t kEmptyCommand = -1;

}  // namespace

std::int32_t Orvella_Ball_BGM::MciSend(const tk::Text& command, tk::Text& reply) {
  if (command.empty()) {
    reply = u"コマンド文字列が指定されていません";
    return kEmptyCommand;
  }
  const std::int32_t code = media_.SendString(command, &module_.MciReplyBuf, kReplySize);
  if (code != 0) {
    if (media_.GetErrorString(code, module_.MciErrorBuf, kErrorSize)) {
      reply = BeforeNul(module_.MciErrorBuf);
    } else {
      reply = u"Error (文字列が取れません)";
    }
    return code;
  }
  reply = BeforeNul(module_.MciReplyBuf);
  return 0;
}

tk::Text Orvella_Ball_BGM::MciQuery(const tk::Text& command) {
  const std::int32_t code = MciSend(command, module_.MciLastReply);
  if (code != 0) return u"Error:" + Decimal(code);
  return module_.MciLastReply;
}

}  // namespace orvella
