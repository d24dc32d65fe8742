#pragma once

// The carding editor: which card the partnership leads from each holding,
// against a suit and against notrump, and what its signals mean. The lead
// pages draw every holding with the card to lead between brackets; a click
// on another card of the holding makes it the lead. Preset boxes fill a
// whole table with a named lead style.
//
// The "Signals" sheet edits a copy of the profile held by its third page;
// the wizard takes the three tables back after OK. CSignals shows both lead
// tables and ten of the topics in one window (read-only from the convention
// card), and prints itself.

#include "platform/ui/PropertySheet.h"
#include "settings/PairProfile.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The holdings of one lead table as drawn: where each row starts, and the
// box of every character once painted, so that a click finds its card.
class CLeadRows {
public:
    struct TColumn {
        int m_firstRow;
        int m_x;
    };
    // The holding texts from the string table, one card every second
    // character ("  K Q x + ").
    CLeadRows(int firstTextId, int rows, std::vector<TColumn> columns, int top, int fontHeight);

    int mRowCount() const { return static_cast<int>(m_texts.size()); }
    const std::string& mText(int row) const { return m_texts[static_cast<std::size_t>(row)]; }
    // The text as drawn: the card of the entry between brackets.
    std::string mMarkedText(int row, int entry) const;
    // Draws every row from the origin with its entry marked.
    void mPaint(CCanvas& canvas, TPoint origin, const std::function<int(int)>& entry);
    // The row and card index of a click on a card of a holding; nothing for
    // a blank, a bracket, the "+" of an open holding or a point off the rows.
    std::optional<std::pair<int, int>> mCardAt(TPoint point) const;

private:
    std::vector<std::string> m_texts;
    std::vector<TColumn> m_columns;
    int m_top;
    int m_fontHeight;
    std::vector<std::vector<TRect>> m_boxes;
};

class CSignalsPage3;

// "Leads Against a Suit" (partnership's leads from 30 holdings) and "Leads
// Against NT" (31): one class, two tables.
class CLeadsPage : public CPropertyPageBase {
public:
    bool OnSetActive() override;
    void OnPaint(CCanvas& canvas) override;
    void OnLButtonDown(TPoint point, unsigned modifiers) override;

    const CLeadRows& mRows() const { return m_rows; }
    CSignalsPage3* m_generalPage = nullptr;

protected:
    struct TPreset {
        int m_id;
        bool (CPairProfile::*m_is)() const;
        void (CPairProfile::*m_set)();
    };
    CLeadsPage(CDialogTemplate dialogTemplate, bool vsSuit, std::vector<int> radioIds, int topic,
               std::vector<TPreset> presets);

private:
    int& mEntry(int row);
    void mShowRadios();
    // Each preset box checked and greyed when its table matches, else
    // cleared and enabled; everything greyed when the sheet is read-only.
    void mShowPresets();
    void OnRadio(int id);
    void OnPreset(const TPreset& preset);
    CPairProfile& mProfile();

    bool m_vsSuit;
    std::vector<int> m_radioIds;
    int m_topic;
    std::vector<TPreset> m_presets;
    CLeadRows m_rows;
};

class CSignalsPage1 final : public CLeadsPage {
public:
    static constexpr int IDD = 219;
    CSignalsPage1();
};

class CSignalsPage2 final : public CLeadsPage {
public:
    static constexpr int IDD = 220;
    CSignalsPage2();
};

// "General Signals": topics 2 to 12 as radio groups; topic 12 is kept but
// not shown. Holds the copy of the profile that the three pages edit.
class CSignalsPage3 final : public CPropertyPageBase {
public:
    static constexpr int IDD = 221;
    CSignalsPage3();

    CPairProfile m_profile;
    bool m_readOnly = false;

    bool OnSetActive() override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

// Runs the "Signals" sheet on a copy of the profile; after OK the three
// carding tables of the copy go back into the profile. True after OK.
bool mRunSignalsSheet(CPairProfile& profile, CWindowBase* parent);

// Both lead tables and topics 0 to 9 in one window.
class CSignals final : public CDialogBase {
public:
    static constexpr int IDD = 165;
    static constexpr int IDC_PRINT = 1058;

    CSignals(int partnership, CWindowBase* parent);
    static CDialogTemplate mMakeTemplate();

    // The three tables of the profile into the window's own.
    void mLoadFrom(const CPairProfile& profile);

    CLeadsAndSignals::TSuitLeads m_leadsVsSuit;
    CLeadsAndSignals::TNotrumpLeads m_leadsVsNotrump;
    CLeadsAndSignals::TSignals m_signals;
    bool m_readOnly = false;
    int m_partnership = 0;

    const CLeadRows& mSuitRows() const { return m_suitRows; }
    const CLeadRows& mNotrumpRows() const { return m_notrumpRows; }
    void OnPaint(CCanvas& canvas) override;
    void OnLButtonDown(TPoint point, unsigned modifiers) override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    CLeadRows m_suitRows;
    CLeadRows m_notrumpRows;
};
