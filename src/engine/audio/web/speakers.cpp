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
EM_JS(int, OpenPageSpeakers, (), {
  if (typeof AudioContext === "undefined") return false;
  try {
    Module.speakers = {
      context: new AudioContext(), buffers: [null], channels: new Map(), nextChannel: 1, spareGains: []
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

// A closed channel's gain stays in the graph for the next channel, which sets its level before it plays: a
// volley opens a dozen channels in one frame.
EM_JS(unsigned, OpenPageChannel, (unsigned buffer, int loop), {
  const speakers = Module.speakers;
  let gain = speakers.spareGains.pop();
  if (!gain) {
    gain = speakers.context.createGain();
    gain.connect(speakers.context.destination);
  }
  const id = speakers.nextChannel++;
  const channel = { buffer: speakers.buffers[buffer], loop: loop !== 0, gain: gain, node: null, startedAt: 0 };
  // Where it was paused, in seconds of its sound, and whether a sound that does not loop has played out.
  channel.offset = 0;
  channel.isOver = false;
  speakers.channels.set(id, channel);
  return id;
});

// A mono sound is heard from straight ahead: at equal power on either side, as a panner at the listener
// places it, which is below its full level on each.
EM_JS(void, SetPageGain, (unsigned id, float gain), {
  const channel = Module.speakers.channels.get(id);
  channel.gain.gain.value = channel.buffer.numberOfChannels === 1 ? gain * Math.SQRT1_2 : gain;
});

// Plays from where the channel was paused, or pauses it there. A sound that has played to its end, and does
// not loop, stays silent.
EM_JS(void, SetPagePlaying, (unsigned id, int playing), {
  const { context, channels } = Module.speakers;
  const channel = channels.get(id);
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

std::unique_ptr<Speakers> Speakers::Open() {
  if (!OpenPageSpeakers()) {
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

unsigned Speakers::OpenChannel(unsigned buffer, bool loop) {
  const unsigned channel = OpenPageChannel(buffer, loop);
  _channels[channel] = {};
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
