#include "platform/web/web_audio_device.h"

#include <emscripten/emscripten.h>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace platform {
namespace {
constexpr int Channels = 2;
constexpr int BlockFrames = 2048;  // about 43 ms at 48 kHz: long enough for a busy frame

// Returns 0 when the page has no Web Audio. The node pulls from the device through the exported
// ty_web_audio_fill, which hands back where the interleaved samples are.
EM_JS(int, WebAudioArm, (void* device, int blockFrames), {
  var AudioContextType = window.AudioContext || window.webkitAudioContext;
  if (!AudioContextType) return 0;
  var audio = Module.tyAudio = Module.tyAudio || {};
  audio.device = device;
  if (audio.armed) return 1;
  audio.armed = true;
  audio.wake = function() {
    if (!audio.device) return;
    if (!audio.context) {
      try {
        audio.context = new AudioContextType();
      } catch (e) {
        console.warn("torqueyard: no audio context (" + e + "): the game plays silent");
        audio.device = 0;
        return;
      }
      audio.node = audio.context.createScriptProcessor(blockFrames, 0, 2);
      audio.node.onaudioprocess = function(event) {
        var out = event.outputBuffer;
        var left = out.getChannelData(0), right = out.getChannelData(1);
        if (!audio.device) { left.fill(0); right.fill(0); return; }
        var at = Module._ty_web_audio_fill(audio.device, out.length, audio.context.sampleRate) >> 2;
        var samples = HEAPF32;
        for (var i = 0; i < out.length; ++i) {
          left[i] = samples[at + 2 * i];
          right[i] = samples[at + 2 * i + 1];
        }
      };
      audio.node.connect(audio.context.destination);
    }
    if (audio.context.state === "suspended") audio.context.resume();
  };
  ["pointerdown", "mousedown", "touchstart", "keydown"].forEach(function(name) {
    window.addEventListener(name, audio.wake, true);
  });
  return 1;
});

EM_JS(void, WebAudioRelease, (void), {
  var audio = Module.tyAudio;
  if (!audio) return;
  audio.device = 0;
  if (audio.context && audio.context.state === "running") audio.context.suspend();
});
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const float* ty_web_audio_fill(void* device, int frames, int sampleRate) {
  return static_cast<WebAudioDevice*>(device)->Fill(frames, sampleRate);
}

WebAudioDevice::~WebAudioDevice() { Stop(); }

bool WebAudioDevice::Start() {
  if (running) return true;
  if (!WebAudioArm(this, BlockFrames)) {
    engine::Log::Warning("this browser has no Web Audio: the game plays silent");
    return false;
  }
  running = true;
  return true;
}

void WebAudioDevice::Stop() {
  if (!running) return;
  running = false;
  WebAudioRelease();
}

const float* WebAudioDevice::Fill(int frames, int sampleRate) {
  if (frames < 0) frames = 0;
  block.assign(static_cast<std::size_t>(frames) * Channels, 0.0f);
  if (running && frames > 0) engine::AudioMixer::Mix(block.data(), frames, Channels, sampleRate);
  ++buffersMixed;
  return block.data();
}

}  // namespace platform
