/*
 * Turns free-form shader names into a few GLSL programs and builds each program variant the first
 * time it is requested. StyleOf picks the program kind and blend from words in the name, and
 * WarmUp uses it to request the variants early. The getters go through Link and CompileStage, then
 * cache the program id and its uniform locations in the library object. A "tried" flag beside each
 * slot is set before linking, so a failed build leaves id 0 and is not repeated. Building issues
 * GL calls, so a current context is needed, and a successful first build leaves the new program
 * bound.
 */
#include "platform/sdl/gles/shader_library.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/log.h"

namespace platform {
namespace {

// Attribute slots are fixed so every vertex layout (meshes, sprite batches) binds the same way.
// Lighting is per vertex: the game's art is flat-shaded low-poly, where that looks the same as
// per pixel, and it leaves the fragment shader a multiply, the cheapest a software rasteriser gets.
constexpr const char* MeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
// Per instance, so meshes sharing a mesh and a material go out in one draw: the
// model-view-projection matrix and the normal matrix.
layout(location = 4) in mat4 aMvp;
layout(location = 8) in mat3 aNormalMatrix;
uniform vec4 uTexTransform;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uLit;
// Distance fog, per vertex like the light: start and end in front of the camera (end at or
// before start switches it off), and its colour.
uniform vec2 uFog;
uniform vec3 uFogColor;
// Flat colours take each triangle's colour from its last vertex and save the rasteriser
// interpolating four channels a pixel; the game's faces are one colour each.
#ifdef FLAT_COLORS
flat out vec4 vColor;
#else
out vec4 vColor;
#endif
out vec2 vUv;
void main() {
  gl_Position = aMvp * vec4(aPosition, 1.0);
  vec3 n = aNormalMatrix * aNormal;
  float len = length(n);
  vec3 light = vec3(1.0);
  // A mesh without normals has them all zero: it is shown unlit rather than black.
  if (uLit > 0.5 && len > 0.01) light = uAmbient + uLightColor * max(dot(n / len, -uLightDir), 0.0);
  vec4 base = aColor * uColor;
  vec3 shaded = min(base.rgb * light, vec3(1.0));
  float fog = uFog.y > uFog.x ? clamp((gl_Position.w - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) : 0.0;
  vColor = vec4(mix(shaded, uFogColor, fog), base.a);
  vUv = aUv * uTexTransform.xy + uTexTransform.zw;
}
)";

// Meshes and sprites colour their pixels the same way: the vertex colour, times the texture.
constexpr const char* TintedFragment = R"(#version 300 es
precision mediump float;
#ifdef FLAT_COLORS
flat in vec4 vColor;
#else
in vec4 vColor;
#endif
in vec2 vUv;
uniform sampler2D uMainTex;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  fragColor = vColor * texture(uMainTex, vUv);
#else
  fragColor = vColor;
#endif
}
)";

// The vertex colour goes through untouched, with no light, fog or material tint, so those must
// already be in the vertices. Its vColor output is never flat, so the fragment stage paired with
// it must be compiled without FLAT_COLORS or the two interfaces would not match.
constexpr const char* SpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uMvp;
out vec4 vColor;
out vec2 vUv;
void main() {
  gl_Position = uMvp * vec4(aPosition, 1.0);
  vColor = aColor;
  vUv = aUv;
}
)";

// Positions are taken directly as clip coordinates, with no matrix, so the geometry drawn with it
// has to span -1 to 1 to cover the whole target. The attribute slots are the same fixed ones the
// mesh and sprite shaders use.
constexpr const char* BlurVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec2 aUv;
out vec2 vUv;
void main() {
  gl_Position = vec4(aPosition.xy, 0.0, 1.0);
  vUv = aUv;
}
)";

// Samples march from the pixel towards the centre; width says how far they reach.
constexpr const char* BlurFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uCenter;
uniform float uWidth;
uniform float uStrength;
uniform float uInnerRadius;
uniform float uAspect;
out vec4 fragColor;
void main() {
  vec4 sharp = texture(uSource, vUv);
  vec2 toCenter = uCenter - vUv;
  float dist = length(vec2(toCenter.x * uAspect, toCenter.y));
  float mask = smoothstep(uInnerRadius, uInnerRadius + 0.1, dist);
  vec4 sum = vec4(0.0);
  const int samples = 8;
  for (int i = 0; i < samples; ++i) {
    float t = float(i) / float(samples - 1) * uWidth;
    sum += texture(uSource, vUv + toCenter * t);
  }
  vec4 blurred = sum / float(samples);
  fragColor = mix(sharp, blurred, clamp(uStrength * mask, 0.0, 1.0));
}
)";

