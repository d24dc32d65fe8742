#pragma once

// The question pane: a form of the page's question, up to five answers
// with their radio buttons, and a feedback text. A wrong answer's feedback
// shows in red below the answers, and another answer may be chosen; the
// right answer (its feedback holds the marker "<next>" at its end) shows
// its feedback in green in a larger place, without the marker, with a
// "Next" button that turns to the next page.

#include "lessonbook/TextRun.h"
#include "platform/ui/DialogBase.h"

#include <string>
#include <string_view>

class CQELMainFrame;

class CInputView final : public CDialogBase {
public:
    static constexpr int IDD = 172;
    static constexpr int IDC_QUESTION = 1020;
    static constexpr int IDC_FEEDBACK = 1021;
    static constexpr int IDC_ORIGIN = 1008;
    static constexpr int kAnswerButtons[5] = {1000, 1001, 1002, 1003, 1004};
    static constexpr int kAnswerTexts[5] = {1009, 1013, 1014, 1015, 1016};
    static constexpr int kCheckBoxes[3] = {1010, 1011, 1012};
    static constexpr TColor kAnswerColor = mRGB(0, 0, 255);
    static constexpr TColor kWrongColor = mRGB(175, 0, 0);
    static constexpr TColor kRightColor = mRGB(0, 175, 0);
    static constexpr const char* kNextMarker = "<next>";

    CInputView(CQELMainFrame& frame, CWindowBase* parent);
    ~CInputView() override;

    // Fills the form from the page shown: no answer chosen, no feedback.
    void OnUpdate();
    // Answer k (0 to 4) was chosen.
    void OnAnswer(int k);
    // A right answer's feedback, in place of the question and answers.
    void mShowFeedback(const std::string& text);
    // The pane as it shows, drawn for a print of the page: the question,
    // and the answers, check boxes and feedback shown, each in its place,
    // colour and font, a radio button as its circle.
    void mDrawForPrint(CCanvas& canvas);
    // The controls' font: "Times New Roman", growing with the frame.
    void mSetFonts();
    int mFontHeight() const { return m_fontHeight; }

    bool mFeedbackEnlarged() const { return m_feedbackEnlarged; }
    // The question as text-page markup: its hearts and diamonds red.
    static std::string mQuestionMarkup(std::string_view question);
    // The question's pieces where the last paint put them.
    const CTextRunList& mQuestionRuns() const { return m_questionRuns; }
    const TRect& mFeedbackRect() const { return m_feedbackRect; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override {}
    void OnSize(int cx, int cy) override;
    void OnPaint(CCanvas& canvas) override;

private:
    static CDialogTemplate mMakeTemplate();

    CQELMainFrame& m_frame;
    TRect m_feedbackRect;
    bool m_feedbackEnlarged = false;
    bool m_hasChecks = false;
    int m_fontHeight = 16;
    CTextRunList m_questionRuns;
};
