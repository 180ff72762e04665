#pragma once
// What the result screens call an enemy kind, by its template: "ZOMBIE" for "1Enemy".

#include <string>
#include <string_view>

namespace holdout {

// The kind's name; a template the game does not know is shown by its own name.
std::string EnemyTitle(std::string_view enemyTemplate);

}  // namespace holdout
