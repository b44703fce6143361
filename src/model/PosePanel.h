#pragma once

#include <QImage>
#include <QString>

class Tarn_Skin;

// The man in every pose the game asks for, each drawn as the board draws it and labelled
// with the key that gave its tile: a row on the floor and a row on a goal, each standing in
// the five directions (up, right, down, left, none), then pushing in the four. A pose
// without a tile of its own shows the one it falls back to, with that pose's key.
class PosePanel
{
public:
    static constexpr int Columns = 9;

    // The key that labels the pose, as a lookup now would resolve it.
    static QString label(const Tarn_Skin &skin, int onGoal, int direction, bool pushing);

    static QImage paint(Tarn_Skin &skin);

    // The pose of a column.
    static int directionOf(int column) { return column < 5 ? column : column - 5; }
    static bool pushingOf(int column) { return column >= 5; }
};
