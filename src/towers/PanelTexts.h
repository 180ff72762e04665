#pragma once
// The slot panel's button captions: a price as "<n>$", and "Max" at a tower's last level.

#include <string>

#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;
class TowerData;

std::string PriceText(int amount);
// "Max" at the last level, else the next level's cost as a price.
std::string UpgradeText(const TowerData& data);
// The caption label of the button (its first label below it), when both exist.
void SetCaption(const Ref<Button>& button, const std::string& text);

}  // namespace holdout
