#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

struct Waveform {
  int Channels = 1;
  int SampleRate = 0;
  std::vector<int16_t> Samples;  // Interleaved.
};

// 0 for a file that is not Ogg Vorbis in mono or stereo.
double OggSeconds(std::string_view file);
Waveform DecodeOgg(std::string_view file);

}  // namespace Engine
