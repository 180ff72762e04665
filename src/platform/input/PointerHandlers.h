#pragma once
// Interfaces a component implements to receive pointer events. An event goes to the object under
// the pointer, or to its nearest ancestor that implements the matching interface.

#include "platform/input/PointerEventData.h"

namespace holdout {

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// Down and up on the same object, without a drag taken by another object in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
    // False lets the drag go on to an ancestor (a button in a scrolling list without drag listeners).
    virtual bool wantsDrag() const { return true; }
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// A drag was released over this object.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
    virtual bool wantsDrop() const { return true; }
};

// Focus: a press on the object selects it, a press anywhere else deselects it.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

enum class Key { Back, Backspace, Delete, Left, Right, Home, End, Enter, SelectAll };

// The selected object receives typed text and editing keys.
class TextInputHandler {
public:
    virtual ~TextInputHandler() = default;
    virtual void OnTextInput(char32_t character) = 0;
    virtual void OnKey(Key key, bool shift) = 0;
};

}  // namespace holdout
