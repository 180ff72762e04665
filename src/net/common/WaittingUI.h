#pragma once
// The waiting indicators shown while requests are in flight: a pool of cells keyed by name,
// made from the "CellTemp" child on first use and never destroyed. The cells are plain objects
// with a description line, so they work headless; the front end gives them their look.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/SceneSingleton.h"
#include "net/common/WaittingCell.h"

namespace holdout {

class WaittingUI final : public SceneSingleton<WaittingUI> {
public:
    // Shows the cell `name` under `parent` (the indicator's own object when none), with the
    // description line only when `text` is not empty.
    void Show(const std::string& name, Transform* parent, const std::string& text);
    // The cell keyed by the parent's name, placed under it.
    void Show(Transform& parent, const std::string& text);
    void Hide(const std::string& name);
    bool HasOpenedUI() const;

    // What a request asks for: the cell of `parentEx` when set, else `name` under `parent` when
    // `name` is not empty, else nothing. Nothing either when no indicator exists.
    static void ShowFor(const ObjectRef& parentEx, const std::string& name, const ObjectRef& parent,
                        const std::string& text);
    static void HideFor(const ObjectRef& parentEx, const std::string& name);

    const WaittingCell* Find(const std::string& name) const;

protected:
    void InitInstance() override;

private:
    WaittingCell& CellFor(const std::string& name, Transform* parent);
    void Build(WaittingCell& cell, Transform& parent);

    std::vector<std::unique_ptr<WaittingCell>> cells;  // in creation order
    std::map<std::string, WaittingCell*> usedCells;
    ObjectRef cellTemp;
};

}  // namespace holdout
