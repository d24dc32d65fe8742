#pragma once

// A partnership's pair profile: its bidding system, how long the engine may
// think for it, how boldly it bids, and its carding (the card it leads from
// each holding pattern and what its signals mean). The game settings keep
// one per partnership and the document a working copy that the profile
// files and editors use.

#include "bidding/ConventionSettings.h"
#include "model/FixedLenVec.h"
#include "play/LeadsAndSignals.h"

#include <optional>
#include <string>

// The partnership's thinking-time levels. A level buys the bidding
// judgement or the opening-lead simulation 3000 ms per step; 0 switches the
// simulation of that decision off.
class CLevelSettings {
public:
    static constexpr int kPlayLevelTricks = 12;

    int m_biddingLevel = 0;
    int m_openingLeadLevel = 0;
    // One level per completed-trick count 0..11.
    CFixedLenVec<int, kPlayLevelTricks> m_playLevels;

    // The convention card's slider and the table's level command: all 14
    // levels to one value.
    void mSetAllLevels(const int& level);
};

class CPairProfile {
public:
    CConventionSettings m_conventions;
    CLevelSettings m_levels;
    // A computer seat of this partnership makes a random call.
    bool m_randomCalls = false;
    // Engine switches that interpretation code and chart nodes consult.
    bool m_engineFlag = false;
    // Engine code only asks whether it equals a value (mOptionEquals).
    int m_engineOption = 0;
    bool m_chartFlag = false;
    // The opening lead and the card play of this partnership use no Monte
    // Carlo refinement, whatever the levels.
    bool m_doubleDummyCardplay = false;
    // Every flowchart run for this partnership traces its name and nodes.
    bool m_flowchartTrace = false;
    // -2 very conservative .. 2 very aggressive.
    int m_overcallingRiskiness = 0;
    int m_preemptingRiskiness = 0;
    int m_openingRiskiness = 0;
    // Positions in the lead patterns' texts and options of the signalling
    // topics (CLeadsAndSignals).
    CLeadsAndSignals::TSuitLeads m_leadsVsSuit;
    CLeadsAndSignals::TNotrumpLeads m_leadsVsNotrump;
    CLeadsAndSignals::TSignals m_signals;

    bool mOptionEquals(const int& value) const { return m_engineOption == value; }

    // Whether a profile read from its files can be used: levels not
    // negative, riskiness within -2..2, and carding tables whose every entry
    // names a card of its pattern or an option of its topic. It repairs
    // nothing; mFault says what the first value found wrong is ("the
    // opening riskiness is 999, not -2 to 2"), nothing for a valid profile.
    bool mIsValid() const { return !mFault().has_value(); }
    std::optional<std::string> mFault() const;

    // The minimum of the 1NT range the lesson book is read with: 15 when
    // the partnership opens 1NT with 15-17 or a lower range, else 16.
    int mLessonRangeMinimum() const;

    // The carding presets. Setting one changes only the entries it names
    // (some only when they hold a given value), so several can hold at once;
    // a test is true exactly when every condition of its preset holds.
    void mSetJournalistLeadsAgainstSuit();
    bool mIsJournalistLeadsAgainstSuit() const;
    void mSetRusinowLeadsAgainstSuit();
    bool mIsRusinowLeadsAgainstSuit() const;
    void mSetZeroOrTwoHigherLeadsAgainstSuit();
    bool mIsZeroOrTwoHigherLeadsAgainstSuit() const;
    void mSetMUDLeadsAgainstSuit();
    bool mIsMUDLeadsAgainstSuit() const;
    void mSetJournalistLeadsAgainstNT();
    bool mIsJournalistLeadsAgainstNT() const;
    void mSetZeroOrTwoHigherLeadsAgainstNT();
    bool mIsZeroOrTwoHigherLeadsAgainstNT() const;
    void mSetMUDLeadsAgainstNT();
    bool mIsMUDLeadsAgainstNT() const;
};
