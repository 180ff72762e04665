/*
 * Holds the texts and art names of the information panel as two fixed tables, one for towers and
 * one for enemies. Each is built on the first call and handed out by const reference, so callers
 * can keep the reference and the string pointers for the rest of the run. A page's place in its
 * table is its only number, and the panel builds its pages and page buttons from that index.
 */
#include "app/scenes/InfoPages.h"

namespace holdout {

// The panel shows entry i beside the facts of tower type i + 1, so the ice tower at index 1 gets
// those of type 2. Moving a row here would put one tower's art and words above another's numbers.
const std::array<InfoPage, kInfoPages>& TowerPages() {
    // The array's length is fixed by kInfoPages: an extra row does not compile, but a missing one
    // leaves a page of null pointers, which must not reach a std::string. The words are separate
    // from the level table, which comes from FactsOf, so a change in how a tower fights may need
    // an edit in both.
    static const std::array<InfoPage, kInfoPages> pages{{
        {"towers/machine_1", "MACHINE GUN", "Single target", "A twin-barrel gun: cheap, quick and steady. The backbone of every defence."},
        {"towers/ice_1", "ICE TOWER", "Slows all in range", "Chills every enemy near it so the other towers get more shots in."},
        {"towers/laser_1", "LASER", "Single target", "Focused beams that burn through one enemy at a time."},
        {"towers/voltage_1", "VOLTAGE", "Hits all in range", "Shocks everything inside its ring at once. Loves crowds."},
        {"towers/reaper_1", "REAPER", "Single target", "Hurls spinning blades that cut down tough enemies."},
        {"towers/toxic_1", "TOXIC", "Poisons all in range", "Gas that hurts every enemy near it and slows them for a moment."},
        {"towers/canon_1", "CANNON", "Shells over the path", "Slow to reload, but every shell lands hard."},
        {"towers/tobber_1", "TOBBER", "Single target", "A rocket launcher: hard-hitting shots at a good pace, fine against the tough ones."},
        {"towers/tesla_1", "TESLA", "Hits all in range", "Arcs lightning through every enemy close to the coil."},
        {"towers/mission_1", "MISSION", "Area blast", "Calls in missiles that blow up a whole group at once."},
    }};
    return pages;
}

// No type number goes with these pages, so their order decides only where each one stands in the
// row.
const std::array<InfoPage, kInfoPages>& EnemyPages() {
    static const std::array<InfoPage, kInfoPages> pages{{
        {"enemies/1enemy", "ZOMBIE", "Steady walker", "Weak on its own, dangerous in a crowd. Never let them pile up."},
        {"enemies/2enemy", "RUNNER", "Fast", "Quick on its feet: build early so it cannot slip past."},
        {"enemies/3enemy", "BRUTE", "Slow and tough", "Thick skin and heavy steps. It takes a lot to bring down."},
        {"enemies/4enemy", "CRAWLER", "Fast", "Low to the ground and quicker than it looks."},
        {"enemies/5enemy", "BAT", "Fastest", "Flaps past everything. Ice keeps it in reach of your guns."},
        {"enemies/6enemy", "SKELETON", "Tough", "Hard bones and a steady pace; worth good coins."},
        {"enemies/7enemy", "MYSTIC", "Rich", "A dark caster carrying plenty of coins. Hunt it down."},
        {"enemies/8enemy", "GOLEM", "Very slow, very tough", "A walking boulder. Focus your strongest towers on it."},
        {"enemies/9enemy", "SPLITTER", "Splits apart", "When it falls it bursts into a pack of splitlings."},
        {"enemies/9minienemy", "SPLITLING", "Fast", "Tiny and quick; keep some towers near the end of the path."},
    }};
    return pages;
}

}  // namespace holdout
