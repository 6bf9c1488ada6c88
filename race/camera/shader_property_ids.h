#pragma once
// The engine's ids of the shader properties the race animates, looked up once.
#include "engine/render/material.h"

namespace game {

struct ShaderPropertyIds {
  static int MainTex() { return Id("_MainTex"); }
  static int BlurWidth() { return Id("_BlurWidth"); }
  static int InnerRadius() { return Id("_InnerRadius"); }
  static int LightTexture() { return Id("_LightTexture"); }

 private:
  static int Id(const char* name) { return engine::Material::PropertyToId(name); }
};

}  // namespace game
