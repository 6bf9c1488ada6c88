#pragma once
// The renderer's few shader programs, in the one dialect (GLSL ES 3.00) desktop and phones share.
// Engine materials name shaders freely ("Standard", "Unlit/Color", "Particles/Additive"); each
// name maps to one of these programs plus a blend mode, so a new material name never needs a new
// shader here. Programs compile on first use or in WarmUp, before the first frame needs them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/gles/gl.h"

namespace platform {

enum class ProgramKind { Mesh, Sprite, RadialBlur };

/** Compiles and links a program of its own (a pass outside the library); 0, with the compiler's
 *  or linker's log in the game's log under `what`, when it fails. */
GLuint LinkShaderProgram(const char* vertex, const char* fragment, const char* what);
enum class BlendKind { Opaque, Alpha, Additive };

/** How an engine shader name is drawn. */
struct ShaderStyle {
  ProgramKind program = ProgramKind::Mesh;
  /** Mesh shading with the directional light and ambient; unlit shaders use colours as they are. */
  bool lit = true;
  /** The blend a material gets when its render queue says transparent. */
  BlendKind transparentBlend = BlendKind::Alpha;
};

/** Lit and unlit meshes: vertex colour x material colour x main texture. */
struct MeshProgram {
  GLuint id = 0;
  GLint color = -1, mainTex = -1, texTransform = -1;
  GLint lightDir = -1, lightColor = -1, ambient = -1, lit = -1;
  GLint fog = -1, fogColor = -1;
};

/** Pre-transformed coloured, textured vertices: the UI, particles, trails, world-space canvases. */
struct SpriteProgram {
  GLuint id = 0;
  GLint mvp = -1, mainTex = -1;
};

struct RadialBlurProgram {
  GLuint id = 0;
  GLint source = -1, center = -1, width = -1, strength = -1, innerRadius = -1, aspect = -1;
};

class ShaderLibrary {
 public:
  ShaderLibrary() = default;
  ShaderLibrary(const ShaderLibrary&) = delete;
  ShaderLibrary& operator=(const ShaderLibrary&) = delete;
  ~ShaderLibrary();

  /** The program and blend an engine shader name is drawn with. */
  static ShaderStyle StyleOf(std::string_view shaderName);

  /** Compiles the programs behind these shader names now; names it cannot tell apart fall back
   *  to the lit mesh program. */
  void WarmUp(const std::vector<std::string>& shaderNames);

  /** Programs, compiled on first call; a program that fails to compile has id 0 (logged once).
   *  The untextured variants skip the texture fetch, which is most of a pixel's cost on a
   *  software rasteriser. */
  /** flatColors: one colour a triangle (see engine::Mesh::SmoothColors). */
  const MeshProgram& Mesh(bool textured = true, bool flatColors = false);
  const SpriteProgram& Sprite(bool textured = true);
  const RadialBlurProgram& RadialBlur();
  bool IsCompiled(ProgramKind kind) const;

 private:
  MeshProgram mesh[4];  // untextured, textured, then both with flat colours
  SpriteProgram sprite[2];
  RadialBlurProgram radialBlur;
  bool meshTried[4] = {}, spriteTried[2] = {}, blurTried = false;
};

}  // namespace platform
