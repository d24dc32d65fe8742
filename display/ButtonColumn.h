#pragma once

// The dialogs that are a column of push buttons (Deal Complete, Start
// Bidding): each button 100 by 14 dialog units, 17 apart from 7 in, the
// first the default one.

#include "platform/ui/DialogTemplate.h"

#include <initializer_list>

struct TColumnButton {
    int m_id;
    const char* m_text;
};

inline void AddButtonColumn(CDialogTemplate& t, std::initializer_list<TColumnButton> buttons)
{
    int top = 7;
    for (const TColumnButton& button : buttons) {
        t.mButton(button.m_id, button.m_text, top == 7 ? NStyle::DefaultButton : 0).m_rect =
            TRect{7, top, 107, top + 14};
        top += 17;
    }
}