// Returns a shader object the caller must delete, or 0 after logging the compiler's message. The
// same source yields different variants, because the flags only add preprocessor defines in front
// of its body.
GLuint CompileStage(GLenum stage, const char* source, const char* what, bool textured, bool flatColors) {
  GLuint shader = glCreateShader(stage);
  // The define goes after the #version line, which must come first.
  std::string text = source;
  // The source has to start with its #version directive on a line of its own, ended by a newline,
  // because the defines are inserted straight after that newline.
  std::size_t lineEnd = text.find('\n');
  if (textured) text.insert(lineEnd + 1, "#define TEXTURED 1\n");
  if (flatColors) text.insert(lineEnd + 1, "#define FLAT_COLORS 1\n");
  // Taken only after the inserts, since growing the string can move its buffer.
  const char* full = text.c_str();
  glShaderSource(shader, 1, &full, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Zero-filled, so the log prints as an empty string if the driver writes nothing; longer
    // messages are cut to fit.
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    engine::Log::Error("shader {0} ({1}) does not compile: {2}", what, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                       log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Builds both stages with the same defines, which keeps the flat qualifier on vColor equal on the
// two sides. The caller owns the returned program; 0 means a stage or the link failed and has been
// logged.
GLuint Link(const char* vertex, const char* fragment, const char* what, bool textured = true, bool flatColors = false) {
  GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex, what, textured, flatColors);
  GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragment, what, textured, flatColors);
  // Both stages are compiled before this check, so errors in the two are logged in one run. The
  // one that did succeed is released here.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // An attached shader is only marked for deletion and lives on until its program goes, so the ids
  // can be given up now whether or not the link succeeded.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    engine::Log::Error("shader {0} does not link: {1}", what, log);
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

// Ignores case on the haystack side only: its characters are lowered, the needle's are not, so
// needles must be written in lower case. The cast to unsigned char is needed because tolower is
// undefined for negative values.
bool Contains(std::string_view haystack, std::string_view needle) {
  auto it = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  return it != haystack.end();
}

}  // namespace

// Passes both flags as false, so the sources reach the compiler without added defines. The result
// is not stored in a ShaderLibrary, so the caller has to delete it.
GLuint LinkShaderProgram(const char* vertex, const char* fragment, const char* what) {
  return Link(vertex, fragment, what, false, false);
}

ShaderLibrary::~ShaderLibrary() {
  // The context may already be gone at exit; deleting id 0 is harmless either way.
  for (int i = 0; i < 2; ++i) {
    if (sprite[i].id) glDeleteProgram(sprite[i].id);
  }
  // Slots that were never requested or failed to build still hold 0 and are skipped.
  for (const MeshProgram& program : mesh)
    if (program.id) glDeleteProgram(program.id);
  if (radialBlur.id) glDeleteProgram(radialBlur.id);
}

// The tests run in sequence and later ones override or add to earlier ones. "Particles/Additive"
// becomes an unlit sprite with additive blending, "Unlit/Color" a mesh with lit off and alpha
// blending, and "Standard" matches nothing and keeps the defaults.
ShaderStyle ShaderLibrary::StyleOf(std::string_view name) {
  ShaderStyle style;
  // The slash in "ui/" matters: without it a name containing a word such as "build" would be taken
  // for a sprite shader.
  if (Contains(name, "particle") || Contains(name, "sprite") || Contains(name, "ui/")) {
    style.program = ProgramKind::Sprite;
    style.lit = false;
  }
  if (Contains(name, "unlit")) style.lit = false;
  if (Contains(name, "additive")) style.transparentBlend = BlendKind::Additive;
  if (Contains(name, "radialblur")) style.program = ProgramKind::RadialBlur;
  return style;
}

void ShaderLibrary::WarmUp(const std::vector<std::string>& shaderNames) {
  // Repeated names, or different names of one kind, cost only the lookup, because the getters
  // build a variant once.
  for (const auto& name : shaderNames) {
    switch (StyleOf(name).program) {
      // The calls are made for their side effect of filling the cache. All four variants are
      // requested because a name does not tell whether its meshes will have a texture or flat
      // colours.
      case ProgramKind::Mesh: Mesh(true), Mesh(false), Mesh(true, true), Mesh(false, true); break;
      case ProgramKind::Sprite: Sprite(true), Sprite(false); break;
      case ProgramKind::RadialBlur: RadialBlur(); break;
    }
  }
  // The UI always needs the sprite programs, whatever the materials ask for.
  Sprite(true);
  Sprite(false);
}

// The returned reference points into the library's own array, so it stays valid as long as the
// library does. Callers must check id before drawing with it.
const MeshProgram& ShaderLibrary::Mesh(bool textured, bool flatColors) {
  // Texture adds 1 and flat colours add 2: textured with flat colours is slot 3, untextured with
  // flat colours slot 2. IsCompiled relies on these same four slots.
  const int slot = (textured ? 1 : 0) + (flatColors ? 2 : 0);
  MeshProgram& mesh = this->mesh[slot];
  if (!meshTried[slot]) {
    // Set before the attempt, so a broken shader is compiled and logged once rather than on each
    // request.
    meshTried[slot] = true;
    mesh.id = Link(MeshVertex, TintedFragment, "mesh", textured, flatColors);
    if (mesh.id) {
      GLuint p = mesh.id;
      mesh.color = glGetUniformLocation(p, "uColor");
      mesh.mainTex = glGetUniformLocation(p, "uMainTex");
      mesh.texTransform = glGetUniformLocation(p, "uTexTransform");
      mesh.lightDir = glGetUniformLocation(p, "uLightDir");
      mesh.lightColor = glGetUniformLocation(p, "uLightColor");
      mesh.ambient = glGetUniformLocation(p, "uAmbient");
      mesh.lit = glGetUniformLocation(p, "uLit");
      mesh.fog = glGetUniformLocation(p, "uFog");
      mesh.fogColor = glGetUniformLocation(p, "uFogColor");
      glUseProgram(p);
      // Samplers read texture unit 0. In the untextured variant uMainTex is not used, its location
      // is -1, and GL ignores a uniform set at -1.
      glUniform1i(mesh.mainTex, 0);
    }
  }
  return mesh;
}

// Index 1 is the textured variant and 0 the plain one. Both come from the same two sources,
// differing only in the TEXTURED define.
const SpriteProgram& ShaderLibrary::Sprite(bool textured) {
  SpriteProgram& sprite = this->sprite[textured ? 1 : 0];
  if (!spriteTried[textured ? 1 : 0]) {
    spriteTried[textured ? 1 : 0] = true;
    sprite.id = Link(SpriteVertex, TintedFragment, "sprite", textured);
    if (sprite.id) {
      sprite.mvp = glGetUniformLocation(sprite.id, "uMvp");
      sprite.mainTex = glGetUniformLocation(sprite.id, "uMainTex");
      glUseProgram(sprite.id);
      glUniform1i(sprite.mainTex, 0);
    }
  }
  return sprite;
}

const RadialBlurProgram& ShaderLibrary::RadialBlur() {
  if (!blurTried) {
    blurTried = true;
    // The default textured flag adds a define that neither blur source tests, so it has no effect
    // here.
    radialBlur.id = Link(BlurVertex, BlurFragment, "radial blur");
    if (radialBlur.id) {
      GLuint p = radialBlur.id;
      radialBlur.source = glGetUniformLocation(p, "uSource");
      radialBlur.center = glGetUniformLocation(p, "uCenter");
      radialBlur.width = glGetUniformLocation(p, "uWidth");
      radialBlur.strength = glGetUniformLocation(p, "uStrength");
      radialBlur.innerRadius = glGetUniformLocation(p, "uInnerRadius");
      radialBlur.aspect = glGetUniformLocation(p, "uAspect");
      glUseProgram(p);
      glUniform1i(radialBlur.source, 0);
    }
  }
  return radialBlur;
}

// Only reads the cache and never starts a build. A kind counts as compiled once all its variants
// have linked, so it also answers false while one of them has not been requested yet.
bool ShaderLibrary::IsCompiled(ProgramKind kind) const {
  switch (kind) {
    case ProgramKind::Mesh: return mesh[0].id != 0 && mesh[1].id != 0 && mesh[2].id != 0 && mesh[3].id != 0;
    case ProgramKind::Sprite: return sprite[0].id != 0 && sprite[1].id != 0;
    case ProgramKind::RadialBlur: return radialBlur.id != 0;
  }
  return false;
}

}  // namespace platform
