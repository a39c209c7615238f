#pragma once

#include <memory>
#include <vector>

#include "engine/audio/ogg.h"

namespace Engine {

// The OpenAL device behind the mixer.
class Speakers {
 public:
  // Nothing when there is no audio device.
  static std::unique_ptr<Speakers> Open();
  ~Speakers();

  // The buffer lasts as long as the speakers.
  unsigned Upload(const Waveform& wave);
  unsigned OpenChannel(unsigned buffer, bool loop);
  void Drive(unsigned channel, float gain, bool playing);
  void CloseChannel(unsigned channel);

 private:
  Speakers() = default;

  std::vector<unsigned> _buffers;
};

}  // namespace Engine
