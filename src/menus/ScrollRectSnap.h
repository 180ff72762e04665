#pragma once
// A paged scroll view: at the end of a drag, or when a page button is pressed, the view glides to
// the nearest page, and the button of the page in view shows its highlight.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;
class ScrollRect;

class ScrollRectSnap final : public Component {
public:
    void Start() override;
    void Update() override;

    void OnClickButtonRect(int index);
    // A drag stops any glide; its end snaps to the nearest page.
    void OnDrag();
    void DragEnd();

    // The index of the point nearest to `position`; a tie keeps the lower index; 0 when empty.
    static int FindNearest(float position, const std::vector<float>& points);

    // Scene data.
    int screens = 1;
    bool snapInH = true;
    bool snapInV = true;
    std::vector<Ref<Button>> buttonRectOff;  // the page buttons
    std::vector<ObjectRef> buttonRectOn;     // the highlighted look of each

    // The normalized scroll position of each page; set at start from `screens`.
    std::vector<float> points;
    float stepSize = 0;

private:
    static constexpr int kPageButtons = 10;

    void SetPagePoints();
    void Glide();
    void Highlight(int page);

    ScrollRect* scroll = nullptr;
    bool LerpH = false;
    float targetH = 0;
    bool LerpV = false;
    float targetV = 0;
    int lastButtonOn = 0;
};

}  // namespace holdout
