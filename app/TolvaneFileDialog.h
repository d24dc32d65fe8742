#pragma once

// The program's file dialog: it opens in the program folder's data folder
// for the kind of file (0 saved matches, 1 and 4 saved deals, 2 generated
// deals, 3 saved option sets; any other kind the program folder itself).

#include "platform/ui/Backend.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CTolvaneFileDialog {
public:
    // The folder is under the display settings' program folder.
    CTolvaneFileDialog(int kind, bool open, std::string defaultExtension, std::string fileName, unsigned flags,
                       std::string filter, CWindowBase* parent);

    // The folder a kind of file is kept in, under the program folder.
    static std::filesystem::path mFolderFor(const std::filesystem::path& programDirectory, int kind);

    const TFileDialogRequest& mRequest() const { return m_request; }
    // The save writes these files beside the one chosen as well: the
    // overwrite prompt asks about them too.
    void mAlsoWrites(std::function<std::vector<std::string>(const std::string& path)> files)
    {
        m_request.m_alsoWritten = std::move(files);
    }
    const std::filesystem::path& mInitialFolder() const { return m_initialFolder; }
    // IDOK with the chosen path, or IDCANCEL.
    int mDoModal();
    const std::string& mGetPathName() const { return m_path; }

private:
    TFileDialogRequest m_request;
    std::filesystem::path m_initialFolder;
    CWindowBase* m_parent;
    std::string m_path;
};
