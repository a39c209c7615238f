#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/ogg.h"

namespace Engine {

// The sound device behind the mixer: OpenAL on a desktop, the page's audio graph in a browser.
class Speakers {
 public:
  // Nothing when there is no audio device. The device may make ready what that many channels open at once
  // will need.
  static std::unique_ptr<Speakers> Open(size_t channels);
  ~Speakers();

  // The buffer lasts as long as the speakers.
  unsigned Upload(const Waveform& wave);
  // At that gain, and playing or not, from the start.
  unsigned OpenChannel(unsigned buffer, bool loop, float gain, bool playing);
  // Tells the device only what changed: in a browser each call reaches into the page's audio graph.
  void Drive(unsigned channel, float gain, bool playing);
  void CloseChannel(unsigned channel);

 private:
  struct Channel {
    float Gain = -1;
    bool IsPlaying = false;
  };

  Speakers() = default;

  std::vector<unsigned> _buffers;
  std::unordered_map<unsigned, Channel> _channels;  // As last driven.
};

}  // namespace Engine
