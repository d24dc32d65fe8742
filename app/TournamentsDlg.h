#pragma once

// The tournament windows that choose what is played: "Vizozu Tournaments"
// lists the tournaments of a list file (or the sessions of one tournament)
// and gives the chosen entry's title and file; "ACBL Tournament Scores"
// lists a tournament's sessions with the boards played in each, shows a
// session's cumulative score and clears a session's saved score.
//
// Every file name read from a list or session file is taken inside that
// file's folder (subfolders allowed); a name that would lead elsewhere is
// refused with "Tournament Not Found!".

#include "deals/TournamentFiles.h"
#include "platform/ui/DialogBase.h"

#include <filesystem>
#include <string>
#include <vector>

class CTolvane15Doc;

class CTournamentsDlg final : public CDialogBase {
public:
    static constexpr int IDD = 203;
    static constexpr int IDC_LIST = 2311;
    static constexpr int IDC_HEADING = 1632;
    static constexpr int IDC_TOURN_SCORES = 1573;
    static constexpr int kTournamentList = 0;
    static constexpr int kSessionList = 1;

    CTournamentsDlg(CTolvane15Doc& doc, std::filesystem::path listFile, int mode, CWindowBase* parent = nullptr);

    // After OK: the chosen entry's title and its file.
    std::string m_chosenTitle;
    std::filesystem::path m_chosenPath;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    static CDialogTemplate mBuildTemplate();
    // The selected entry's title and file; false (and the user told) when
    // its name leads outside the list's folder, false silently without one.
    bool mSelectedEntry(std::string& title, std::filesystem::path& file);
    void OnTournScores();

    CTolvane15Doc& m_doc;
    std::filesystem::path m_listFile;
    int m_mode;
    std::vector<NTournamentFiles::TListEntry> m_entries;
};

class CTournamentScoresDlg final : public CDialogBase {
public:
    static constexpr int IDD = 210;
    static constexpr int IDC_SESSIONS = 2447;
    static constexpr int IDC_HEADING = 1673;
    static constexpr int IDC_VIEW_SCORE = 1694;
    static constexpr int IDC_RESET_SESSION = 1671;
    // The column heads over the list, in the list's letters.
    static constexpr int IDC_HEADS = 1672;

    CTournamentScoresDlg(CTolvane15Doc& doc, std::string title, std::filesystem::path tournamentFile,
                         CWindowBase* parent = nullptr);

    // The width of a session line in characters: the title, blanks, and
    // the count ("05/12") at the right.
    static constexpr int kLineWidth = 44;
    // The line the list shows for a session.
    static std::string mSessionLine(const std::string& title, const std::string& count);
    // The list's letters: all of one width, so that the counts stand in
    // line under their head.
    static TFont mListFont();

protected:
    bool OnInitDialog() override;

private:
    static CDialogTemplate mBuildTemplate();
    void mFillSessionList();
    // The selected session read from its file; false (and the user told)
    // without a selection or for a session that has no usable results.
    bool mSelectedSession(NTournamentFiles::TSession& session);
    void OnViewScore();
    void OnResetSession();

    CTolvane15Doc& m_doc;
    std::string m_title;
    std::filesystem::path m_tournamentFile;
    std::vector<NTournamentFiles::TListEntry> m_sessions;
};
