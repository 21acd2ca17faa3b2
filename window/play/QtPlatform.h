#pragma once

#include "Platform.h"

#include <random>

class ModelView;
class QWidget;

// The puzzle's window-system effects on Qt, for one window. Every repaint has
// the view show the model first.
// Invariant: the override cursor is pushed at most once by this object and
// popped only when it was pushed.
class QtPlatform : public Platform
{
public:
    QtPlatform(QWidget &window, ModelView &view);
    ~QtPlatform() override;

    void repaintPlayerRow(int row) override;
    void repaint() override;
    void setBusyCursor(bool busy) override;
    void randomize() override;
    int random(int n) override;

private:
    QWidget &m_window;
    ModelView &m_view;
    std::mt19937 m_rng;
    bool m_busy = false;
};
