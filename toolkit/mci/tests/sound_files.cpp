#include "sound_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tk::mci::testing {
namespace {

constexpr int kRate = 44100;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

void Run(const std::string& command) {
  ASSERT_EQ(std::system((command + " 2>/dev/null").c_str()), 0) << command;
}

// The tones one after the other into a file of sox's type.
void Tones(const std::string& path, const std::vector<ToneSpan>& tones,
           const std::string& options) {
  std::string parts;
  for (const ToneSpan& tone : tones) {
    parts += " \"|sox -n -r " + std::to_string(kRate) + " -c 2 -b 16 -t wav - synth " +
             std::to_string(tone.seconds) + " sine " + std::to_string(tone.hertz) + " gain -6\"";
  }
  Run("sox" + parts + " " + options + " " + Quoted(path));
}

}  // namespace

std::string MissingSoundTools() {
  std::string missing;
  for (const char* tool : {"sox", "lame"}) {
    if (!OnPath(tool)) missing += std::string(missing.empty() ? "" : ", ") + tool;
  }
  return missing;
}

void MakeWave(const std::string& path, const std::vector<ToneSpan>& tones,
              const std::string& sox_encoding) {
  Tones(path, tones, "-t wav" + (sox_encoding.empty() ? "" : " " + sox_encoding));
}

void MakeMp3(const std::string& path, const std::vector<ToneSpan>& tones) {
  const std::string wave = path + ".wav";
  MakeWave(wave, tones);
  Run("lame --quiet -b 192 " + Quoted(wave) + " " + Quoted(path));
  std::filesystem::remove(wave);
}

void MakeCdImage(const std::string& cue_path, const std::vector<ToneSpan>& tracks) {
  const std::filesystem::path cue(cue_path);
  const std::filesystem::path bin = cue.parent_path() / (cue.stem().string() + ".bin");
  Tones(bin.string(), tracks, "-t raw -e signed -L");
  std::ofstream out(cue_path);
  out << "FILE \"" << bin.filename().string() << "\" BINARY\n";
  int sectors = 0;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    char line[80];
    std::snprintf(line, sizeof line, "  TRACK %02zu AUDIO\n    INDEX 01 %02d:%02d:%02d\n", i + 1,
                  sectors / 75 / 60, sectors / 75 % 60, sectors % 75);
    out << line;
    sectors += static_cast<int>(std::lround(tracks[i].seconds * 75));
  }
}

long WrittenFrames(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0 : static_cast<long>(size / 4);
}

std::vector<short> WrittenSamples(const std::string& path, long from_frame) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(from_frame * 4);
  std::vector<short> left;
  for (short frame[2]; in.read(reinterpret_cast<char*>(frame), sizeof frame);) {
    left.push_back(frame[0]);
  }
  return left;
}

Heard Listen(const std::vector<short>& samples) {
  if (samples.size() < 2) return {0, 0};
  double energy = 0;
  int crossings = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += static_cast<double>(samples[i]) * samples[i];
    if (i > 0 && (samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
  }
  const double seconds = static_cast<double>(samples.size()) / kRate;
  return {crossings / 2.0 / seconds, std::sqrt(energy / static_cast<double>(samples.size()))};
}

}  // namespace tk::mci::testing
