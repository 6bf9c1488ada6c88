#include "platform/web/web_audio_device.h"

#include <emscripten/emscripten.h>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace platform {
namespace {
constexpr int Channels = 2;
// How far ahead of the speaker the page mixes: enough for a slow frame, short enough to answer.
constexpr double LeadSeconds = 0.1;

// Returns 0 when the page has no Web Audio. The mixer runs on the page's main thread, through the
// exported ty_web_audio_fill, which hands back where the interleaved samples are. With an
// AudioWorklet (secure pages) the main thread mixes ahead on a timer and posts the blocks to the
// worklet, which plays them in order; elsewhere it queues them as buffer sources. A hidden page
// is silent: its context is suspended while hidden and resumed when it shows.
EM_JS(int, WebAudioArm, (void* device, double leadSeconds), {
  var AudioContextType = window.AudioContext || window.webkitAudioContext;
  if (!AudioContextType) return 0;
  var audio = Module.tyAudio = Module.tyAudio || {};
  audio.device = device;
  if (audio.armed) return 1;
  audio.armed = true;
  audio.framesPosted = 0;
  audio.wanted = false;  // the player has touched the page: sound may play while it shows
  var mix = function(frames) {
    var at = Module._ty_web_audio_fill(audio.device, frames, audio.context.sampleRate) >> 2;
    return HEAPF32.subarray(at, at + 2 * frames);
  };
  var pump = function() {
    var context = audio.context;
    if (!audio.device || !(audio.worklet || audio.queue) || context.state !== "running") return;
    var ahead = audio.framesPosted - Math.floor(context.currentTime * context.sampleRate);
    if (ahead < 0) { audio.framesPosted -= ahead; ahead = 0; }  // the worklet ran dry: start again from now
    var frames = Math.ceil(leadSeconds * context.sampleRate) - ahead;
    if (frames < 128) return;
    frames = Math.ceil(frames / 128) * 128;
    if (audio.worklet) {
      var block = new Float32Array(mix(frames));
      audio.worklet.port.postMessage(block, [block.buffer]);
    } else {
      var samples = mix(frames);
      var buffer = context.createBuffer(2, frames, context.sampleRate);
      var left = buffer.getChannelData(0), right = buffer.getChannelData(1);
      for (var i = 0; i < frames; ++i) {
        left[i] = samples[2 * i];
        right[i] = samples[2 * i + 1];
      }
      var source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(context.destination);
      source.start(audio.framesPosted / context.sampleRate);
    }
    audio.framesPosted += frames;
  };
  var processor =
    "registerProcessor('torqueyard-mixer', class extends AudioWorkletProcessor {" +
    "  constructor() { super(); this.blocks = []; this.at = 0;" +
    "    this.port.onmessage = (e) => { this.blocks.push(e.data); }; }" +
    "  process(inputs, outputs) {" +
    "    const left = outputs[0][0], right = outputs[0][1] || outputs[0][0];" +
    "    for (let i = 0; i < left.length; ++i) {" +
    "      const block = this.blocks[0];" +
    "      if (!block) { left[i] = 0; right[i] = 0; continue; }" +
    "      left[i] = block[this.at]; right[i] = block[this.at + 1]; this.at += 2;" +
    "      if (this.at >= block.length) { this.blocks.shift(); this.at = 0; }" +
    "    }" +
    "    return true; } });";
  var startWorklet = function(context) {
    var url = URL.createObjectURL(new Blob([processor], {type: "text/javascript"}));
    return context.audioWorklet.addModule(url).then(function() {
      URL.revokeObjectURL(url);
      audio.worklet = new AudioWorkletNode(context, "torqueyard-mixer", {numberOfInputs: 0, outputChannelCount: [2]});
      audio.worklet.connect(context.destination);
      audio.framesPosted = Math.floor(context.currentTime * context.sampleRate);
      audio.timer = setInterval(pump, 25);
      pump();
    });
  };
  // Without an AudioWorklet (a page served over plain http to another machine) the same blocks
  // are played by buffer sources queued back to back on the context's clock.
  var startQueue = function(context) {
    audio.queue = true;
    audio.framesPosted = Math.floor(context.currentTime * context.sampleRate);
    if (!audio.timer) audio.timer = setInterval(pump, 25);
    pump();
  };
  audio.wake = function() {
    if (!audio.device) return;
    audio.wanted = true;
    if (!audio.context) {
      try {
        audio.context = new AudioContextType();
      } catch (e) {
        console.warn("torqueyard: no audio context (" + e + "): the game plays silent");
        audio.device = 0;
        return;
      }
      if (audio.context.audioWorklet && typeof AudioWorkletNode !== "undefined") {
        startWorklet(audio.context).catch(function(e) {
          console.warn("torqueyard: no audio worklet (" + e + "): sound goes through queued buffers");
          startQueue(audio.context);
        });
      } else {
        startQueue(audio.context);
      }
    }
    if (audio.context.state === "suspended" && document.visibilityState !== "hidden") audio.context.resume();
  };
  ["pointerdown", "mousedown", "touchstart", "keydown"].forEach(function(name) {
    window.addEventListener(name, audio.wake, true);
  });
  document.addEventListener("visibilitychange", function() {
    if (!audio.context) return;
    if (document.visibilityState === "hidden") {
      if (audio.context.state === "running") audio.context.suspend();
    } else if (audio.wanted && audio.device && audio.context.state === "suspended") {
      audio.context.resume();
    }
  });
  return 1;
});

EM_JS(void, WebAudioRelease, (void), {
  var audio = Module.tyAudio;
  if (!audio) return;
  audio.device = 0;
  if (audio.timer) { clearInterval(audio.timer); audio.timer = 0; }
  if (audio.context && audio.context.state === "running") audio.context.suspend();
});
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const float* ty_web_audio_fill(void* device, int frames, int sampleRate) {
  return static_cast<WebAudioDevice*>(device)->Fill(frames, sampleRate);
}

WebAudioDevice::~WebAudioDevice() { Stop(); }

bool WebAudioDevice::Start() {
  if (running) return true;
  if (!WebAudioArm(this, LeadSeconds)) {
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
