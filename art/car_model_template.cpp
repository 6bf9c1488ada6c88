/*
 * Turns a car blueprint into a JSON entity template with three child groups: Parts, Wheels and Fx.
 * One pass over the blueprint's parts builds the first two groups, collects the path of each node
 * and measures where the rear wheels stand. The effects are then placed from those measurements
 * and the car's size. Last, the entity fields point at nodes by their path from the root, so
 * renaming a node or group means changing its path too.
 */
#include "art/car_model_template.h"

#include <cmath>

#include "art/art_library.h"

namespace game {

using nlohmann::json;

namespace {
// Widening a float to double exposes its error: 0.35f would be written as 0.3499999940395355.
// Rounding to three decimals writes 0.35.
double Round(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }
json Vec(engine::Vector3 v) { return json::array({Round(v.x), Round(v.y), Round(v.z)}); }

// Leaves out the components key when there are none, as for the Nitro node, which only groups its
// child. Callers add rotation, active state and children afterwards.
json Node(const std::string& name, engine::Vector3 position, json components = json::array()) {
  json node = {{"name", name}, {"transform", {{"position", Vec(position)}}}};
  if (!components.empty()) node["components"] = std::move(components);
  return node;
}

// speed and size are json so that a caller can pass a pair such as [3, 5].
json Emitter(float lifetime, json speed, json size, const char* color, float rate, const char* material,
             bool looping = true) {
  return {{"type", "ParticleSystem"}, {"looping", looping},    {"playOnAwake", false}, {"startLifetime", lifetime},
          {"startSpeed", speed},      {"startSize", size},     {"startColor", color},  {"rateOverTime", rate},
          {"shape", "Cone"},          {"shapeAngle", 12},      {"shapeRadius", 0.1},   {"material", material},
          {"simulationSpace", "World"}};
}
}  // namespace

json CarModelTemplate::Write(const CarBlueprint& car) {
  json parts = json::array(), wheels = json::array();
  json partPaths = json::array(), frontPaths = json::array(), rearPaths = json::array(), bandPaths = json::array();
  // Fallbacks for a blueprint without rear wheels: the centre's z, and 35% of the width to each
  // side, so a width of 2 gives x = -0.7 and 0.7.
  float rearZ = car.centerOffset.z, trackX = car.width * 0.35f;
  bool haveRear = false;
  for (const CarPartBlueprint& p : car.parts) {
    std::string mesh = CarBlueprint::MeshName(car.level, p.name);
    if (p.role == CarPartRole::Part) {
      parts.push_back(Node(p.name, p.localPosition,
                           {{{"type", "MeshRenderer"}, {"mesh", mesh}, {"material", "Art/CarPaint"}},
                            {{"type", "MeshCollider"}, {"enabled", false}, {"convex", true}, {"mesh", mesh}}}));
      // Renderer and collider sit on the same node, so this one list later fills both the part and
      // the collider field, and their entries match by index.
      partPaths.push_back("Parts/" + p.name);
      continue;
    }
    bool track = p.role == CarPartRole::Track;
    wheels.push_back(Node(p.name, p.localPosition,
                          {{{"type", "MeshRenderer"}, {"mesh", mesh}, {"material", track ? "Art/CarTread" : "Art/CarPaint"}}}));
    std::string path = "Wheels/" + p.name;
    // Bands share the Wheels group with the wheels, but a Track part enters neither the front nor
    // the rear list.
    if (track) bandPaths.push_back(path);
    if (p.role == CarPartRole::FrontWheel) frontPaths.push_back(path);
    if (p.role == CarPartRole::RearWheel) {
      rearPaths.push_back(path);
      // The first rear wheel always replaces the fallback, later ones only if they are further
      // back. Axles at z -1.0, -1.4 and -1.2 set rearZ to -1.0, then -1.4, where it stays.
      if (!haveRear || p.localPosition.z < rearZ) rearZ = p.localPosition.z;
      // The absolute value lets a left and a right wheel give the same distance; the last rear
      // wheel listed decides it.
      trackX = std::abs(p.localPosition.x);
      haveRear = true;
    }
  }
  float back = car.centerOffset.z - car.length * 0.5f;
  json trail = {{"type", "TrailRenderer"}, {"time", 0.8},          {"startWidth", 0.22},     {"endWidth", 0.22},
                {"startColor", "#141418B0"}, {"endColor", "#14141800"}, {"minVertexDistance", 0.1}, {"emitting", false}};
  // Collide must stay third, because the smoke is attached to it through fx[2].
  json fx = json::array({
      Node("SkidLeft", {-trackX, 0.02f, rearZ}, json::array({trail})),
      Node("SkidRight", {trackX, 0.02f, rearZ}, json::array({trail})),
      Node("Collide", car.centerOffset,
           json::array({{{"type", "ParticleSystem"}, {"looping", false}, {"playOnAwake", false}, {"duration", 1},
                         {"startLifetime", json::array({0.3, 0.7})}, {"startSpeed", json::array({4, 9})},
                         {"startSize", json::array({0.15, 0.4})}, {"startColor", "#FFD65AFF"}, {"rateOverTime", 0},
                         {"gravityModifier", 0.8}, {"bursts", json::array({{{"time", 0}, {"count", 30}}})},
                         {"shape", "Cone"}, {"shapeAngle", 40}, {"shapeRadius", 0.3}, {"material", "Fx/Star"}}})),
  });
  // A puff of dust and smoke rises with the sparks when the car breaks.
  json smoke = Node("Smoke", {0, 0, 0},
                    json::array({{{"type", "ParticleSystem"}, {"looping", false}, {"playOnAwake", false}, {"duration", 1},
                                  {"startLifetime", json::array({0.8, 1.6})}, {"startSpeed", json::array({0.8, 2.2})},
                                  {"startSize", json::array({0.6, 1.3})}, {"startColor", "#6E6A6480"}, {"rateOverTime", 0},
                                  {"gravityModifier", -0.05}, {"bursts", json::array({{{"time", 0}, {"count", 14}}})},
                                  {"shape", "Sphere"}, {"shapeRadius", 0.6}, {"material", "Fx/Spark"},
                                  {"simulationSpace", "World"}}}));
  // Putting a json value in an array copies it, so the rotation must be set before smoke is added
  // to its parent. The same order holds for flame, nitro and fire below.
  smoke["transform"]["rotation"] = json::array({-90, 0, 0});
  fx[2]["children"] = json::array({smoke});
  // Sits just behind the tail: a centre z of 0 and a length of 3 give back = -1.5 and z = -1.55.
  json nitro = Node("Nitro", {0, car.centerOffset.y * 0.6f, back - 0.05f});
  nitro["active"] = false;
  json flame = Node("Flame", {0, 0, 0},
                    json::array({Emitter(0.25f, json::array({3, 5}), json::array({0.25, 0.45}), "#4FC3FFFF", 60, "Fx/Spark")}));
  flame["transform"]["rotation"] = json::array({0, 180, 0});
  nitro["children"] = json::array({flame});
  fx.push_back(nitro);
  json firePaths = json::array();
  for (const char* side : {"Left", "Right"}) {
    float x = std::string(side) == "Left" ? -trackX : trackX;
    json fire = Node(std::string("FirePath") + side, {x, 0.05f, rearZ},
                     json::array({Emitter(0.5f, json::array({0.5, 1.5}), json::array({0.3, 0.6}), "#FF7A1CFF", 40, "Fx/Spark")}));
    fire["transform"]["rotation"] = json::array({-90, 0, 0});
    fx.push_back(fire);
    firePaths.push_back(std::string("Fx/FirePath") + side);
  }

  json fields = {{"carCenterOffset", Vec(car.centerOffset)},
                 {"carWidth", Round(car.width)},
                 {"carLength", Round(car.length)},
                 {"scaleInUI", 1},
                 {"carPartsParent", "Parts"},
                 {"carPartsGameObjectList", partPaths},
                 {"carPartsMeshColliderList", partPaths},
                 {"frontWheelTransforms", frontPaths},
                 {"rearWheelTransforms", rearPaths},
                 {"brakePrintTrailRenderers", json::array({"Fx/SkidLeft", "Fx/SkidRight"})},
                 {"collideParticleSystem", "Fx/Collide"},
                 {"nitrogenRootGameObject", "Fx/Nitro"},
                 {"firePathParticleSystems", firePaths},
                 {"caterpillarBandMeshRenderers", bandPaths}};
  // Long vehicles bring a race camera that films them from further back.
  if (car.length >= LongVehicleLength) fields["specificCameraSetting"] = "Setting/LongVehicleCameraSetting.asset";
  return {{"name", ArtLibrary::CarModelName(car.level)},
          {"logic", "CarModelEntity"},
          {"fields", fields},
          {"children", json::array({{{"name", "Parts"}, {"children", parts}},
                                    {{"name", "Wheels"}, {"children", wheels}},
                                    {{"name", "Fx"}, {"children", fx}}})}};
}

}  // namespace game
