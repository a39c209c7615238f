/*
 * Decodes Ogg Vorbis from memory to 16-bit samples with stb_vorbis. Both public functions open a
 * decoder of their own, and an empty decoder stands for a file that cannot be used.
 */
#include "engine/audio/ogg.h"

#include <memory>

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

namespace Engine {
namespace {

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

// The decoder reads the file's bytes in place, so they must outlive it.
Decoder Open(std::string_view file) {
  int error = 0;
  Decoder decoder{stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file.data()),
                                         static_cast<int>(file.size()), &error, nullptr),
                  &stb_vorbis_close};
  if (decoder && stb_vorbis_get_info(decoder.get()).channels > 2) decoder.reset();
  return decoder;
}

}  // namespace

double OggSeconds(std::string_view file) {
  const Decoder decoder = Open(file);
  return decoder ? stb_vorbis_stream_length_in_seconds(decoder.get()) : 0;
}

Waveform DecodeOgg(std::string_view file) {
  const Decoder decoder = Open(file);
  if (!decoder) return {};
  const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
  Waveform wave{info.channels, static_cast<int>(info.sample_rate)};
  // The length is counted per channel: one second of stereo at 44100 Hz needs 88200 values.
  wave.Samples.resize(size_t{stb_vorbis_stream_length_in_samples(decoder.get())} * wave.Channels);
  const int frames = stb_vorbis_get_samples_short_interleaved(
      decoder.get(), wave.Channels, wave.Samples.data(), static_cast<int>(wave.Samples.size()));
  // Cuts off what the decoder did not fill.
  wave.Samples.resize(static_cast<size_t>(frames) * wave.Channels);
  return wave;
}

}  // namespace Engine
