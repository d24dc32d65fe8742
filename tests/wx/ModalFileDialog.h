#pragma once

// The toolkit's file dialog a desktop test follows: it is not among the
// toolkit's top-level windows, but it runs modally, as every dialog this
// hook follows. The test registers it (Register()) before DRAV starts.

#include <wx/filedlg.h>
#include <wx/modalhook.h>

namespace smoke {

class CModalDialogs final : public wxModalDialogHook {
public:
    // The file dialog open, if any.
    wxFileDialog* mFileDialog() const { return m_fileDialog; }

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog))
            m_fileDialog = files;
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        if (dialog == m_fileDialog)
            m_fileDialog = nullptr;
    }

private:
    wxFileDialog* m_fileDialog = nullptr;
};

} // namespace smoke
