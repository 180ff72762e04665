#pragma once
// How the screens word a tower's facts: short enough for a card, the same words everywhere.
//   DamageText 8 -> "8", 11.2 -> "11.2";  RateText 3.33 -> "3.3/s";  RangeText 2 -> "2.0"
//   EffectText -> "SLOW 0.5", "AREA 1.0", "ALL IN RANGE", "ALL IN RANGE + SLOW 0.4", "SINGLE TARGET"
//   FactsLine -> "DMG 8  3.3/s  RANGE 2.0";  ShortFactsLine -> "DMG 8  3.3/s  R 2.0"

#include <string>

#include "towers/TowerFacts.h"

namespace holdout {

// A figure with at most one decimal, the decimal left out when it is 0.
std::string ShortNumber(float value);
std::string DamageText(float damage);
std::string RateText(float shotsPerSecond);
std::string RangeText(float range);
std::string EffectText(const TowerFacts& facts);
std::string FactsLine(const TowerFacts& facts);
// The same for a small card: "DMG 8  3.3/s  R 2.0", a slowing tower's slow in place of damage.
std::string ShortFactsLine(const TowerFacts& facts);
// The effect in a word or two for small cards: "SLOW 0.5", "AREA 1.0", "ALL IN RANGE", "" for one target.
std::string EffectWord(const TowerFacts& facts);

}  // namespace holdout
