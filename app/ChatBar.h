#pragma once

// The chat bar of an online table: a strip under the table with the chat
// lines, an edit field and a Send button. Every notice of the table
// (arrivals, departures, seating, changed profiles) shows in it too. The
// main frame owns it and keeps it under the table when its window moves or
// changes size; the end of the session closes it.

#include "platform/ui/DialogBase.h"

#include <string>
#include <vector>

class COnlineSession;
class CGuiSettings;

class CChatBar final : public CDialogBase {
public:
    static constexpr int IDD = 205;
    static constexpr int IDC_LINES = 1622;
    static constexpr int IDC_TEXT = 1330;
    static constexpr int IDC_SEND = 1623;
    // A line longer than this goes on in further lines.
    static constexpr int kLineLength = 96;
    // The strip at the bottom of the table window that the bar takes.
    static constexpr int kRoom = 86;
    // The lines the list holds at most; past that it keeps the last
    // kKeptLines, the older ones go.
    static constexpr int kMostLines = 400;
    static constexpr int kKeptLines = 300;

    CChatBar(COnlineSession& session, const CGuiSettings& gui, CWindowBase* parent);
    static CDialogTemplate mMakeTemplate();

    // Opens the bar, hidden until its first line.
    bool mCreate();
    // Appends the line, cut at blanks into lines of at most 96 characters;
    // the lines it goes on in begin with the writer's name and ": " (none
    // for the table's notices). A line that holds a name set apart from
    // the sentence around it (NOnlineNames::mIsolated) begins with the mark
    // of its own direction. The newest line comes into view and the
    // bar shows, the keys left where they are; past kMostLines only the
    // last kKeptLines stay.
    void mAddLine(const std::string& text, const std::string& writer = {});
    // The lines the text makes, as mAddLine cuts it.
    static std::vector<std::string> mSplitLine(std::string text, const std::string& writer);
    // At the bottom of the table window (its parent), over the strip the
    // table leaves free: (1, height - 86), 592 x 85 pixels.
    void mPlaceUnderTable();
    // The lines in the list.
    int mLineCount() const { return mItemCount(IDC_LINES); }

    std::string m_text;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override { OnSend(); }
    void OnCancel() override {}

private:
    void OnSend();
    TRect mPlace() const;

    COnlineSession& m_session;
    const CGuiSettings& m_gui;
};
