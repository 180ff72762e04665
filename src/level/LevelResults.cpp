/*
 * Collects hits, spending and leaks as they are reported, and raises the revision with each report
 * so that screens can tell when to redraw. Row keeps the table sorted on insertion, which spares
 * readers a sort.
 */
#include "level/LevelResults.h"

#include <algorithm>

namespace holdout {
namespace {

// The strike sorts after every tower type.
bool Before(int a, int b) {
    // kStrike is 0 and would come first by plain number, so both sides are tested for it.
    if (a == LevelResults::kStrike) return false;
    return b == LevelResults::kStrike || a < b;
}

}  // namespace

// Finds the type's row or inserts it in order: with rows 2, 5 and the strike, type 3 goes before
// 5. The title counts only when the row is created. Use the reference at once, as a later
// insertion can invalidate it.
TypeResult& LevelResults::Row(int type, std::string_view title) {
    auto at = std::find_if(rows_.begin(), rows_.end(), [&](const TypeResult& r) { return !Before(r.type, type); });
    if (at != rows_.end() && at->type == type) return *at;
    TypeResult row;
    row.type = type;
    row.title = std::string(title);
    return *rows_.insert(at, std::move(row));
}

void LevelResults::AddHit(int type, std::string_view title, float damage, bool killed) {
    TypeResult& row = Row(type, title);
    // Negative damage adds nothing, though the kill and the revision still count.
    row.damage += std::max(damage, 0.0f);
    if (killed) ++row.kills;
    ++revision_;
}

void LevelResults::AddSpent(int type, std::string_view title, int money) {
    Row(type, title).spent += money;
    ++revision_;
}

void LevelResults::AddLeak(int wave, std::string enemy) {
    leaks_.push_back({wave, std::move(enemy)});
    ++revision_;
}

std::string LevelResults::TemplateOf(std::string_view instanceName) {
    constexpr std::string_view kClone = "(Clone)";
    // "2Enemy(Clone)" becomes "2Enemy"; a name without the suffix is returned unchanged.
    if (instanceName.ends_with(kClone)) instanceName.remove_suffix(kClone.size());
    return std::string(instanceName);
}

TypeResult LevelResults::Totals() const {
    TypeResult sum;
    for (const TypeResult& r : rows_) {
        sum.damage += r.damage;
        sum.kills += r.kills;
        sum.spent += r.spent;
    }
    return sum;
}

}  // namespace holdout
