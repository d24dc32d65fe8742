/*
 * Fills, lays out and paints the question form for the lesson page shown. OnUpdate copies the page
 * into the controls and clears what an earlier answer left. OnAnswer then judges the answer by the
 * marker in its feedback: a wrong one gets red text, a right one goes to mShowFeedback, whose Next
 * button leads through OnOK to the next page. OnSize sets the fonts and places, and keeps the
 * feedback's normal place in m_feedbackRect, from which the larger one is derived. The question is
 * painted as rich text, on screen and for print alike.
 */
#include "lessonbook/views/InputView.h"

#include "lessonbook/NTRange.h"
#include "lessonbook/RichTextRenderer.h"
#include "lessonbook/Snapshot.h"
#include "lessonbook/SuitSymbols.h"
#include "lessonbook/views/CanvasMeasurer.h"
#include "lessonbook/views/QELMainFrame.h"

namespace {

// Tops of the answer rows as fractions of the pane's height: at 400 pixels they start at 132, 160,
// 188, 216 and 244.
constexpr double kAnswerTops[5] = {0.33, 0.40, 0.47, 0.54, 0.61};
constexpr int kLeft = 6;
constexpr int kRadioWidth = 28;
constexpr TRect kUnits{0, 0, 20, 12}; // placed in pixels on every resize

} // namespace

// The question is plain text, so &, < and > are escaped before mRender reads the result as markup:
// "a<b" becomes "a&lt;b".
std::string CInputView::mQuestionMarkup(std::string_view question)
{
    std::string markup;
    for (std::size_t at = 0; at < question.size();) {
        bool red = false;
        for (int suit : {1, 2})
            if (question.substr(at).starts_with(kSuitSymbols[static_cast<std::size_t>(suit)])) {
                markup += "<font color=\"red\">" + std::string(kSuitSymbols[static_cast<std::size_t>(suit)]) + "</font>";
                at += std::string_view(kSuitSymbols[static_cast<std::size_t>(suit)]).size();
                red = true;
            }
        // Back to the loop's test first: at may now equal question.size(), and there is no
        // character left to read.
        if (red)
            continue;
        const char c = question[at++];
        if (c == '&')
            markup += "&amp;";
        else if (c == '<')
            markup += "&lt;";
        else if (c == '>')
            markup += "&gt;";
        else
            markup += c;
    }
    return markup;
}

void CInputView::OnPaint(CCanvas& canvas)
{
    // The question as the text pages show their text: within the same
    // margins, its hearts and diamonds red, a suit kept with its cards.
    const CSnapshot* page = m_frame.mDoc().mCurrentSnapshot();
    const auto area = mControlRect(IDC_QUESTION);
    // mShowFeedback hides only the control; this visibility test is what makes the painted
    // question disappear with it.
    if (page == nullptr || !area || !mIsControlVisible(IDC_QUESTION) || page->m_question.empty())
        return;
    canvas.mSetTextBackground(std::nullopt);
    CTextRunList runs;
    CRichTextRenderer::mRender(mQuestionMarkup(page->m_question), CTextStyle(), runs, ALIGN_LEFT,
                               CUt::mReadNTMinimum(m_frame.mSettings()));
    CCanvasMeasurer measurer(canvas, m_frame.mFrameHeight());
    // Taken before the layout, because the measurer selects its fonts on this same canvas.
    const TFont ownFont = canvas.mFont();
    CTextRunList laid;
    const int margin = CRichTextRenderer::mLayout(measurer, runs, laid, *area, nullptr);
    CRichTextRenderer::mAlignLines(laid, 0, area->right, margin);
    m_questionRuns.clear();
    for (const CTextRun& run : laid) {
        canvas.mSetFont(measurer.mFontOf(run.m_style));
        canvas.mSetTextColor(run.m_style.m_color);
        canvas.mTextOut(run.m_rect.mTopLeft(), run.m_text);
        m_questionRuns.push_back(run);
    }
    canvas.mSetFont(ownFont);
    canvas.mSetTextColor(mRGB(0, 0, 0));
}

void CInputView::mDrawForPrint(CCanvas& canvas)
{
    canvas.mFillRect(mClientRect(), mRGB(255, 255, 255));
    OnPaint(canvas);
    // Set again here, since OnPaint returns before setting it when there is no question to paint.
    canvas.mSetTextBackground(std::nullopt);
    const TFont ownFont = canvas.mFont();
    for (const CControlState& control : mControls()) {
        if (!control.m_visible || !control.m_rect)
            continue;
        std::string text;
        switch (control.m_kind) {
        case EControl::Static:
            text = control.m_text;
            break;
        case EControl::RadioButton:
            text = control.m_checked != 0 ? "\u25C9" : "\u25CB";
            break;
        case EControl::CheckBox:
            text = (control.m_checked != 0 ? "\u2612 " : "\u2610 ") + control.m_text;
            break;
        default:
            // The question is painted above; the buttons are no part of
            // the page.
            continue;
        }
        canvas.mSetFont(control.m_font.value_or(ownFont));
        canvas.mSetTextColor(control.m_textColor.value_or(mRGB(0, 0, 0)));
        canvas.mDrawText(*control.m_rect, text, NTextFormat::WordBreak);
    }
    canvas.mSetFont(ownFont);
    canvas.mSetTextColor(mRGB(0, 0, 0));
}

