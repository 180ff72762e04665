/*
 * Keeps one waiting cell per name and switches its scene object on and off. Show finds or creates
 * the cell through CellFor, which builds the scene objects when they are missing or gone, while
 * Hide only deactivates them so the next Show can reuse them. The static ShowFor and HideFor turn
 * a request's settings into a cell name and do nothing when there is no indicator instance.
 */
#include "net/common/WaittingUI.h"

#include "platform/core/Scene.h"

namespace holdout {
namespace {

// The shape every cell has: a content box holding the description line.
GameObject& MakeCellShape(Scene& scene, const std::string& name, Transform& parent) {
    GameObject& root = scene.CreateObject(name, &parent);
    GameObject& content = scene.CreateObject("Content", &root.transform());
    scene.CreateObject("Text", &content.transform());
    return root;
}

}  // namespace

void WaittingUI::InitInstance() {
    Transform* existing = transform().Find("CellTemp");
    GameObject& temp =
        existing ? existing->gameObject() : MakeCellShape(gameObject().scene(), "CellTemp", transform());
    // The template stays inactive so that it is not itself seen as an indicator.
    temp.SetActive(false);
    cellTemp = temp;
}

void WaittingUI::Show(const std::string& name, Transform* parent, const std::string& text) {
    WaittingCell& cell = CellFor(name, parent);
    cell.status = 1;
    cell.gob->SetActive(true);
    bool hasText = !text.empty();
    // The line reference is empty when Build found no text child, so it is checked before use.
    if (GameObject* line = cell.text.Get()) line->SetActive(hasText);
    // An empty text hides the line but leaves the previous description stored.
    if (hasText) cell.description = text;
}

void WaittingUI::Show(Transform& parent, const std::string& text) {
    Show(parent.gameObject().name(), &parent, text);
}

void WaittingUI::Hide(const std::string& name) {
    auto it = usedCells.find(name);
    // Hiding a name that was not shown before is a no-op and creates no cell.
    if (it == usedCells.end()) return;
    it->second->status = 0;
    if (GameObject* gob = it->second->gob.Get()) gob->SetActive(false);
}

bool WaittingUI::HasOpenedUI() const {
    // Asks the scene objects rather than the status field, and skips cells whose object was
    // destroyed along with its parent.
    for (const auto& cell : cells)
        if (cell->gob.Alive() && cell->gob->activeSelf()) return true;
    return false;
}

void WaittingUI::ShowFor(const ObjectRef& parentEx, const std::string& name, const ObjectRef& parent,
                         const std::string& text) {
    WaittingUI* ui = Instance();
    if (!ui) return;
    if (GameObject* ex = parentEx.Get()) {
        ui->Show(ex->transform(), text);
    } else if (!name.empty()) {
        ui->Show(name, parent.Alive() ? &parent->transform() : nullptr, text);
    }
}

void WaittingUI::HideFor(const ObjectRef& parentEx, const std::string& name) {
    WaittingUI* ui = Instance();
    if (!ui) return;
    // Picks the name as ShowFor does, so passing the same arguments while the parent is alive and
    // keeps its name reaches the same cell.
    if (GameObject* ex = parentEx.Get()) {
        ui->Hide(ex->name());
    } else if (!name.empty()) {
        ui->Hide(name);
    }
}

const WaittingCell* WaittingUI::Find(const std::string& name) const {
    auto it = usedCells.find(name);
    return it == usedCells.end() ? nullptr : it->second;
}

// The parent matters only when the objects are built: a cell that is still alive stays under its
// first parent, even if a later Show passes another one.
WaittingCell& WaittingUI::CellFor(const std::string& name, Transform* parent) {
    auto it = usedCells.find(name);
    WaittingCell* cell = it != usedCells.end() ? it->second : nullptr;
    if (!cell) {
        // Each cell is allocated on its own, so the raw pointers in usedCells stay valid when the
        // vector grows.
        cells.push_back(std::make_unique<WaittingCell>());
        cell = cells.back().get();
        usedCells.emplace(name, cell);
    }
    // A cell whose first parent went with its scene is made again under the new one.
    if (!cell->gob.Alive()) Build(*cell, parent ? *parent : transform());
    return *cell;
}

// Overwrites both references, so a cell that lost its objects is usable again under the same key.
// The object is named after the parent, not the key: under "Shop" it becomes "Waitting_Shop".
void WaittingUI::Build(WaittingCell& cell, Transform& parent) {
    GameObject& gob =
        MakeCellShape(parent.gameObject().scene(), "Waitting_" + parent.gameObject().name(), parent);
    cell.gob = gob;
    Transform* line = gob.transform().Find("Content/Text");
    cell.text = line ? &line->gameObject() : nullptr;
}

}  // namespace holdout
