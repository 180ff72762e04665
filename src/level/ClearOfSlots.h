#pragma once
// Keeps the HUD's movable parts (the tower bar, NEXT WAVE, the lightning button, the second row's
// plates) off the tower slots and off the HUD's fixed parts. The camera comes closer on some
// screen shapes while the HUD keeps its size, so no one spot is free on every level and every
// screen: each part has its spots in order of preference
// and stands on the first where it, and what hangs on it, leaves every slot whole and keeps clear
// of the parts placed before it. Where no spot does, the first that leaves a finger's reach
// around each slot's middle free; where none does either, its first spot. A part made of pieces
// (the tower bar's two groups of buttons) looks ahead: it stands whole on the first spot that
// leaves the parts after it room clear of every slot whole too; else it stays on its first spot
// and its pieces move, keeping their order from left to right, to the spots that move them least
// in all (by their places in their lists) where they and the parts after them stand clear; else
// it stands whole on its first clear spot; else its pieces take the least moves where the parts
// after them leave a finger's reach, else where the pieces alone stand clear, else where they
// leave a finger's reach, else their first spots. Placed again
// whenever the screen or the camera changes, or the HUD wakes.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vec2.h"
#include "platform/render/Rect.h"

namespace holdout {

class RectTransform;

class ClearOfSlots final : public Component {
public:
    struct Spot {
        Vec2 anchor;  // in the HUD, 0..1 each way
        Vec2 offset;  // canvas units from the anchor
    };
    struct Part {
        Ref<RectTransform> rect;  // the part itself, or the point its shown children stand around
        std::vector<Spot> spots;
        std::vector<Part> pieces;  // each on its first spot while the whole part stands clear
    };

    void OnEnable() override;
    void Update() override;

    std::vector<Part> parts;       // placed in this order
    std::vector<Ref<RectTransform>> fixed;  // what stays where it is, kept clear of
    std::vector<ObjectRef> slots;  // the slot markers
    float slotRadius = 0;          // world units around a slot's middle that take its taps

private:
    void PlaceAll();
    // `later`: the index of the first part placed after this one. `withLater`: only where the
    // parts after it find spots clear of every slot whole too, false if there is none.
    bool PlacePieces(Part& part, std::size_t later, std::vector<Rect>& taken, float whole, float finger, bool withLater);
    // Calls `visit` with every choice of spots (`at`, from piece `k` on) whose places add up to
    // `total`, until it returns true.
    bool EachChoice(const Part& part, std::vector<std::size_t>& at, std::size_t k, std::size_t total, const std::function<bool()>& visit) const;
    // Moves the pieces to the spots `at`; true if each is clear by `reach`, what they cover then taken.
    bool PiecesClear(const Part& part, const std::vector<std::size_t>& at, std::vector<Rect>& taken, float reach) const;
    // Whether every part from `later` on finds a spot clear by `reach`.
    bool LaterClear(std::size_t later, std::vector<Rect> taken, float reach);
    // Moves the part to its first spot clear by `reach`; false, and nowhere in particular, if none is.
    bool PlaceClear(Part& part, const std::vector<Rect>& taken, float reach) const;
    // Clear of every slot whole (`whole` pixels around its middle), else of `finger` pixels, else
    // on the first spot; what it covers is taken.
    void Place(Part& part, std::vector<Rect>& taken, float whole, float finger) const;
    bool Clear(const Rect& area, const std::vector<Rect>& taken, float reach) const;

    int width_ = 0, height_ = 0;
    float cameraSize_ = 0;
};

}  // namespace holdout