CInputView::CInputView(CQELMainFrame& frame, CWindowBase* parent)
    : CDialogBase(mMakeTemplate(), parent), m_frame(frame)
{
    for (int k = 0; k < 5; ++k) {
        // k is captured by value: the handlers run after this loop has ended.
        mOnCommand(kAnswerButtons[k], [this, k] { OnAnswer(k); });
        // The answer's text answers as its circle does.
        mOnCommand(kAnswerTexts[k], [this, k] { mUserClick(kAnswerButtons[k]); });
    }
    // The check boxes only toggle.
}

CInputView::~CInputView()
{
    // Done here rather than left to the base destructor, where calls no longer reach this class's
    // overrides.
    mDestroyWindow();
}

CDialogTemplate CInputView::mMakeTemplate()
{
    CDialogTemplate t(IDD, {});
    auto at = [](CControlTemplate& control) { control.m_rect = kUnits; };
    at(t.mAdd(EControl::GroupBox, IDC_ORIGIN, {}, NStyle::Hidden));
    // The view paints the question itself.
    at(t.mFrame(IDC_QUESTION));
    for (int k = 0; k < 5; ++k)
        at(t.mRadio(kAnswerButtons[k], {}, k == 0 ? NStyle::Group : 0));
    for (int id : kAnswerTexts)
        at(t.mStatic(id, {}, NStyle::Notify));
    for (int id : kCheckBoxes)
        at(t.mCheckBox(id, {}));
    at(t.mStatic(IDC_FEEDBACK, {}, NStyle::Hidden));
    at(t.mButton(IDOK, "OK", NStyle::Hidden));
    at(t.mButton(IDCANCEL, "Cancel", NStyle::Hidden));
    return t;
}

bool CInputView::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    OnUpdate();
    return false;
}

// Resets everything OnAnswer and mShowFeedback change, so a page never starts with the last one's
// feedback, hidden answers or "Next" label. Empty answers and labels hide their controls: a page
// with three answers leaves rows four and five out. Without a page the form stays as it is.
void CInputView::OnUpdate()
{
    const CSnapshot* page = m_frame.mDoc().mCurrentSnapshot();
    if (page == nullptr)
        return;
    m_hasChecks = false;
    mSetControlTextColor(IDC_QUESTION, mRGB(0, 0, 0));
    mSetDlgItemText(IDC_QUESTION, page->m_question);
    mShowControl(IDC_QUESTION, !page->m_question.empty());
    mInvalidate();
    mSetControlTextColor(IDC_FEEDBACK, kAnswerColor);
    // The note stays hidden; OnAnswer writes the chosen answer's feedback over it before the
    // control is of use.
    mSetDlgItemText(IDC_FEEDBACK, page->m_note);
    mShowControl(IDC_FEEDBACK, false);
    if (m_feedbackEnlarged) {
        mMoveControl(IDC_FEEDBACK, m_feedbackRect);
        m_feedbackEnlarged = false;
    }
    for (int k = 0; k < 5; ++k) {
        const std::string& answer = page->m_answers[static_cast<std::size_t>(k)];
        mSetControlTextColor(kAnswerButtons[k], kAnswerColor);
        mSetControlTextColor(kAnswerTexts[k], kAnswerColor);
        mEnableControl(kAnswerButtons[k], !answer.empty());
        mShowControl(kAnswerButtons[k], !answer.empty());
        mSetDlgItemText(kAnswerTexts[k], answer);
        mShowControl(kAnswerTexts[k], !answer.empty());
        mCheckDlgButton(kAnswerButtons[k], 0);
    }
    for (int k = 0; k < 3; ++k) {
        const std::string& label = page->m_checkLabels[static_cast<std::size_t>(k)];
        mSetControlTextColor(kCheckBoxes[k], kAnswerColor);
        // One label that isn't empty is enough to bring up the button below.
        m_hasChecks = m_hasChecks || !label.empty();
        mEnableControl(kCheckBoxes[k], !label.empty());
        mSetDlgItemText(kCheckBoxes[k], label);
        mShowControl(kCheckBoxes[k], !label.empty());
        mCheckDlgButton(kCheckBoxes[k], 0);
    }
    mSetDlgItemText(IDOK, m_hasChecks ? page->m_buttonText : "OK");
    mShowControl(IDOK, m_hasChecks);
    mShowControl(IDCANCEL, false);
}

