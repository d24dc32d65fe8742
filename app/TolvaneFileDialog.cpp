/*
 * Fills a file dialog request whose starting folder follows from the kind of file, runs it modally
 * and keeps the path the user chose.
 */
#include "app/TolvaneFileDialog.h"

#include "app/Globals.h"
#include "app/TolvaneDoc.h"
#include "platform/Path.h"
#include "platform/ui/Ids.h"

std::filesystem::path CTolvaneFileDialog::mFolderFor(const std::filesystem::path& programDirectory, int kind)
{
    switch (kind) {
    case 0: return CPath::mResolve(programDirectory, "Saved Matches\\");
    case 1:
    case 4: return CPath::mResolve(programDirectory, "Saved Deals\\");
    case 2: return CPath::mResolve(programDirectory, "Generated Deals\\");
    case 3: return CPath::mResolve(programDirectory, "Saved Option Sets\\");
    default: return programDirectory;
    }
}

CTolvaneFileDialog::CTolvaneFileDialog(int kind, bool open, std::string defaultExtension, std::string fileName,
                                       unsigned flags, std::string filter, CWindowBase* parent)
    : m_parent(parent)
{
    m_request.m_open = open;
    m_request.m_defaultExtension = std::move(defaultExtension);
    m_request.m_fileName = std::move(fileName);
    m_request.m_flags = flags;
    m_request.m_filter = std::move(filter);
    // g_pDoc may still be null here; then the program's own directory serves as the base. With a
    // document, the display settings' program folder decides instead.
    const std::filesystem::path programDirectory =
        g_pDoc != nullptr ? g_pDoc->m_pGuiSettings->m_programDirectory : CPath::mProgramDirectory();
    m_initialFolder = mFolderFor(programDirectory, kind);
    m_request.m_initialFolder = m_initialFolder.string();
}

int CTolvaneFileDialog::mDoModal()
{
    auto chosen = CUi::mFileDialog(m_request, m_parent);
    // Cancelling leaves m_path as it was, so mGetPathName has a meaning only after IDOK.
    if (!chosen)
        return IDCANCEL;
    m_path = *chosen;
    return IDOK;
}
