#pragma once

// The toolkit's file dialog a desktop test follows: it is not among the
// toolkit's top-level windows, but it runs modally, as every dialog this
// hook follows. The test registers it (Register()) before DRAV starts.
// What the dialog shows and holds is read, and a name put in it, through
// the toolkit's own file chooser, as the user sees and types them.

#include <wx/filedlg.h>
#include <wx/modalhook.h>

#include <dlfcn.h>

#include <string>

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

// The folder the toolkit's file dialog shows; empty until it has read it
// (it reads it after it shows, and clears its name field then).
inline std::string FolderIn(wxFileDialog* files)
{
    using TGetFolder = char* (*)(void*);
    using TFree = void (*)(void*);
    static const auto getFolder =
        reinterpret_cast<TGetFolder>(dlsym(RTLD_DEFAULT, "gtk_file_chooser_get_current_folder"));
    static const auto free = reinterpret_cast<TFree>(dlsym(RTLD_DEFAULT, "g_free"));
    if (files == nullptr || files->GetHandle() == nullptr || getFolder == nullptr || free == nullptr)
        return {};
    char* folder = getFolder(files->GetHandle());
    const std::string shown = folder != nullptr ? folder : "";
    free(folder);
    return shown;
}

// The name put in the toolkit's file dialog's name field, as the user
// types it.
inline void PutName(wxFileDialog* files, const char* name)
{
    using TSetName = void (*)(void*, const char*);
    static const auto setName = reinterpret_cast<TSetName>(dlsym(RTLD_DEFAULT, "gtk_file_chooser_set_current_name"));
    if (files != nullptr && files->GetHandle() != nullptr && setName != nullptr)
        setName(files->GetHandle(), name);
}

// The file the toolkit's file dialog would save now: its folder and the
// name in its name field, once it has taken both in (it reads its folder
// after it shows); empty before.
inline std::string FileIn(wxFileDialog* files)
{
    using TGetFile = char* (*)(void*);
    using TFree = void (*)(void*);
    static const auto getFile = reinterpret_cast<TGetFile>(dlsym(RTLD_DEFAULT, "gtk_file_chooser_get_filename"));
    static const auto free = reinterpret_cast<TFree>(dlsym(RTLD_DEFAULT, "g_free"));
    if (files == nullptr || files->GetHandle() == nullptr || getFile == nullptr || free == nullptr)
        return {};
    char* file = getFile(files->GetHandle());
    const std::string held = file != nullptr ? file : "";
    free(file);
    return held;
}

} // namespace smoke
