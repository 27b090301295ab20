// Sound files the tests make with sox and lame, and the sound SDL's disk
// driver wrote: 16-bit stereo at 44.1 kHz, as the output plays it.
#pragma once

#include <string>
#include <vector>

namespace tk::mci::testing {

// The tools the sound files need that are not installed; empty when all are.
std::string MissingSoundTools();

// A sine tone of the given length, one after the other.
struct ToneSpan {
  int hertz;
  double seconds;
};
void MakeWave(const std::string& path, const std::vector<ToneSpan>& tones,
              const std::string& sox_encoding = "");
// Through lame from sox's wave, which keeps the length exact.
void MakeMp3(const std::string& path, const std::vector<ToneSpan>& tones);
// A BIN/CUE image, one track of each tone; the tones' lengths in whole sectors.
void MakeCdImage(const std::string& cue_path, const std::vector<ToneSpan>& tracks);

// The left channel of what the disk driver wrote, from a frame on.
std::vector<short> WrittenSamples(const std::string& path, long from_frame = 0);
long WrittenFrames(const std::string& path);

// A tone's pitch by its zero crossings, and its loudness (RMS, 0 to 32767).
struct Heard {
  double hertz;
  double loudness;
};
Heard Listen(const std::vector<short>& samples);

}  // namespace tk::mci::testing
