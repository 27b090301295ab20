#include "toolkit/test/test_multimedia.h"

#include <algorithm>

#include "toolkit/test/recorded_args.h"

namespace tk::test {
namespace {

// Writes `text` and its NUL to the front of a fixed-length buffer, within
// `size` characters, as the platform does; the rest stays as it was.
void WriteFront(const Text& text, Text& buffer, int size) {
  if (size <= 0) return;
  const std::size_t room = std::min<std::size_t>(static_cast<std::size_t>(size), buffer.size());
  if (room == 0) return;
  const std::size_t length = std::min(text.size(), room - 1);
  std::copy_n(text.begin(), length, buffer.begin());
  buffer[length] = u'\0';
}

}  // namespace

MciAnswer TestMultimedia::AnswerTo(const Text& command) const {
  if (const auto exact = answers_.find(command); exact != answers_.end()) return exact->second;
  if (rule_) {
    if (std::optional<MciAnswer> ruled = rule_(command)) return *ruled;
  }
  return {};
}

std::int32_t TestMultimedia::SendString(const Text& command, Text* buffer, int size) {
  sys_.Log().Add(MciSendStringArgs{double(size)}, command);
  const MciAnswer answer = AnswerTo(command);
  if (answer.code == 0 && buffer != nullptr) WriteFront(answer.reply, *buffer, size);
  return answer.code;
}

bool TestMultimedia::GetErrorString(std::int32_t code, Text& buffer, int size) {
  sys_.Log().Add(MciGetErrorStringArgs{double(code), double(size)});
  const auto text = error_texts_.find(code);
  if (text == error_texts_.end()) return false;
  WriteFront(text->second, buffer, size);
  return true;
}

unsigned TestMultimedia::WaveOutDeviceCount() {
  sys_.Log().Add(Op::kWaveOutGetNumDevs);
  return wave_out_devices_;
}

bool TestMultimedia::PlaySound(const Text* name, unsigned flags) {
  sys_.Log().Add(PlaySoundArgs{double(flags), name ? 1.0 : 0.0}, name ? *name : Text());
  return true;
}

}  // namespace tk::test
