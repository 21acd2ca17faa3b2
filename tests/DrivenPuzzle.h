#pragma once

#include "FakePlatform.h"
#include "Puzzle.h"

// A puzzle whose handlers run to their end, as the window's clock would run
// them: a pause is noted on the fake platform and resumed at once, and a
// verdict is shown there and closed.
class DrivenPuzzle : public Puzzle
{
public:
    explicit DrivenPuzzle(FakePlatform &platform) : Puzzle(platform), m_fake(platform) { }

    void PlayerGridClick(int playerRow, int col)
    {
        Puzzle::PlayerGridClick(playerRow, col);
        finish();
    }
    void SolveBtnClick()
    {
        Puzzle::SolveBtnClick();
        finish();
    }

private:
    void finish()
    {
        const auto ms = pendingPause();
        if (!ms)
            return;
        m_fake.pause(*ms);
        if (const auto verdict = resume()) {
            m_fake.showMessage(*verdict);
            verdictClosed();
        }
    }

    FakePlatform &m_fake;
};
