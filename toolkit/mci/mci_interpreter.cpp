#include "toolkit/mci/mci_interpreter.h"

#include <algorithm>
#include <optional>
#include <string>

#include "toolkit/mci/error_texts.h"

namespace tk::mci {
namespace {

// A text and its NUL to the front of a fixed-length buffer, the rest left.
void WriteFront(Text& buffer, const Text& text) {
  buffer.replace(0, text.size() + 1, text + u'\0');
}

}  // namespace

MciInterpreter::MciInterpreter(DeviceOpeners openers)
    : code_page_(posix::CodePage::OfLocale()), openers_(std::move(openers)) {
  worker_.emplace();
  wave_ = std::make_unique<WaveSound>(output_, *worker_);
}

MciInterpreter::~MciInterpreter() {
  for (Entry& entry : devices_) Retire(std::move(entry.device));
  Retire(std::move(wave_));
  worker_.reset();
}

// Twice round the worker: what a device asks of it while it opens is asked
// there, after its close may already have been queued, and must go first.
template <typename Thing>
void MciInterpreter::Retire(std::unique_ptr<Thing> thing) {
  worker_->Post([this, thing = std::shared_ptr<Thing>(std::move(thing))]() mutable {
    worker_->Post([thing = std::move(thing)]() mutable { thing.reset(); });
  });
}

std::int32_t MciInterpreter::SendString(const Text& command, Text* buffer, int size) {
  const Reply reply = Run(command);
  if (reply.code != kOk || !buffer || size <= 0) return reply.code;
  if (reply.text.size() + 1 > static_cast<std::size_t>(size)) return kErrParamOverflow;
  WriteFront(*buffer, Widen(reply.text));
  return kOk;
}

bool MciInterpreter::GetErrorString(std::int32_t code, Text& buffer, int size) {
  const std::optional<Text> text = ErrorText(code);
  if (!text || size <= 0) return false;
  WriteFront(buffer, text->substr(0, static_cast<std::size_t>(size) - 1));
  return true;
}

// Until the output has been tried, it counts as there: what is played on it
// waits for it on the worker, and is silent if it fails.
unsigned MciInterpreter::WaveOutDeviceCount() {
  if (!output_asked_) worker_->Post([this] { output_.Open(); });
  output_asked_ = true;
  return output_.KnownToFail() ? 0 : 1;
}

bool MciInterpreter::PlaySound(const Text* name, unsigned flags) {
  if (!name) {
    wave_->Stop();
    return true;
  }
  // Only the asynchronous kinds: a call never waits for the sound. Whether
  // the file plays is found out on the worker, as an asynchronous sound's
  // failure is not told either.
  if ((flags & ~kSndLoop) != kSndAsync) return false;
  const std::optional<std::string> path = code_page_.Encode(*name);
  if (!path) return false;
  wave_->Play(*path, (flags & kSndLoop) != 0);
  return true;
}

Reply MciInterpreter::Run(const Text& command) {
  SplitResult split = SplitCommand(command);
  if (split.code != kOk) return Failure(split.code);
  if (split.words.empty()) return Failure(kErrMissingCommandString);
  const Text verb = split.words[0];
  constexpr std::u16string_view kVerbs[] = {u"open", u"close", u"play", u"stop", u"status", u"set"};
  if (std::ranges::none_of(kVerbs, [&](auto known) { return SameWord(verb, known); })) {
    return Failure(kErrUnrecognizedCommand);
  }
  if (split.words.size() < 2) return Failure(kErrMissingDeviceName);
  const Text name = split.words[1];
  Words words(std::vector<Text>(split.words.begin() + 2, split.words.end()));
  if (SameWord(verb, u"open")) return Open(name, words);
  if (SameWord(verb, u"close")) return Close(name, words);
  Entry* entry = Find(name);
  if (!entry) return Failure(kErrInvalidDeviceName);
  Device& device = *entry->device;
  if (SameWord(verb, u"play")) return device.Play(words);
  if (SameWord(verb, u"stop")) return device.Stop(words);
  if (SameWord(verb, u"status")) return device.Status(words);
  return device.Set(words);
}

// "open <device or file> [type <type>] [alias <alias>]".
Reply MciInterpreter::Open(const Text& name, Words& words) {
  const auto [code, type, alias] =
      TakeKeywordValues(words, u"type", u"alias", kErrMissingStringArgument);
  if (code != kOk) return Failure(code);
  const Text key = alias.value_or(name);
  if (Find(key)) return Failure(kErrDeviceOpen);
  std::function<Opened()> open;
  if (!type && SameWord(name, u"cdaudio")) {
    open = [this] { return openers_.cd(output_, *worker_); };
  } else if (type && SameWord(*type, u"mpegvideo")) {
    const std::optional<std::string> path = code_page_.Encode(name);
    if (!path) return Failure(kErrFileNotFound);
    open = [this, path = *path] { return openers_.file(output_, *worker_, path); };
  } else {
    return Failure(kErrInvalidDeviceName);
  }
  devices_.push_back({key, std::make_unique<OpeningDevice>(*worker_, std::move(open))});
  return {kOk, std::to_string(next_id_++)};
}

Reply MciInterpreter::Close(const Text& name, Words& words) {
  if (!words.Empty()) return Failure(kErrUnrecognizedKeyword);
  Entry* entry = Find(name);
  if (!entry) return Failure(kErrInvalidDeviceName);
  Retire(std::move(entry->device));
  devices_.erase(devices_.begin() + (entry - devices_.data()));
  return {};
}

MciInterpreter::Entry* MciInterpreter::Find(const Text& name) {
  const auto found =
      std::ranges::find_if(devices_, [&](const Entry& e) { return SameWord(e.name, name); });
  if (found == devices_.end()) return nullptr;
  if (!found->device->Failed()) return &*found;
  Retire(std::move(found->device));
  devices_.erase(found);
  return nullptr;
}

}  // namespace tk::mci
