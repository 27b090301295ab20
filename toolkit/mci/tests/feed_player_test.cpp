// A player whose reader is held in a read, as a drive retrying a scratched
// disc holds it: Stop and Play still answer at once, and the sound stops on
// the spot; only the worker waits for the reader.
#include "toolkit/mci/feed_player.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "mci_fixture.h"

namespace tk::mci::testing {
namespace {

// 16-bit stereo at the output's rate; the first read gives a block of a
// 440 Hz tone, every later one waits until the source is let go.
class HeldSource final : public SoundSource {
 public:
  SoundFormat Format() const override { return {AUDIO_S16SYS, 2, 44100}; }
  std::size_t Read(std::span<std::uint8_t> block) override {
    if (reads_++ == 0) return Tone(block);
    held_.set_value();
    let_go_.wait();
    return 0;
  }
  bool Seek(std::int64_t) override { return true; }
  std::int64_t Frames() const override { return -1; }

  std::future<void> Held() { return held_.get_future(); }
  void LetGo() { release_.set_value(); }

 private:
  static std::size_t Tone(std::span<std::uint8_t> block) {
    const std::size_t frames = block.size() / 4;
    auto* samples = reinterpret_cast<std::int16_t*>(block.data());
    for (std::size_t i = 0; i < frames; ++i) {
      samples[2 * i] = samples[2 * i + 1] = (i / 50) % 2 ? 8000 : -8000;
    }
    return frames * 4;
  }

  int reads_ = 0;
  std::promise<void> held_;
  std::promise<void> release_;
  std::shared_future<void> let_go_ = release_.get_future().share();
};

TEST_F(MciTest, StopAndPlayAnswerWhileTheReaderIsHeldInARead) {
  AudioOutput output;
  Worker worker;
  const auto source = std::make_shared<HeldSource>();
  std::future<void> held = source->Held();
  std::atomic<bool> let_go{false};
  std::promise<void> calls_done;
  std::thread watchdog;
  {
    FeedPlayer player(output, worker);
    player.Play([source] { return source; }, 0, false);
    ASSERT_EQ(held.wait_for(std::chrono::seconds(3)), std::future_status::ready);
    // Should a call wait for the reader, the watchdog lets it go, and the
    // test sees that it did.
    watchdog = std::thread([&, done = calls_done.get_future()] {
      let_go = done.wait_for(std::chrono::seconds(3)) == std::future_status::timeout;
      source->LetGo();
    });
    EXPECT_TRUE(player.Playing());
    player.Stop();
    EXPECT_FALSE(player.Playing());
    player.Play([source] { return source; }, 0, false);
    EXPECT_TRUE(player.Playing());
    player.Stop();
    calls_done.set_value();
    watchdog.join();
    EXPECT_FALSE(let_go) << "a call waited for the reader";
    ExpectFallsSilent();
    // What the worker still does with the player ends before the player.
    std::promise<void> idle;
    worker.Post([&] { idle.set_value(); });
    idle.get_future().wait();
  }
}

}  // namespace
}  // namespace tk::mci::testing
