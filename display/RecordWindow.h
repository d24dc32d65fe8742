#pragma once

// What the auction and play record windows share as windows: whoever
// opened one may be told each time it moves or the user closes it (it then
// hides), as the table must be, which keeps its hands drawn as text clear
// of the windows over it.

#include "platform/ui/DialogBase.h"

#include <functional>
#include <utility>

class CRecordWindow : public CDialogBase {
public:
    using CDialogBase::CDialogBase;

    void mOnPlaceChanged(std::function<void()> told) { m_placeChanged = std::move(told); }

protected:
    void OnMove(int /*x*/, int /*y*/) override { mTell(); }
    void OnCancel() override
    {
        CDialogBase::OnCancel();
        mTell();
    }

private:
    void mTell()
    {
        if (m_placeChanged)
            m_placeChanged();
    }

    std::function<void()> m_placeChanged;
};
