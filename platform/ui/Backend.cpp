/*
 * Keeps the installed back-end and the interface's program-wide settings, and wraps the back-end's
 * common dialogs. The state is a handful of plain variables without a lock, shared by the CUi
 * functions and CUiBackendScope, which swaps the back-end pointer. For a file dialog the back-end
 * returns the name as typed, the default extension is added, and the files about to be written are
 * looked up on disk; a refusal to replace them leads back to the dialog. The filter functions work
 * on text alone and need no back-end.
 */
#include "platform/ui/Backend.h"

#include "platform/ui/EndRequest.h"
#include "platform/ui/MessageBox.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

namespace {

IUiBackend* g_backend = nullptr;
std::string g_appTitle;
CWindowBase* g_mainWindow = nullptr;
// Begins not yet matched by an end. It stays at zero or above because mEndBusyCursor ignores an
// end without a begin.
int g_busyCursors = 0;

} // namespace

IUiBackend& CUi::mBackend()
{
    if (g_backend == nullptr)
        throw std::out_of_range("CUi::mBackend()");
    return *g_backend;
}

bool CUi::mHasBackend()
{
    return g_backend != nullptr;
}

const std::string& CUi::mAppTitle()
{
    return g_appTitle;
}

void CUi::mSetAppTitle(std::string title)
{
    g_appTitle = std::move(title);
}

CWindowBase* CUi::mMainWindow()
{
    return g_mainWindow;
}

void CUi::mSetMainWindow(CWindowBase* window)
{
    g_mainWindow = window;
}

std::string CUi::mWithDefaultExtension(const std::string& path, const std::string& extension, bool save)
{
    // Only the last part of the path is examined, so a dot in a folder does not count: "/a.b/deal"
    // opened with the extension "pbn" becomes "/a.b/deal.pbn".
    const std::string name = std::filesystem::path(path).filename().string();
    if (extension.empty() || name.empty())
        return path;
    // A save writes a file of its kind: a dot in the name ("club.v2") is
    // part of the name. A name chosen to open may be any file's.
    if (!save)
        return name.find('.') != std::string::npos ? path : path + "." + extension;
    const std::string ending = "." + extension;
    // Compares from the back, ignoring case. The size test keeps the comparison inside the name
    // and also means that a name consisting of the ending alone does not count as having it. With
    // "pbn", "Club.PBN" stays as it is and "club.v2" becomes "club.v2.pbn".
    const bool hasEnding = name.size() > ending.size() &&
                           std::equal(ending.rbegin(), ending.rend(), name.rbegin(), [](char a, char b) {
                               return std::tolower(static_cast<unsigned char>(a)) ==
                                      std::tolower(static_cast<unsigned char>(b));
                           });
    return hasEnding ? path : path + ending;
}

namespace {

// Whether the save may write its files: yes when none of them exists or
// the user agrees to replace those that do.
bool MayReplace(const std::string& path, const TFileDialogRequest& request, CWindowBase* owner)
{
    std::vector<std::string> written{path};
    // An empty std::function throws when called, hence the test. The callback gets the path with
    // its extension already added, so the names it derives match what is really saved.
    if (request.m_alsoWritten)
        for (std::string& other : request.m_alsoWritten(path))
            written.push_back(std::move(other));
    std::vector<std::string> existing;
    for (const std::string& file : written) {
        // With an error code the lookup does not throw; a path that cannot be examined counts as
        // not existing.
        std::error_code error;
        if (std::filesystem::exists(file, error))
            existing.push_back(std::filesystem::path(file).filename().string());
    }
    if (existing.empty())
        return true;
    std::string names = existing.front();
    // The last name is joined with "and", the ones before it with commas: for three names, i = 1
    // adds ", b" and i = 2 adds " and c".
    for (std::size_t i = 1; i < existing.size(); ++i)
        names += (i + 1 == existing.size() ? " and " : ", ") + existing[i];
    const char* question = existing.size() == 1 ? NFileDialogText::ReplaceOne : NFileDialogText::ReplaceSeveral;
    // No is the default button, and every answer other than Yes counts as a refusal.
    return CUi::mMessageBox(CUt::mFormatText(question, {names}), NFileDialogText::Caption,
                            MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2, owner) == IDYES;
}

} // namespace

