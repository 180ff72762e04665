/*
 * Turns the loadout string into the row of tower buttons. All buttons are hidden first, then those
 * of the loadout are shown, lined up around the centre by their own widths and, if two groups are
 * given, divided between them. Grouping must follow the line-up, because it carries over the
 * positions set there.
 */
#include "level/TowerBar.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace holdout {
namespace {

constexpr std::size_t kLoadoutSlots = 5;
constexpr float kGap = 12;  // canvas units between two buttons

// 0 means no tower, which covers '0' as well as any unknown character.
int TowerOf(char c) {
    if (c == 'a') return 10;
    return c >= '1' && c <= '9' ? c - '0' : 0;
}

void LineUp(const std::vector<GameObject*>& shown) {
    float offset = 0;
    std::vector<float> centres;
    for (GameObject* button : shown) {
        float width = button->GetComponent<RectTransform>()->sizeDelta.x;
        centres.push_back(offset + width / 2);
        offset += width + kGap;
    }
    // The last gap is not part of the line. Two buttons 100 wide have centres 50 and 162 and a
    // middle of (224 - 12) / 2 = 106, so they stand at -56 and 56.
    float middle = (offset - kGap) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->GetComponent<RectTransform>()->anchoredPosition.x = centres[i] - middle;
}

// The first half on the first group, the rest on the second; each keeps its place in the line.
void Group(const std::vector<GameObject*>& shown, std::span<const ObjectRef> groups) {
    if (groups.size() != 2 || !groups[0] || !groups[1]) return;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        RectTransform* rect = shown[i]->GetComponent<RectTransform>();
        // Read before the parent changes and written back after, so the button keeps its place in
        // the line.
        Vec2 at = rect->anchoredPosition;
        // Five shown buttons split three and two.
        shown[i]->transform().SetParent(&groups[i < (shown.size() + 1) / 2 ? 0 : 1]->transform(), false);
        rect->anchoredPosition = at;
    }
}

}  // namespace

std::vector<int> LoadoutTowers(std::string_view numberGun) {
    std::vector<int> towers;
    for (char c : numberGun.substr(0, kLoadoutSlots)) {
        int tower = TowerOf(c);
        // Repeats are dropped here: "a3030" gives 10 and 3.
        if (tower && std::ranges::find(towers, tower) == towers.end()) towers.push_back(tower);
    }
    return towers;
}

void ShowTowerBar(std::span<const ObjectRef> buttons, std::string_view numberGun, std::span<const ObjectRef> groups) {
    for (const ObjectRef& button : buttons)
        if (button) button->SetActive(false);
    std::vector<GameObject*> shown;
    for (int tower : LoadoutTowers(numberGun)) {
        std::size_t i = static_cast<std::size_t>(tower - 1);
        GameObject* button = i < buttons.size() ? buttons[i].Get() : nullptr;
        if (!button) continue;
        button->SetActive(true);
        // LineUp and Group use the RectTransform unchecked, so a button without one is shown but
        // kept out of the line.
        if (button->GetComponent<RectTransform>()) shown.push_back(button);
    }
    LineUp(shown);
    Group(shown, groups);
}

}  // namespace holdout
