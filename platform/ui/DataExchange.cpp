/*
 * Moves values between a dialog's members and its controls, in the direction m_save gives.
 * CDialogBase::mUpdateData makes one CDataExchange and passes it to DoDataExchange, which calls
 * the functions here for one control after another. Each exchange notes its control through
 * mPrepare, and a validation that fails reports against the control noted last, so mMaxChars and
 * mMinMaxInt must directly follow the exchange they check. mFail leaves by an exception, which
 * mUpdateData turns into false.
 */
#include "platform/ui/DataExchange.h"

#include "platform/AsciiText.h"
#include "platform/ui/DialogBase.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <utility>

std::string CDataExchange::mFormat(const char* message, const std::string& first, const std::string& second)
{
    std::string text(message);
    // Only the first occurrence of each key is replaced, and a key the message lacks is skipped.
    for (auto [key, value] : {std::pair<const char*, const std::string*>{"%1", &first}, {"%2", &second}}) {
        const auto at = text.find(key);
        if (at != std::string::npos)
            text.replace(at, 2, *value);
    }
    return text;
}

void CDataExchange::mPrepare(int id, bool isEdit)
{
    m_dialog.mControl(id); // an unknown id is a programming error
    m_lastId = id;
    m_lastIsEdit = isEdit;
}

void CDataExchange::mFail(const std::string& message)
{
    if (!message.empty())
        CUi::mAppMessageBox(message, MB_OK, &m_dialog);
    // The message box is closed by now, so the focus goes to the failed control last. The range 0
    // to -1 selects the whole text, ready to be typed over.
    if (m_lastId != 0 && m_dialog.mHasControl(m_lastId)) {
        m_dialog.mSetFocusControl(m_lastId);
        if (m_lastIsEdit)
            m_dialog.mSetEditSelection(m_lastId, 0, -1);
    }
    throw CDataExchangeFailure();
}

void CDataExchange::mText(int id, std::string& value)
{
    mPrepare(id, m_dialog.mControl(id).m_kind == EControl::Edit);
    if (m_save)
        value = m_dialog.mGetDlgItemText(id);
    else
        m_dialog.mSetDlgItemText(id, value);
}

void CDataExchange::mText(int id, int& value)
{
    mPrepare(id, true);
    if (!m_save) {
        m_dialog.mSetDlgItemInt(id, value);
        return;
    }
    const auto parsed = CUt::mParseDecimalInt(m_dialog.mGetDlgItemText(id));
    // mFail does not return, so value keeps its old number when the text is not an integer.
    if (!parsed)
        mFail(NDataExchangeText::Integer);
    value = *parsed;
}

void CDataExchange::mCheck(int id, int& value)
{
    mPrepare(id, false);
    if (m_save)
        value = m_dialog.mIsDlgButtonChecked(id);
    else
        m_dialog.mCheckDlgButton(id, value);
}

void CDataExchange::mCheck(int id, bool& value)
{
    int v = value ? 1 : 0;
    mCheck(id, v);
    value = v != 0;
}

// The value is a position in the group, not an id: with the third button ticked, saving gives 2.
// Loading a value outside the group, such as -1, clears all its buttons.
void CDataExchange::mRadio(int firstId, int& value)
{
    mPrepare(firstId, false);
    const auto& controls = m_dialog.mControls();
    std::size_t first = 0;
    while (first < controls.size() && controls[first].m_id != firstId)
        ++first;
    if (m_save)
        value = -1;
    int index = 0;
    for (std::size_t i : m_dialog.mTemplate().mRadioGroupFrom(first)) {
        const auto& c = controls[i];
        if (m_save) {
            if (c.m_checked != 0)
                value = index;
        } else {
            m_dialog.mCheckDlgButton(c.m_id, index == value ? 1 : 0);
        }
        ++index;
    }
}

void CDataExchange::mComboIndex(int id, int& value)
{
    mPrepare(id, false);
    if (m_save)
        value = m_dialog.mGetCurSel(id);
    else
        m_dialog.mSetCurSel(id, value);
}

void CDataExchange::mListIndex(int id, int& value)
{
    mComboIndex(id, value);
}

void CDataExchange::mSliderPos(int id, int& value)
{
    mPrepare(id, false);
    if (m_save)
        value = m_dialog.mSliderPos(id);
    else
        m_dialog.mSetSliderPos(id, value);
}

void CDataExchange::mMaxChars(const std::string& value, int maxChars)
{
    if (!m_save) {
        if (m_lastId != 0)
            m_dialog.mSetLimitText(m_lastId, maxChars);
        return;
    }
    // A negative limit counts as 0; cast to size_t unchanged it would become a huge number and let
    // any length pass.
    if (CUi::mUtf8Length(value) > static_cast<std::size_t>(std::max(maxChars, 0)))
        mFail(mFormat(NDataExchangeText::StringSize, std::to_string(maxChars)));
}

void CDataExchange::mMinMaxInt(int value, int min, int max)
{
    if (m_save && (value < min || value > max))
        mFail(mFormat(NDataExchangeText::IntegerRange, std::to_string(min), std::to_string(max)));
}