// The marker anywhere in the feedback makes the answer right; feedback without it, even an empty
// one, counts as wrong and leaves the answers open for another try.
void CInputView::OnAnswer(int k)
{
    const CSnapshot* page = m_frame.mDoc().mCurrentSnapshot();
    if (page == nullptr || k < 0 || k >= 5)
        return;
    const std::string& feedback = page->m_feedbacks[static_cast<std::size_t>(k)];
    mShowControl(IDC_FEEDBACK, true);
    if (feedback.find(kNextMarker) == std::string::npos) {
        mSetControlTextColor(IDC_FEEDBACK, kWrongColor);
        if (m_feedbackEnlarged) {
            mMoveControl(IDC_FEEDBACK, m_feedbackRect);
            m_feedbackEnlarged = false;
        }
        mSetDlgItemText(IDC_FEEDBACK, feedback);
    } else {
        mSetControlTextColor(IDC_FEEDBACK, kRightColor);
        // The marker is expected at the end of the feedback.
        const std::size_t marker = std::string(kNextMarker).size();
        // Cuts the marker's six characters off the end: "Well done.<next>" has 16 and leaves the
        // first 10. Feedback of the marker alone gives an empty text instead of a negative length.
        mShowFeedback(feedback.substr(0, feedback.size() > marker ? feedback.size() - marker : 0));
    }
    mInvalidate();
}

void CInputView::mShowFeedback(const std::string& text)
{
    for (int k = 0; k < 5; ++k) {
        mEnableControl(kAnswerButtons[k], false);
        mShowControl(kAnswerButtons[k], false);
        mShowControl(kAnswerTexts[k], false);
    }
    for (int id : kCheckBoxes) {
        mEnableControl(id, false);
        mShowControl(id, false);
    }
    mShowControl(IDC_QUESTION, false);
    // The answer clicked hides: the keys go back to the frame.
    m_frame.mReturnKeyboard();
    if (!m_feedbackEnlarged) {
        // Starts from the normal place, not the control's present one, so the growth cannot add
        // up. In a pane 400 high the text runs from 272 to 372 and its top rises by 100 to 172.
        TRect enlarged = m_feedbackRect;
        enlarged.top -= static_cast<int>(0.25 * mClientRect().mHeight());
        mMoveControl(IDC_FEEDBACK, enlarged);
        m_feedbackEnlarged = true;
    }
    mSetDlgItemText(IDC_FEEDBACK, text);
    mSetDlgItemText(IDOK, "Next");
    mShowControl(IDOK, true);
}

// Serves both uses of the button, the check box page's own and "Next" after a right answer; the
// state of the check boxes is not read.
void CInputView::OnOK()
{
    // The button hides with the page: the keys go back to the frame.
    m_frame.mReturnKeyboard();
    m_frame.mPostCommand(NQELCmd::NextPage);
}

void CInputView::mSetFonts()
{
    // The interface font's height on the screen the sizes were made for.
    constexpr int kInterfaceFontHeight = 13;
    // Multiplied before dividing, as 13 / 554 alone would be 0 in whole numbers. A frame height of
    // 554 gives 15, and 600 gives 14 + 2 = 16.
    m_fontHeight = m_frame.mFrameHeight() * kInterfaceFontHeight / 554 + 2;
    TFont font;
    font.m_face = "Times New Roman";
    font.m_height = m_fontHeight;
    for (const CControlState& control : mControls())
        if (control.m_id != IDC_ORIGIN && control.m_font != font)
            mSetControlFont(control.m_id, font);
}

void CInputView::OnSize(int cx, int cy)
{
    // Must come first: the row height below is taken from m_fontHeight.
    mSetFonts();
    // The feedback goes back to its normal place below, and the flag has to agree with that or
    // mShowFeedback would not enlarge it again.
    m_feedbackEnlarged = false;
    mMoveControl(IDC_QUESTION, TRect::mFromSize(kLeft, 4, std::max(0, cx - 12), static_cast<int>(0.3 * cy)));
    m_feedbackRect = TRect::mFromSize(kLeft + 4, static_cast<int>(0.68 * cy), std::max(0, cx - 20),
                                      static_cast<int>(0.25 * cy));
    mMoveControl(IDC_FEEDBACK, m_feedbackRect);
    const TSize button{75, 25};
    // The button keeps 8 pixels from the right edge and 4 from the bottom: with cx = 300 it spans
    // 217 to 292. A pane too narrow for it puts it at 0.
    mMoveControl(IDOK, TRect::mFromSize(std::max(0, cx - button.cx - 8), cy - 4 - button.cy, button.cx, button.cy));
    const int rowHeight = static_cast<int>(1.25 * m_fontHeight);
    for (int k = 0; k < 5; ++k) {
        const int top = static_cast<int>(kAnswerTops[k] * cy);
        mMoveControl(kAnswerButtons[k], TRect::mFromSize(kLeft + 4, top, kRadioWidth, rowHeight));
        mMoveControl(kAnswerTexts[k], TRect::mFromSize(kLeft + 4 + kRadioWidth, top,
                                                       std::max(0, cx - kLeft - 8 - kRadioWidth), rowHeight));
    }
    for (int k = 0; k < 3; ++k)
        mMoveControl(kCheckBoxes[k], TRect::mFromSize(kLeft + 4, static_cast<int>(0.12 * (k + 1) * cy), cx / 2, rowHeight));
    mInvalidate();
}
