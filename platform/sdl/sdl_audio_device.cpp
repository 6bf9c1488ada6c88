/*
 * Opens SDL's default output and lets SDL's audio thread pull sound through Callback, which has
 * the mixer fill each buffer. Start opens and unpauses the device, Pump matches its pause state to
 * the listener's, and Stop closes it. A device of 0 means closed, which makes repeated Start and
 * Stop calls harmless. The audio subsystem outlives Stop and is given back in the destructor.
 */
#include "platform/sdl/sdl_audio_device.h"

#include <SDL.h>

#include <cstring>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace platform {

SdlAudioDevice::~SdlAudioDevice() {
  Stop();
  if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Start() {
  if (device) return true;
  if (!subsystemStarted) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      if (!failureLogged) engine::Log::Warning("no audio driver ({0}): the game plays silent", SDL_GetError());
      failureLogged = true;
      return false;
    }
    subsystemStarted = true;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  // The format is not among the changes allowed below, so SDL converts if it must and Callback can
  // treat the stream as floats.
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // The mixer resamples to any rate and fills any channel count, so take what the device offers.
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (!device) {
    if (!failureLogged) engine::Log::Warning("no sound device ({0}): the game plays silent", SDL_GetError());
    failureLogged = true;
    return false;
  }
  // The device opens paused, so these are in place before the first callback reads them.
  sampleRate = have.freq;
  channels = have.channels;
  buffersMixed = 0;
  devicePaused = false;
  SDL_PauseAudioDevice(device, 0);
  engine::Log::Info("audio: {0} Hz, {1} channels", sampleRate, channels);
  return true;
}

void SdlAudioDevice::Stop() {
  if (!device) return;
  // Closing waits for a running callback, so Mix is not called once this returns.
  SDL_CloseAudioDevice(device);
  device = 0;
}

void SdlAudioDevice::Pump(double) {
  if (!device) return;
  const bool paused = engine::AudioListener::Pause();
  if (paused == devicePaused) return;
  devicePaused = paused;
  SDL_PauseAudioDevice(device, paused ? 1 : 0);
}

void SdlAudioDevice::Callback(void* userdata, std::uint8_t* stream, int length) {
  auto* self = static_cast<SdlAudioDevice*>(userdata);
  // Length is in bytes: 8192 bytes of stereo float are 8192 / 4 / 2 = 1024 frames.
  int frames = length / static_cast<int>(sizeof(float)) / self->channels;
  if (frames > 0) {
    engine::AudioMixer::Mix(reinterpret_cast<float*>(stream), frames, self->channels, self->sampleRate);
  } else {
    std::memset(stream, 0, static_cast<std::size_t>(length));
  }
  self->buffersMixed.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace platform
