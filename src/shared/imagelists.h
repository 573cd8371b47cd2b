#pragma once
// The image lists that several windows draw from: the main window's walking figure, door
// and icons, and the degree-list and branch icons. One copy each for the whole run.
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <vector>

class QPainter;

namespace tavrino {

class ImageList {
public:
    ImageList() = default;
    // Cuts a strip of frames of size frame, laid side by side.
    ImageList(const QImage& strip, QSize frame);

    QSize size() const { return size_; }
    int count() const { return int(frames_.size()); }
    // Frame index; an empty picture when index is outside 0..count - 1.
    QImage image(int index) const;
    QPixmap pixmap(int index) const;
    // Draws frame index with its top-left corner at (x, y); nothing when out of range.
    void draw(QPainter& canvas, int x, int y, int index) const;
    // Draws frame index stretched into target; nothing when out of range.
    void drawStretched(QPainter& canvas, const QRect& target, int index) const;

private:
    QSize size_;
    std::vector<QImage> frames_;
};

// Tform0.ImageList1: the 8 frames (56 x 168) of the walking figure, also the help character.
const ImageList& WalkingFrames();
// Tform0.ImageListPuerta: the 5 frames (56 x 168) of the opening door.
const ImageList& DoorFrames();
// Tform0.ImageListIconos: 44 icons (30 x 30) of families, itineraries and statements;
// FamilyIconIndex and ItineraryIconIndex give indices into it.
const ImageList& MainIcons();
// TForm1.ImageList1: 16 x 16; 1 degree node, 4 heading node, 0 and 2 selected nodes,
// 3 the bullet before list and grid lines, 5 a place.
const ImageList& DegreeIcons();
// TForm1.ImageListRamas: 7 icons (40 x 40) of the branches of knowledge.
const ImageList& BranchIcons();
// The speech bubble of the main window (195 x 140).
QPixmap BubblePicture();

}  // namespace tavrino
