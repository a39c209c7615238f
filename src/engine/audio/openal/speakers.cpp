/*
 * Plays uploaded sounds through OpenAL, with one source for each channel, whose name serves as the
 * channel's number. Open makes a context current and the other methods work on that one. Channels
 * have to be closed before the speakers go, since OpenAL does not delete a buffer that a source
 * still uses.
 */
#include "engine/audio/speakers.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <utility>

#include "engine/core/log.h"

namespace Engine {

// A source is made with each channel.
std::unique_ptr<Speakers> Speakers::Open(size_t /*channels*/) {
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (!context) {
    if (device) alcCloseDevice(device);
    Console::Warning("There is no audio device; the game runs silent");
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::unique_ptr<Speakers>{new Speakers};
}

Speakers::~Speakers() {
  // Buffers go while the context is current; it is let go before it is destroyed, and the device
  // closes last.
  alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
  ALCcontext* context = alcGetCurrentContext();
  ALCdevice* device = alcGetContextsDevice(context);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

unsigned Speakers::Upload(const Waveform& wave) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, wave.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.Samples.data(),
               static_cast<ALsizei>(wave.Samples.size() * sizeof(int16_t)), wave.SampleRate);
  return _buffers.emplace_back(buffer);
}

unsigned Speakers::OpenChannel(unsigned buffer, bool loop, float gain, bool playing) {
  ALuint source = 0;
  alGenSources(1, &source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  // A fresh record has a gain of -1, so Drive sends the first real gain, even 0.
  _channels[source] = {};
  Drive(source, gain, playing);
  return source;
}

void Speakers::Drive(unsigned channel, float gain, bool playing) {
  Channel& driven = _channels[channel];
  if (std::exchange(driven.Gain, gain) != gain) alSourcef(channel, AL_GAIN, gain);
  if (std::exchange(driven.IsPlaying, playing) == playing) return;
  ALint state = 0;
  alGetSourcei(channel, AL_SOURCE_STATE, &state);
  // A source that has played out is stopped, and playing it again would start it from the
  // beginning.
  if (playing && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(channel);
  if (!playing && state == AL_PLAYING) alSourcePause(channel);
}

void Speakers::CloseChannel(unsigned channel) {
  alSourceStop(channel);
  alDeleteSources(1, &channel);
  _channels.erase(channel);
}

}  // namespace Engine
