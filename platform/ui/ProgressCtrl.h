#pragma once

#include "platform/ui/WindowBase.h"

// A progress bar: a bordered child window that shows how far a long piece
// of work has come, as a position within a range. It draws itself, so it
// looks and behaves the same on every back-end, and the object keeps its
// range and position after its window is gone.
class CProgressCtrl final : public CWindowBase {
public:
    CProgressCtrl() = default;
    ~CProgressCtrl() override;

    // The visible bar as a child of the parent, at the rectangle (the
    // parent's client coordinates); the position goes back to the range's
    // start. The id names it for the program; the window does not need it.
    bool mCreate(CWindowBase& parent, const TRect& rect, int id);
    int mId() const { return m_id; }

    // The range; the position is kept inside it.
    void mSetRange(int lower, int upper);
    int mLower() const { return m_lower; }
    int mUpper() const { return m_upper; }
    void mSetPos(int position);
    int mPos() const { return m_pos; }
    // The amount mStepIt advances by (10 at first).
    void mSetStep(int step) { m_step = step; }
    // Advances by the step, starting again at the range's start once the
    // end is passed; returns the position before.
    int mStepIt();

protected:
    void OnPaint(CCanvas& canvas) override;

private:
    int m_id = 0;
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
    int m_step = 10;
};
