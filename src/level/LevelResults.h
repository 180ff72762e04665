#pragma once
// What the towers did in the level being played and what got through: the damage, kills and
// money spent by tower type (the lightning strike has a row of its own), and every enemy that
// reached the goal with the wave it came in. The victory and defeat screens show it; it lives
// with the level state and goes with it.
//
// Damage is the health a hit took, never more than the enemy had left. A kill is credited to
// whoever dealt the killing hit, aura towers included, although the level's own kill count
// leaves aura kills out: the table's kills are that count plus the aura kills.

#include <string>
#include <string_view>
#include <vector>

namespace holdout {

struct TypeResult {
    int type = 0;        // tower type number, 1 to 10; kStrike for the lightning strike
    std::string title;   // what the screens call it: "MACHINE"
    float damage = 0;
    int kills = 0;
    int spent = 0;       // level money paid to build and upgrade
};

struct Leak {
    int wave = 0;            // index of the wave running when it got through, from 0
    std::string enemy;       // its template: "2Enemy"
};

class LevelResults {
public:
    static constexpr int kStrike = 0;

    void AddHit(int type, std::string_view title, float damage, bool killed);
    void AddSpent(int type, std::string_view title, int money);
    void AddLeak(int wave, std::string enemy);

    // Tower types by number, then the strike; only those that were built or struck.
    const std::vector<TypeResult>& byType() const { return rows_; }
    const std::vector<Leak>& leaks() const { return leaks_; }
    // The sum of every row (type and title left empty).
    TypeResult Totals() const;
    // The template an instance was spawned from: its name without the "(Clone)" the pool adds.
    static std::string TemplateOf(std::string_view instanceName);

    // Grows with every change: a screen showing the results refreshes when it moves.
    int revision() const { return revision_; }

private:
    TypeResult& Row(int type, std::string_view title);

    std::vector<TypeResult> rows_;
    std::vector<Leak> leaks_;
    int revision_ = 0;
};

}  // namespace holdout
