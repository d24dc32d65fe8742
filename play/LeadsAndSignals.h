#pragma once

// The carding vocabulary of a partnership: the holding patterns whose lead
// card a pair profile stores (30 against a suit contract, 31 against
// notrump), the 13 signalling topics with their options, the validators of
// a profile's carding tables, and the card a partnership leads from a
// holding.
//
// A profile's lead entry for a pattern is a position in the pattern's text,
// 0 for the first character: the card at that position is the one led
// ("KQx+" with entry 1 leads the queen). "H" stands for one honour, "x" for a
// small card, and a trailing "+" for any further small cards; a position
// naming the "+" is never valid. A signal entry v for a topic chooses the
// option in column v + 1 of the topic's row.
//
// Everything here is static and stateless.

#include "model/Card.h"
#include "model/FixedLenVec.h"
#include "model/Hand.h"
#include "model/Types.h"

#include <array>
#include <string_view>

class CLeadsAndSignals {
public:
    CLeadsAndSignals() = delete;

    static constexpr int kSuitLeadHoldings = 30;
    static constexpr int kNotrumpLeadHoldings = 31;
    static constexpr int kSignalTopics = 13;
    // Column 0 holds the topic, columns 1 to 5 its options.
    static constexpr int kSignalColumns = 6;

    // String-table ids of the first key of each table: the keys under which
    // the pair-profile file writes the entries follow on from these.
    static constexpr int kSuitLeadKeyFirstId = 5001;
    static constexpr int kNotrumpLeadKeyFirstId = 5201;
    static constexpr int kSignalKeyFirstId = 5401;

    using TSuitLeads = CFixedLenVec<int, kSuitLeadHoldings>;
    using TNotrumpLeads = CFixedLenVec<int, kNotrumpLeadHoldings>;
    using TSignals = CFixedLenVec<int, kSignalTopics>;
    using TPlayRecord = CFixedLenVec13By4<TCard>;
    // The leader of each trick, as the table keeps them.
    using TTrickLeaders = CFixedLenVec14<int>;

    static const std::array<std::string_view, kSuitLeadHoldings> sLeadHoldingsVsSuit;
    static const std::array<std::string_view, kNotrumpLeadHoldings> sLeadHoldingsVsNotrump;
    // "?" where a topic has fewer than five options.
    static const std::array<std::array<std::string_view, kSignalColumns>, kSignalTopics> sSignalTexts;
    static constexpr std::string_view sErrorText = "ERROR";

    // The keys of the entries in the pair-profile file (string-table texts
    // from the ids above, kept here in the same order as the patterns).
    static const std::array<std::string_view, kSuitLeadHoldings> sLeadKeysVsSuit;
    static const std::array<std::string_view, kNotrumpLeadHoldings> sLeadKeysVsNotrump;
    static const std::array<std::string_view, kSignalTopics> sSignalKeys;

    // The pattern text, "ERROR" for an index outside the table.
    static std::string_view mLeadHoldingVsSuitText(int index);
    static std::string_view mLeadHoldingVsNotrumpText(int index);
    // The cell of the signalling table (column 0 the topic); "ERROR" outside
    // the table or for a cell that holds no option.
    static std::string_view mSignalText(int topic, int column);

    // True when every lead entry is a position inside its pattern text that
    // is not the "+", and every signal entry names an option of its topic.
    // They stop at the first bad entry, never throw, and refuse a table of
    // another length than the profile's.
    static bool mValidLeadsVsSuit(const TSuitLeads& leads);
    static bool mValidLeadsVsNotrump(const TNotrumpLeads& leads);
    static bool mValidSignals(const TSignals& signals);

    // The cards of the hand's holding in the suit that the partnership's
    // carding allows it to lead: the card its lead entry names, the small
    // card its length signal names, or both (a 13-bit mask within the
    // holding, 0 for a void, the card itself for a singleton). The contract
    // strain picks the table (4 = notrump); the level tells slams apart.
    static int mCardToLead(const TSuit& suit, const CHand& hand, const TSuitLeads& leadsVsSuit,
                           const TNotrumpLeads& leadsVsNotrump, const TSignals& signals, const int& level,
                           const TStrain& strain);

    // The cards of the suit that a defender's partnership's carding allows
    // it to play now, at the position (trick, cardsInTrick) of the play
    // record: a 13-bit mask within the seat's holding, the whole holding
    // when the carding sets no constraint. Hands are as they are now (the
    // cards played removed); the tables are the seat's own partnership's;
    // the level only reaches mCardToLead. countKnown says the auction fixed
    // the lengths in the suit, so no count is given to the opponents' lead.
    // Only completed tricks and the cards of the current trick before the
    // position are read, so a replay may pass a record that goes further.
    static int mCardsToPlay(const TSuit& suit, const TPlayRecord& play, const TTrickLeaders& trickLeaders,
                            const int& trick, const int& cardsInTrick, const CHand& hand, const CHand& dummyHand,
                            const TSuitLeads& leadsVsSuit, const TNotrumpLeads& leadsVsNotrump,
                            const TSignals& signals, const TPlayer& seat, const TPlayer& declarer, const int& level,
                            const TStrain& trump, const bool& countKnown);

    // The class value by which a defender's Lavinthal and revolving discards
    // compare two suits: how good the seat's holding in the suit is, given
    // dummy's holding and on which side of dummy the seat sits (higher is
    // better). Cards already played to completed tricks and to the current
    // trick count as gone.
    static int mSuitHoldingClass(const TSuit& suit, const TPlayRecord& play, const int& trick,
                                 const int& cardsInTrick, const CHand& hand, const CHand& dummyHand,
                                 const TPlayer& seat, const TPlayer& declarer);

    // True when declarer is starting on a long suit of dummy's (four cards or
    // more, led now for the first time, with no ace anywhere in dummy) headed
    // by a broken honour sequence (K-Q-J or K-Q-T while the ace is not in the
    // trick, K-J-T, Q-J-T): the defenders' Smith signals are then off. The
    // trick leaders, seat, declarer and trump strain are not read.
    static bool mIsSequenceHolding(const TSuit& suit, const TPlayRecord& play, const TTrickLeaders& trickLeaders,
                                   const int& trick, const int& cardsInTrick, const CHand& dummyHand,
                                   const TPlayer& seat, const TPlayer& declarer, const TStrain& trump,
                                   const int& timesLed);
};
