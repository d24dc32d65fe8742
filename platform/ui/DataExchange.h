#pragma once

#include <stdexcept>
#include <string>

class CDialogBase;

// The standard messages of the data exchange.
namespace NDataExchangeText {
inline constexpr const char* Integer = "Please enter an integer.";
inline constexpr const char* IntegerRange = "Please enter an integer between %1 and %2.";
inline constexpr const char* StringSize = "Please enter no more than %1 characters.";
} // namespace NDataExchangeText

// Thrown by CDataExchange::mFail and caught by CDialogBase::mUpdateData.
class CDataExchangeFailure : public std::runtime_error {
public:
    CDataExchangeFailure() : std::runtime_error("CDataExchange::mFail()") {}
};

// One exchange between a dialog's members and its controls: loading puts
// the members into the controls, saving reads the controls back into the
// members and validates them. A failed validation shows its message, puts
// the focus on the control that failed (an edit gets its text selected) and
// ends the exchange, so the dialog stays open.
class CDataExchange {
public:
    CDataExchange(CDialogBase& dialog, bool saveAndValidate) : m_dialog(dialog), m_save(saveAndValidate) {}

    bool mIsSaving() const { return m_save; }
    CDialogBase& mDialog() const { return m_dialog; }

    // Edits and static texts.
    void mText(int id, std::string& value);
    // A whole number, written in decimal; a text that is not one fails with
    // the integer message.
    void mText(int id, int& value);
    // A check box: 0 clear, 1 ticked.
    void mCheck(int id, int& value);
    void mCheck(int id, bool& value);
    // The index of the ticked button of the radio group that starts at the
    // id; -1 when none is.
    void mRadio(int firstId, int& value);
    // The selected entry of a combo or list box; -1 when none is.
    void mComboIndex(int id, int& value);
    void mListIndex(int id, int& value);
    void mSliderPos(int id, int& value);

    // After the exchange of an edit: loading limits what can be typed into
    // it, saving refuses a longer text.
    void mMaxChars(const std::string& value, int maxChars);
    // Saving refuses a value outside min..max with the range message.
    void mMinMaxInt(int value, int min, int max);

    // Shows the message (unless empty), puts the focus on the last control
    // exchanged and throws CDataExchangeFailure.
    [[noreturn]] void mFail(const std::string& message);

    // The message with %1 and %2 replaced.
    static std::string mFormat(const char* message, const std::string& first, const std::string& second = {});

private:
    void mPrepare(int id, bool isEdit);

    CDialogBase& m_dialog;
    bool m_save;
    int m_lastId = 0;
    bool m_lastIsEdit = false;
};