std::optional<std::string> CUi::mFileDialog(const TFileDialogRequest& request, CWindowBase* owner)
{
    if (CEndRequest::mIsEnding())
        return std::nullopt;
    const CEndRequest::CModalScope open;
    // The overwrite flag is on by default even in a request to open, so m_open has to be tested as
    // well.
    const bool prompt = !request.m_open && (request.m_flags & NFileDialog::OverwritePrompt) != 0;
    // The back-end's dialog would ask about the name as typed, before its
    // extension is added: the question is asked here, about the files the
    // save writes.
    TFileDialogRequest shown = request;
    shown.m_flags &= ~NFileDialog::OverwritePrompt;
    for (;;) {
        const std::optional<std::string> chosen = mBackend().mFileDialog(shown, owner);
        if (!chosen)
            return std::nullopt;
        std::string path = mWithDefaultExtension(*chosen, request.m_defaultExtension, !request.m_open);
        if (!prompt || MayReplace(path, request, owner))
            return path;
        // The program may have begun to end while the question was open; without this test the
        // loop would show the dialog again.
        if (CEndRequest::mIsEnding())
            return std::nullopt;
        // Back in the dialog at the name chosen, to choose another.
        const std::filesystem::path given(*chosen);
        // Uses the name as typed, not the one with the extension added, so the user finds their
        // own entry again. Only the copy changes; the request keeps its original folder and name.
        shown.m_initialFolder = given.parent_path().string();
        shown.m_fileName = given.filename().string();
    }
}

std::optional<TColor> CUi::mColourDialog(TColor initial, CWindowBase* owner)
{
    if (CEndRequest::mIsEnding())
        return std::nullopt;
    const CEndRequest::CModalScope open;
    return mBackend().mColourDialog(initial, owner);
}

std::vector<TFileFilter> CUi::mParseFileFilter(const std::string& filter)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : filter) {
        if (c == '|') {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        parts.push_back(current);
    std::vector<TFileFilter> result;
    // Parts are taken in pairs of description and patterns. A last part without a partner is
    // dropped, such as the empty one that a closing "||" leaves.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty())
            break; // the closing "||"
        TFileFilter entry{parts[i], {}};
        std::string pattern;
        // The added semicolon flushes the last pattern, so "*.b; *.c" gives both; spaces are
        // skipped and empty patterns left out.
        for (char c : parts[i + 1] + ";") {
            if (c == ';') {
                if (!pattern.empty())
                    entry.m_patterns.push_back(pattern);
                pattern.clear();
            } else if (c != ' ') {
                pattern += c;
            }
        }
        result.push_back(std::move(entry));
    }
    return result;
}

std::string CUi::mAnyCasePattern(const std::string& pattern)
{
    if (pattern == "*.*")
        return "*";
    std::string result;
    bool inSet = false;
    for (const char c : pattern) {
        // The character functions need an unsigned value, and the limit of 0x80 leaves the bytes
        // of multi-byte characters whole. "[a-c]x" becomes "[a-c][xX]".
        const unsigned char u = static_cast<unsigned char>(c);
        // A set the pattern gives itself ("[0-9]") is kept as it stands.
        if (!inSet && std::isalpha(u) && u < 0x80) {
            result += '[';
            result += static_cast<char>(std::tolower(u));
            result += static_cast<char>(std::toupper(u));
            result += ']';
            continue;
        }
        if (c == '[')
            inSet = true;
        else if (c == ']')
            inSet = false;
        result += c;
    }
    return result;
}

void CUi::mBeginBusyCursor()
{
    // Only the step from 0 to 1 reaches the back-end; nested begins just count.
    if (g_busyCursors++ == 0 && g_backend != nullptr)
        g_backend->mSetBusyCursor(true);
}

void CUi::mEndBusyCursor()
{
    if (g_busyCursors == 0)
        return;
    if (--g_busyCursors == 0 && g_backend != nullptr)
        g_backend->mSetBusyCursor(false);
}

bool CUi::mIsBusyCursorShown()
{
    return g_busyCursors > 0;
}

// The initializer saves the old pointer before the body replaces it. The back-end is not owned and
// must outlive the scope, and nested scopes must end in reverse order for the right one to come
// back.
CUiBackendScope::CUiBackendScope(IUiBackend& backend) : m_previous(g_backend)
{
    g_backend = &backend;
}

CUiBackendScope::~CUiBackendScope()
{
    g_backend = m_previous;
}
