#include "engine/audio/speakers.h"

#include <emscripten/emscripten.h>

#include <utility>

#include "engine/core/log.h"

// The page's audio graph: a buffer for each sound, and for each channel a gain that the sound's own source
// node plays into while it is heard. The browser mixes them on its audio thread, so the page does no work
// for sound between the calls below, and none at all while nothing plays.
namespace Engine {
namespace {

// clang-format off
// The page gives a browser's older name of the context its current one. A browser may refuse to open one.
// Each channel has a gain of its own, made here for as many channels as are open at once, so that opening
// one in the middle of play makes no node but its sound's own.
EM_JS(int, OpenPageSpeakers, (int gains), {
  if (typeof AudioContext === "undefined") return false;
  try {
    const context = new AudioContext();
    Module.speakers = { context, buffers: [null], channels: new Map(), nextChannel: 1, spareGains: [] };
    for (let i = 0; i < gains; ++i) {
      const gain = context.createGain();
      gain.connect(context.destination);
      Module.speakers.spareGains.push(gain);
    }
    // A mono sound is heard from straight ahead: at equal power on either side, as a panner at the listener
    // places it, which is below its full level on each. A gain node remembers the level last given to it.
    Module.speakers.setGain = (channel, gain) => {
      const level = channel.buffer.numberOfChannels === 1 ? gain * Math.SQRT1_2 : gain;
      if (channel.gain.level === level) return;
      channel.gain.gain.value = level;
      channel.gain.level = level;
    };
    // Plays from where the channel was paused, or pauses it there. A sound that has played to its end, and
    // does not loop, stays silent.
    Module.speakers.setPlaying = (channel, playing) => {
      if (playing && !channel.node && !channel.isOver) {
        const node = context.createBufferSource();
        node.buffer = channel.buffer;
        node.loop = channel.loop;
        node.connect(channel.gain);
        node.start(0, channel.offset);
        channel.node = node;
        channel.startedAt = context.currentTime - channel.offset;
      } else if (!playing && channel.node) {
        const played = context.currentTime - channel.startedAt;
        const seconds = channel.buffer.duration;
        channel.isOver = !channel.loop && played >= seconds;
        channel.offset = channel.loop ? played % seconds : Math.min(played, seconds);
        channel.node.stop();
        channel.node.disconnect();
        channel.node = null;
      }
    };
    return true;
  } catch (error) {
    return false;
  }
});

EM_JS(void, ClosePageSpeakers, (), {
  Module.speakers.context.close().catch(() => {});
  delete Module.speakers;
});

// Samples are 16-bit, interleaved.
EM_JS(unsigned, UploadToPage, (const int16_t* samples, int count, int channels, int rate), {
  const { context, buffers } = Module.speakers;
  const frames = count / channels;
  const buffer = context.createBuffer(channels, Math.max(1, frames), rate);
  const from = HEAP16.subarray(samples >> 1, (samples >> 1) + count);
  for (let channel = 0; channel < channels; ++channel) {
    const to = buffer.getChannelData(channel);
    for (let frame = 0; frame < frames; ++frame) to[frame] = from[frame * channels + channel] / 32768;
  }
  return buffers.push(buffer) - 1;
});

// A closed channel's gain stays in the graph for the next channel, and keeps its level, which the next one
// sets only if it differs: a volley opens a dozen channels in one frame, each in one call here.
EM_JS(unsigned, OpenPageChannel, (unsigned buffer, int loop, float gain, int playing), {
  const speakers = Module.speakers;
  let node = speakers.spareGains.pop();
  if (!node) {
    node = speakers.context.createGain();
    node.connect(speakers.context.destination);
  }
  const id = speakers.nextChannel++;
  const channel = { buffer: speakers.buffers[buffer], loop: loop !== 0, gain: node, node: null, startedAt: 0 };
  // Where it was paused, in seconds of its sound, and whether a sound that does not loop has played out.
  channel.offset = 0;
  channel.isOver = false;
  speakers.channels.set(id, channel);
  speakers.setGain(channel, gain);
  speakers.setPlaying(channel, playing);
  return id;
});

EM_JS(void, SetPageGain, (unsigned id, float gain), {
  Module.speakers.setGain(Module.speakers.channels.get(id), gain);
});

EM_JS(void, SetPagePlaying, (unsigned id, int playing), {
  Module.speakers.setPlaying(Module.speakers.channels.get(id), playing);
});

EM_JS(void, ClosePageChannel, (unsigned id), {
  const channels = Module.speakers.channels;
  const channel = channels.get(id);
  if (channel.node) {
    channel.node.stop();
    channel.node.disconnect();
  }
  Module.speakers.spareGains.push(channel.gain);
  channels.delete(id);
});
// clang-format on

}  // namespace

std::unique_ptr<Speakers> Speakers::Open(size_t channels) {
  if (!OpenPageSpeakers(static_cast<int>(channels))) {
    Console::Warning("There is no audio device; the game runs silent");
    return nullptr;
  }
  return std::unique_ptr<Speakers>{new Speakers};
}

Speakers::~Speakers() { ClosePageSpeakers(); }

unsigned Speakers::Upload(const Waveform& wave) {
  return _buffers.emplace_back(UploadToPage(wave.Samples.data(), static_cast<int>(wave.Samples.size()),
                                            wave.Channels, wave.SampleRate));
}

unsigned Speakers::OpenChannel(unsigned buffer, bool loop, float gain, bool playing) {
  const unsigned channel = OpenPageChannel(buffer, loop, gain, playing);
  _channels[channel] = {.Gain = gain, .IsPlaying = playing};
  return channel;
}

void Speakers::Drive(unsigned channel, float gain, bool playing) {
  Channel& driven = _channels[channel];
  if (std::exchange(driven.Gain, gain) != gain) SetPageGain(channel, gain);
  if (std::exchange(driven.IsPlaying, playing) != playing) SetPagePlaying(channel, playing);
}

void Speakers::CloseChannel(unsigned channel) {
  ClosePageChannel(channel);
  _channels.erase(channel);
}

}  // namespace Engine
