/*
 * Turns the numbers of a TowerFacts into the short strings that cards and panels show. ShortNumber
 * and RangeText do the rounding, and the other functions join their results with fixed words.
 * Nothing is kept between calls.
 */
#include "towers/TowerFactsText.h"

#include <cmath>
#include <cstdio>

namespace holdout {

std::string ShortNumber(float value) {
    // Rounding to whole tenths first lets the test below judge the figure that will be printed:
    // 7.96 becomes 80 tenths and prints as "8", 11.2 becomes 112 and prints as "11.2".
    float tenths = std::round(value * 10);
    char text[32];
    if (std::fmod(tenths, 10.0f) == 0) std::snprintf(text, sizeof text, "%.0f", tenths / 10);
    else std::snprintf(text, sizeof text, "%.1f", tenths / 10);
    return text;
}

std::string DamageText(float damage) { return damage > 0 ? ShortNumber(damage) : "-"; }
std::string RateText(float shotsPerSecond) { return ShortNumber(shotsPerSecond) + "/s"; }

std::string RangeText(float range) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", range);
    return text;
}

std::string EffectText(const TowerFacts& facts) {
    std::string slow = facts.slow > 0 ? "SLOW " + ShortNumber(facts.slow) : "";
    if (facts.allInRange && facts.damage > 0) return slow.empty() ? "ALL IN RANGE" : "ALL IN RANGE + " + slow;
    if (facts.allInRange) return slow.empty() ? "ALL IN RANGE" : slow + " ALL IN RANGE";
    if (facts.area > 0) return "AREA " + RangeText(facts.area);
    return "SINGLE TARGET";
}

std::string EffectWord(const TowerFacts& facts) {
    // The slow is tested first here, so a tower that slows everything in range gives "SLOW 0.4"
    // alone, where EffectText names both.
    if (facts.slow > 0) return "SLOW " + ShortNumber(facts.slow);
    if (facts.allInRange) return "ALL IN RANGE";
    if (facts.area > 0) return "AREA " + RangeText(facts.area);
    return "";
}

std::string ShortFactsLine(const TowerFacts& facts) {
    std::string first = facts.damage > 0 ? "DMG " + DamageText(facts.damage) : "SLOW " + ShortNumber(facts.slow);
    return first + "  " + RateText(facts.shotsPerSecond) + "  R " + RangeText(facts.range);
}

std::string FactsLine(const TowerFacts& facts) {
    return "DMG " + DamageText(facts.damage) + "  " + RateText(facts.shotsPerSecond) + "  RANGE " + RangeText(facts.range);
}

}  // namespace holdout
