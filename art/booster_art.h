#pragma once
// The road's boosters and coins: the pad with its scrolling arrows (four frames), the ramp, and
// the material both show their frame through.
namespace game {

class BoosterArt {
 public:
  static constexpr int ArrowFrameCount = 4;
  /** Registers "Art/BoosterPad", "Art/Ramp", the material "Art/Booster" and the arrow frames
   *  "Art/BoosterArrow0".."Art/BoosterArrow3" (textures through the sprite registry). */
  static void Register();
};

}  // namespace game
