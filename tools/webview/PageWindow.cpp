#include "PageWindow.h"

#include <gtk/gtkx.h>

#include <algorithm>

namespace holdout::webview {

PageWindow::PageWindow(unsigned long parent, GtkWidget* content, std::function<void()> onClose)
    : window_(parent ? gtk_plug_new(parent) : gtk_window_new(GTK_WINDOW_TOPLEVEL)),
      embedded_(parent != 0),
      onClose_(std::move(onClose)) {
    gtk_container_add(GTK_CONTAINER(window_), content);
    if (!embedded_) gtk_window_set_title(GTK_WINDOW(window_), "Holdout");
    g_signal_connect(window_, "delete-event", G_CALLBACK(OnDelete), this);
    g_signal_connect(window_, "destroy", G_CALLBACK(OnDestroy), this);
    gtk_widget_realize(window_);
}

PageWindow::~PageWindow() {
    if (!window_) return;
    g_signal_handlers_disconnect_by_data(window_, this);
    gtk_widget_destroy(window_);
}

void PageWindow::Place(int x, int y, int width, int height) {
    x_ = x;
    y_ = y;
    width_ = std::max(1, width);  // an X window cannot be empty
    height_ = std::max(1, height);
    if (!window_) return;
    gtk_window_resize(GTK_WINDOW(window_), width_, height_);
    if (embedded_)
        MoveEmbedded();
    else
        gtk_window_move(GTK_WINDOW(window_), x_, y_);
}

void PageWindow::Show() {
    if (!window_) return;
    gtk_widget_show_all(window_);
    if (embedded_) {
        MoveEmbedded();
        gdk_window_show(gtk_widget_get_window(window_));  // what an embedding parent would do
    }
}

void PageWindow::Hide() {
    if (window_) gtk_widget_hide(window_);
}

// The plug's own window sits in the parent; GTK sizes its contents to the resize above.
void PageWindow::MoveEmbedded() {
    if (GdkWindow* own = gtk_widget_get_window(window_)) gdk_window_move_resize(own, x_, y_, width_, height_);
}

gboolean PageWindow::OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
    static_cast<PageWindow*>(self)->onClose_();
    return TRUE;  // the game decides when the page goes
}

void PageWindow::OnDestroy(GtkWidget*, gpointer self) {
    auto* page = static_cast<PageWindow*>(self);
    page->window_ = nullptr;
    page->onClose_();
}

}  // namespace holdout::webview
