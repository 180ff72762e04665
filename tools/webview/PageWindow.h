#pragma once
// The window the page is shown in. With a parent window (the game's X11 window) it is a GtkPlug
// created as a child of it and placed over a rectangle of it; the game's window knows nothing of
// embedding, so the plug is mapped, moved and sized here. Without a parent it is a window of its
// own. It starts hidden.

#include <gtk/gtk.h>

#include <functional>

namespace holdout::webview {

class PageWindow {
public:
    // `parent`: X11 window id, 0 for a window of its own. `onClose` runs when the window is
    // asked to close (its own window's close button) or is destroyed with its parent.
    PageWindow(unsigned long parent, GtkWidget* content, std::function<void()> onClose);
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;
    ~PageWindow();

    // In the parent's pixels, or the screen's for a window of its own.
    void Place(int x, int y, int width, int height);
    void Show();
    void Hide();

private:
    static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self);
    static void OnDestroy(GtkWidget*, gpointer self);
    void MoveEmbedded();

    GtkWidget* window_;
    bool embedded_;
    std::function<void()> onClose_;
    int x_ = 0, y_ = 0, width_ = 1, height_ = 1;
};

}  // namespace holdout::webview
