#pragma once

class QWidget;

// What the Qt platform needs of the window it serves: the controls brought up
// to date with the puzzle now, and the player rows it repaints.
class ModelView
{
public:
    // Every control shows the puzzle's state as it stands.
    virtual void showModel() = 0;
    // Player row 1 or 2.
    virtual QWidget *playerRow(int row) const = 0;

protected:
    ~ModelView() = default;
};
