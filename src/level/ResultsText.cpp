/*
 * Turns the recorded leaks and per-type results into display text. The leak lines and the hint
 * share one tally, which counts enemies by kind over a range of waves. Wave numbers are stored
 * from 0 and shown from 1. Nothing here changes the results.
 */
#include "level/ResultsText.h"

#include <algorithm>
#include <limits>

#include "level/EnemyTitles.h"

namespace holdout {
namespace {

struct KindCount {
    std::string enemy;
    int count = 0;
};

// A linear search over a vector, not a map, because the order of first arrival must be kept for
// the lines.
void Count(std::vector<KindCount>& kinds, const std::string& enemy) {
    auto it = std::find_if(kinds.begin(), kinds.end(), [&](const KindCount& k) { return k.enemy == enemy; });
    if (it == kinds.end()) kinds.push_back({enemy, 1});
    else ++it->count;
}

// The kinds of the leaks of waves [from, to], in order of arrival.
std::vector<KindCount> KindsOf(const std::vector<Leak>& leaks, int from, int to) {
    std::vector<KindCount> kinds;
    for (const Leak& leak : leaks)
        if (leak.wave >= from && leak.wave <= to) Count(kinds, leak.enemy);
    return kinds;
}

std::string Line(const std::string& waves, const std::vector<KindCount>& kinds) {
    std::string line = waves + "  ";
    for (const KindCount& k : kinds) line += "  " + EnemyTitle(k.enemy) + " x" + std::to_string(k.count);
    return line;
}

std::string MostLeaked(const LevelResults& results) {
    // The range covers every wave number from 0 up, so this tallies the whole level.
    std::vector<KindCount> kinds = KindsOf(results.leaks(), 0, std::numeric_limits<int>::max());
    if (kinds.empty()) return "";
    // On a tie max_element returns the first maximum, so the kind that arrived earlier is named.
    auto most = std::max_element(kinds.begin(), kinds.end(), [](const KindCount& a, const KindCount& b) { return a.count < b.count; });
    return "Most got through: " + EnemyTitle(most->enemy) + " (" + std::to_string(most->count) + " of " +
           std::to_string(results.leaks().size()) + ").";
}

std::string LeastDamage(const LevelResults& results) {
    const TypeResult* least = nullptr;
    int towers = 0;
    for (const TypeResult& row : results.byType()) {
        // The strike has a row in the table but is no tower, so it is neither counted nor named as
        // the weakest.
        if (row.type == LevelResults::kStrike) continue;
        ++towers;
        // The strict comparison keeps the earlier row when two types did equal damage.
        if (!least || row.damage < least->damage) least = &row;
    }
    if (towers == 0) return "Build towers to hold them back.";
    if (towers == 1) return "Only " + least->title + " towers were built.";
    return "Least damage: " + least->title + ".";
}

}  // namespace

std::string Grouped(long long number) {
    std::string digits = std::to_string(number < 0 ? -number : number);
    // Works from the right so earlier insertions do not shift later positions: 1234567 gets a
    // comma at 4, then at 1, giving 1,234,567.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return number < 0 ? "-" + digits : digits;
}

std::vector<std::string> LeakLines(const LevelResults& results, std::size_t maxLines) {
    std::vector<int> waves;
    for (const Leak& leak : results.leaks())
        if (std::find(waves.begin(), waves.end(), leak.wave) == waves.end()) waves.push_back(leak.wave);
    std::sort(waves.begin(), waves.end());
    std::vector<std::string> lines;
    // Must come before the indexing below: with no waves, or with maxLines 0, waves[merged - 1]
    // would lie past the end.
    if (waves.empty() || maxLines == 0) return lines;
    // How many waves share the first line. Six waves in four lines give 6 - 4 + 1 = 3 merged, then
    // three lines of one wave each.
    std::size_t merged = waves.size() > maxLines ? waves.size() - maxLines + 1 : 1;
    int last = waves[merged - 1];
    // The merged label spans first to last, so leaks in waves 0, 2 and 5 read "WAVES 1-6" although
    // the waves between let nothing through.
    std::string first = merged == 1 ? "WAVE " + std::to_string(last + 1)
                                    : "WAVES " + std::to_string(waves.front() + 1) + "-" + std::to_string(last + 1);
    lines.push_back(Line(first, KindsOf(results.leaks(), waves.front(), last)));
    for (std::size_t w = merged; w < waves.size(); ++w)
        lines.push_back(Line("WAVE " + std::to_string(waves[w] + 1), KindsOf(results.leaks(), waves[w], waves[w])));
    return lines;
}

std::string LeakHint(const LevelResults& results) {
    std::string most = MostLeaked(results);
    std::string least = LeastDamage(results);
    return (most.empty() ? std::string("No enemy got through.") : most) + " " + least;
}

}  // namespace holdout
