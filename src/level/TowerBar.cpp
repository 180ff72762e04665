#include "level/TowerBar.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace holdout {
namespace {

constexpr std::size_t kLoadoutSlots = 5;
constexpr float kGap = 12;  // canvas units between two buttons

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
    float middle = (offset - kGap) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->GetComponent<RectTransform>()->anchoredPosition.x = centres[i] - middle;
}

}  // namespace

std::vector<int> LoadoutTowers(std::string_view numberGun) {
    std::vector<int> towers;
    for (char c : numberGun.substr(0, kLoadoutSlots)) {
        int tower = TowerOf(c);
        if (tower && std::ranges::find(towers, tower) == towers.end()) towers.push_back(tower);
    }
    return towers;
}

void ShowTowerBar(std::span<const ObjectRef> buttons, std::string_view numberGun) {
    for (const ObjectRef& button : buttons)
        if (button) button->SetActive(false);
    std::vector<GameObject*> shown;
    for (int tower : LoadoutTowers(numberGun)) {
        std::size_t i = static_cast<std::size_t>(tower - 1);
        GameObject* button = i < buttons.size() ? buttons[i].Get() : nullptr;
        if (!button) continue;
        button->SetActive(true);
        if (button->GetComponent<RectTransform>()) shown.push_back(button);
    }
    LineUp(shown);
}

}  // namespace holdout
