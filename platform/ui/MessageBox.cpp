/*
 * Turns message box flags into result ids and passes each request to the back-end. The text
 * overload and mAppMessageBox fill in a TMessageBoxRequest, and every box goes through the
 * overload that takes one; there the end of the program and a missing caption are dealt with.
 * mMessageBoxResults is the one table of buttons, from which the default and the closing result
 * are derived. mMessageBoxDontAskAgain puts an IAnswerMemory before and after that path.
 */
#include "platform/ui/MessageBox.h"

#include "platform/ui/Backend.h"
#include "platform/ui/EndRequest.h"

std::vector<int> CUi::mMessageBoxResults(unsigned flags)
{
    // The order counts: mMessageBoxClosed takes the last entry and mMessageBoxDefault indexes from
    // the first. An unknown type counts as OK, so the list is never empty.
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

int CUi::mMessageBoxClosed(unsigned flags)
{
    const unsigned type = flags & MB_TYPEMASK;
    return type == MB_OK ? IDOK : mMessageBoxResults(flags).back();
}

int CUi::mMessageBoxDefault(unsigned flags)
{
    const auto results = mMessageBoxResults(flags);
    // The shift turns the default button bits into an index: MB_YESNO | MB_DEFBUTTON2 gives 0x100
    // >> 8 = 1, so IDNO. MB_DEFBUTTON3 gives 2, past the two buttons, and falls back to IDYES.
    const std::size_t index = (flags & MB_DEFMASK) >> 8;
    return index < results.size() ? results[index] : results.front();
}

int CUi::mMessageBox(const std::string& text, const std::string& caption, unsigned flags, CWindowBase* owner)
{
    TMessageBoxRequest request;
    request.m_text = text;
    request.m_caption = caption;
    request.m_flags = flags;
    return mMessageBox(request, owner).m_result;
}

int CUi::mAppMessageBox(const std::string& text, unsigned flags, CWindowBase* owner)
{
    if ((flags & MB_ICONMASK) == 0) {
        switch (flags & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL:
            flags |= MB_ICONEXCLAMATION;
            break;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            flags |= MB_ICONQUESTION;
            break;
        default:
            break;
        }
    }
    return mMessageBox(text, mAppTitle(), flags, owner);
}

TMessageBoxAnswer CUi::mMessageBox(const TMessageBoxRequest& request, CWindowBase* owner)
{
    // While the program ends, a message box closes as Cancel (as its close
    // box answers) before it shows.
    if (CEndRequest::mIsEnding())
        return {mMessageBoxClosed(request.m_flags), request.m_checked};
    // Held until the function returns, so it spans the back-end's whole call.
    const CEndRequest::CModalScope open;
    if (request.m_caption.empty()) {
        TMessageBoxRequest titled = request;
        titled.m_caption = mAppTitle();
        return mBackend().mMessageBox(titled, owner);
    }
    return mBackend().mMessageBox(request, owner);
}

int CUi::mMessageBoxDontAskAgain(TMessageBoxRequest request, IAnswerMemory& memory, const std::string& key,
                                 CWindowBase* owner)
{
    if (auto remembered = memory.mRecall(key))
        return *remembered;
    if (request.m_checkBoxText.empty())
        request.m_checkBoxText = "Don't ask me again";
    // The box starts unticked whatever the caller passed. The answer given while the program ends
    // copies this false, so it is not remembered.
    request.m_checked = false;
    const auto answer = mMessageBox(request, owner);
    if (answer.m_checked)
        memory.mRemember(key, answer.m_result);
    return answer.m_result;
}
