#pragma once
// Readies a hidden window for its first showing while the program has time to spare (a menu
// transition, for instance). The first paint of a full-screen window otherwise does a lot at
// once: it creates the native window and its drawing memory, touches every page of that memory
// for the first time, and polishes and lays out the controls and loads their fonts and glyphs.
// Here the same work is done ahead in short steps, one for each pass of the event loop, by
// painting the window into its own drawing memory band by band. What the window shows does
// not change: showing it paints it in full again.
//
//     PrepareFirstShow(WindowOf(WindowId::Form1));   // before a transition that ends in it
class QWidget;

namespace tavrino {

// Starts readying window. Nothing happens when window is nullptr, visible, not a top-level
// window, being readied, or ready (its drawing memory has its size: readied or shown before).
// The steps stop when it is shown or deleted meanwhile.
void PrepareFirstShow(QWidget* window);

// Whether window is being readied now.
bool PreparingFirstShow(const QWidget* window);

}  // namespace tavrino
