#pragma once
// Scene-wide lighting, distance fog and sky the renderer reads every frame.
#include "engine/math/types.h"

namespace engine {

class RenderSettings {
 public:
  /** Light added to every lit surface regardless of direction. */
  static Color AmbientLight() { return ambientLight; }
  static void SetAmbientLight(Color value) { ambientLight = value; }
  static float AmbientIntensity() { return ambientIntensity; }
  static void SetAmbientIntensity(float value) { ambientIntensity = value < 0 ? 0 : value; }
  /** Distance fog for the perspective cameras that draw to the screen: from start to end (in
   *  units in front of the camera) a surface's colour turns to the fog's. */
  static void SetFog(Color color, float start, float end) {
    fogColor = color;
    fogStart = start;
    fogEnd = end > start ? end : start + 1;
    fog = true;
  }
  static bool FogEnabled() { return fog; }
  static Color FogColor() { return fogColor; }
  static float FogStart() { return fogStart; }
  static float FogEnd() { return fogEnd; }
  /** A sky for the cameras that clear to the skybox: the zenith colour at the top of the view
   *  fading to the horizon colour where the horizon lies, and below it. */
  static void SetSky(Color zenith, Color horizon) {
    skyZenith = zenith;
    skyHorizon = horizon;
    sky = true;
  }
  static bool SkyEnabled() { return sky; }
  static Color SkyZenith() { return skyZenith; }
  static Color SkyHorizon() { return skyHorizon; }
  /** No fog and no sky (the camera's background colour shows). */
  static void ClearFogAndSky() {
    fog = false;
    sky = false;
  }
  /** Back to start-up values (tests, scene changes). */
  static void Reset() {
    ambientLight = DefaultAmbient;
    ambientIntensity = 1.0f;
    ClearFogAndSky();
  }

  static constexpr Color DefaultAmbient{0.4f, 0.4f, 0.45f, 1.0f};

 private:
  static inline Color ambientLight = DefaultAmbient;
  static inline float ambientIntensity = 1.0f;
  static inline bool fog = false;
  static inline Color fogColor{0.8f, 0.85f, 0.9f, 1};
  static inline float fogStart = 80;
  static inline float fogEnd = 250;
  static inline bool sky = false;
  static inline Color skyZenith{0.25f, 0.5f, 0.85f, 1};
  static inline Color skyHorizon{0.75f, 0.85f, 0.95f, 1};
};

}  // namespace engine
