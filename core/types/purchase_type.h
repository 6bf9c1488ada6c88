#pragma once

namespace game {

/** How a car came into the garage. */
enum class PurchaseType : int { Unknown = 0, PurchaseInShop = 1, QuickPurchase = 2, AirDrop = 3 };

}  // namespace game
