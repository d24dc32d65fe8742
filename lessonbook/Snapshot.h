#pragma once

#include "model/Deal.h"
#include "model/FixedLenVec.h"
#include "model/Types.h"

#include <array>
#include <string>

// Where a table page shows a question mark instead of a call: the reader is
// to find the call there.
inline constexpr TCall QUESTION_MARK_CALL = 144;

// A vulnerability that the page does not give.
inline constexpr int VULNERABILITY_NOT_GIVEN = 4;

// One page of a lesson book. What the page shows follows from its four
// layout percentages and from the parts it carries: a text part (rich-text
// markup), a question part (question, answers and feedbacks) and a table
// part (a deal, dealer, vulnerability and auction, with marked cards and
// calls). A new page shows the text view alone and carries nothing.
class CSnapshot {
public:
    CSnapshot();

    // Layout: the width of the left column (table view) and of the right
    // column, and the heights of the question view and the text view in the
    // right column, as percentages.
    int m_col1 = 0;
    int m_col2 = 100;
    int m_row1 = 0;
    int m_row2 = 100;

    // The text part, in the rich-text markup.
    std::string m_text;

    // The question part. A feedback holding "<next>" marks its answer as the
    // right one. The check-box labels, the button text and the note are
    // carried for the question view; no book markup fills them.
    std::array<std::string, 5> m_answers;
    std::array<std::string, 5> m_feedbacks;
    std::array<std::string, 3> m_checkLabels;
    std::string m_buttonText;
    std::string m_question;
    std::string m_note;

    // The table part: the hands, the cards marked with "!", the dealer
    // (NOBODY when not given), the vulnerability (0 none, 1 East-West,
    // 2 North-South, 3 both, 4 not given), the calls from position 0 on
    // (NO_CALL behind the last) and the marked calls (NO_CALL elsewhere).
    CDeal m_deal;
    CDeal m_markedDeal;
    TPlayer m_dealer = NOBODY;
    int m_vulnerability = VULNERABILITY_NOT_GIVEN;
    CFixedLenVec<TCall, MAX_CALLS> m_auction;
    CFixedLenVec<TCall, MAX_CALLS> m_markedCalls;

    // Header attributes. The name is the page's anchor; advanceOnPractice
    // is empty, "next", a page name of this book, or a book file name and a
    // page name joined by "\"; the practice key is the number handed to the
    // practice program; the description names the section the page belongs
    // to.
    bool m_alwaysVisible = true;
    std::string m_name;
    std::string m_advanceOnPractice;
    int m_practiceCommandKey = 0;
    std::string m_description;
};
