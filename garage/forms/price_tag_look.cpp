/*
 * Remembers how a price button looks at the moment of Attach and switches between that look and
 * the short one in SetAffordable, so Attach must run while the button still has its normal look.
 */
#include "garage/forms/price_tag_look.h"

#include "engine/render/sprite_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

void PriceTagLook::Attach(engine::Image* faceImage, engine::Text* priceText, engine::GameObject* mark) {
  face = faceImage;
  price = priceText;
  shortMark = mark;
  if (face) {
    faceColor = face->GetColor();
    faceSprite = face->GetSprite();
  }
  shortSprite = engine::SpriteRegistry::Get().Find(ShortFaceSprite);
  if (price) {
    priceColor = price->GetColor();
    priceStyle = static_cast<int>(price->GetFontStyle());
  }
  affordable = true;
  if (shortMark) shortMark->SetActive(false);
}

void PriceTagLook::SetAffordable(bool value) {
  // Attach leaves affordable true, so a first call with true changes nothing.
  if (value == affordable) return;
  affordable = value;
  if (face) {
    face->SetColor(affordable ? faceColor : ShortFaceColor);
    // Without the short sprite the face keeps its own sprite and only its colour changes.
    if (shortSprite) face->SetSprite(affordable ? faceSprite : shortSprite);
  }
  if (price) {
    price->SetColor(affordable ? priceColor : ShortPriceColor);
    price->SetFontStyle(affordable ? static_cast<engine::FontStyle>(priceStyle) : engine::FontStyle::Normal);
  }
  if (shortMark) shortMark->SetActive(!affordable);
}

}  // namespace game
