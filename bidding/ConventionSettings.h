#pragma once

// The bidding system of one partnership: 70 slots, each holding one of the
// named values of ConventionTables.h. The settings keep the slots consistent:
// choosing a system or a convention fixes, suggests or excludes values of
// other slots, and for every pair they know whether it can be chosen now and
// for every slot whether another setting holds it. The profile editors grey
// their controls from these answers; the flowcharts only read the slots,
// through the small tests at the end of the class.

#include "bidding/ConventionTables.h"
#include "model/FixedLenVec.h"
#include "model/TextError.h"
#include "model/Types.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string_view>
#include <utility>
#include <vector>

// A change the settings refuse, a name they do not know, or a line of a
// block too long to be read. The text is one of the four fixed texts of the
// settings, or for a line too long which line it is ("line 7 is longer than
// 254 characters").
class CConventionSettingsError : public CTextError {
public:
    enum TKind {
        SLOT_OR_VALUE_OUT_OF_RANGE, // "out of range"
        PAIR_DOES_NOT_EXIST,        // "The slot-value pair does not exist"
        PAIR_NOT_SELECTABLE,        // "The slot-value pair is not selectable"
        NAME_NOT_MATCHED,           // "Could not match the string"
        LINE_TOO_LONG,              // a line of a block longer than 254 characters
    };

    explicit CConventionSettingsError(TKind kind);
    TKind mKind() const { return m_kind; }

private:
    TKind m_kind;
};

class CConventionSettings {
public:
    // A condition on one slot: it holds the value (HOLDS) or another one.
    struct TCondition {
        int m_slot;
        int m_operator;
        int m_value;
        friend bool operator==(const TCondition&, const TCondition&) = default;
    };
    // The conditions that were all true when a lock or an exclusion was made:
    // one for an implication, two for a rule. It lasts while they hold.
    using TDependency = std::vector<TCondition>;
    using TDependencyList = std::vector<TDependency>;

    // The defaults: Standard American with its consequences applied.
    CConventionSettings();

    // The value held by a slot 0..69; any other index throws
    // std::out_of_range "CFixedLenVec::operator[]".
    int mGetSlot(int slot) const { return m_slotValues[slot]; }

    // Sets a slot and everything that follows from it. keepOtherSlots false
    // on the system slot starts the settings afresh for the new system.
    // Returns true or throws CConventionSettingsError; a refused set changes
    // nothing.
    bool mSetSlot(int slot, int value, bool keepOtherSlots);
    // Sets each slot to its value (as mSetSlot with keepOtherSlots false) in
    // the order given; a set refused because another setting holds its slot
    // is tried again after the others, pass after pass, as a profile file's
    // block is read. Throws the first other refusal, or PAIR_NOT_SELECTABLE
    // when a pass makes no progress; the sets made before stand.
    void mSetSlotsInPasses(const std::vector<std::pair<int, int>>& slotValues);
    // The defaults, then the system.
    void mSetSystem(int value);
    // Every slot back to its default, every lock and exclusion rebuilt.
    void mReset();

    // False for a pair that does not exist.
    bool mIsSelectable(int slot, int value) const;
    // True while another setting holds the slot.
    bool mIsSlotLocked(int slot) const { return !m_slotDependencies[slot].empty(); }

    // Exact, case-sensitive lookup of a name; throws NAME_NOT_MATCHED.
    static int mMatchSlotName(std::string_view name);
    static int mMatchValueName(std::string_view name);
    // The name of a slot 0..69 or a value 0..116; std::out_of_range
    // "CConventionSettings::mGetSlotName" / "...mGetValueName" otherwise.
    static std::string_view mGetSlotName(int slot);
    static std::string_view mGetValueName(int value);
    // Sets a slot from the names of the slot and the value.
    void mSetSlotByName(std::string_view slotName, std::string_view valueName);

    // The "#START_BIDDING_CONVENTIONS" block of a profile file. Reading
    // either applies the whole block or, when it throws, leaves the settings
    // as they were. A line longer than 254 characters before the block's end
    // is not read past: it throws LINE_TOO_LONG, naming its line.
    void mReadSection(std::istream& in);
    void mWriteSection(std::ostream& out) const;
    // Reads the block from a regular file of at most 1 MB into fresh
    // defaults; false, and no change, when the file cannot be read.
    bool mReadFile(const std::filesystem::path& fileName);
    // Creates or empties the file and writes the block; false when the file
    // could not be written.
    bool mWriteFile(const std::filesystem::path& fileName) const;

    // Operations by number, on the two numberings of the pair table.
    bool mIsCardNumberAvailable(int number) const;
    bool mIsCardNumberChosen(int number) const;
    void mChooseCardNumber(int number);
    bool mCanChooseCatalogueNumber(int number) const;
    void mChooseCatalogueNumber(int number);
    bool mIsCatalogueNumberChosen(int number) const;
    bool mDropCatalogueNumber(int number);
    bool mIsCatalogueNumberFixed(int number) const;

    // How many failures of a nested set were absorbed by the propagation in
    // this process. Each one means the tables left a consequence undone; the
    // tests use it to show that no reachable edit gets there.
    static std::uint64_t mAbsorbedFailureCount();

    // The bid up to which a double of an overcall is negative; pass when the
    // partnership has no such limit.
    TCall mGetNegativeDoubleLimitCall() const;
    // High-card points of the 1NT and 2NT openings.
    int mGet1NTRangeLow() const;
    int mGet1NTRangeHigh() const;
    int mGet2NTRangeLow() const;
    int mGet2NTRangeHigh() const;

    // Yes/no tests of one slot each, in slot order.
    bool mIsStandardAmerican() const { return m_slotValues[BIDDING_SYSTEM] == STANDARD_AMERICAN; }
    bool mIsTwoOverOne() const { return m_slotValues[BIDDING_SYSTEM] == TWO_OVER_ONE; }
    bool mIsAcol() const { return m_slotValues[BIDDING_SYSTEM] == ACOL; }
    bool mIsLaMajeure() const { return m_slotValues[BIDDING_SYSTEM] == LA_MAJEURE; }
    bool mIsPrecision() const { return m_slotValues[BIDDING_SYSTEM] == PRECISION; }
    bool mIsSayc() const { return m_slotValues[BIDDING_SYSTEM] == SAYC; }
    bool mIsForumD() const { return m_slotValues[BIDDING_SYSTEM] == FORUM_D; }
    bool mIsMoscito() const { return m_slotValues[BIDDING_SYSTEM] == MOSCITO; }
    bool mIsWeakTwos() const { return m_slotValues[TWO_LEVEL_OPENINGS] == WEAK_TWOS; }
    bool mIsBenjamin() const { return m_slotValues[TWO_LEVEL_OPENINGS] == BENJAMIN; }
    bool mIsAllowFiveFourTwoTwoNTOn() const { return m_slotValues[ALLOW_FIVE_FOUR_TWO_TWO_NT] == IS_ON; }
    bool mIsAllowFiveCardMajor1NTOn() const { return m_slotValues[ALLOW_FIVE_CARD_MAJOR_1NT] == IS_ON; }
    bool mIsStayman() const { return m_slotValues[RESPONSE_OF_2C_TO_1NT] == STAYMAN_CONVENTION; }
    bool mIsExtendedStayman() const { return m_slotValues[RESPONSE_OF_2C_TO_1NT] == EXTENDED_STAYMAN; }
    bool mIsSmolenOn() const { return m_slotValues[SMOLEN] == IS_ON; }
    bool mIsJacobyTransfersOn() const { return m_slotValues[JACOBY_TRANSFERS] == IS_ON; }
    bool mIsTexasTransfersOn() const { return m_slotValues[TEXAS_TRANSFERS] == IS_ON; }
    bool mIsMinorSuitTransfersWithSuperacceptance() const
    {
        return m_slotValues[ONE_NT_MINOR_RESPONSES] == MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE;
    }
    bool mIsMinorSuitTransfersNoSuperacceptance() const
    {
        return m_slotValues[ONE_NT_MINOR_RESPONSES] == MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE;
    }
    bool mIsMinorSuitStayman() const { return m_slotValues[ONE_NT_MINOR_RESPONSES] == MINOR_SUIT_STAYMAN_CONVENTION; }
    bool mIsTwoSpadesRelayTo3C() const { return m_slotValues[ONE_NT_MINOR_RESPONSES] == TWO_SPADES_RELAY_TO_3C; }
    bool mIsSystemsAfter1NTOvercallOn() const { return m_slotValues[SYSTEMS_AFTER_1NT_OVERCALL] == IS_ON; }
    bool mIsLebensohlResponsesTo1NTOn() const { return m_slotValues[LEBENSOHL_RESPONSES_TO_1NT] == IS_ON; }
    bool mIsDefenseTo1NTNaturalCappellettiAstroLandyOrHello() const
    {
        const int v = m_slotValues[DEFENSE_TO_1NT];
        return v == NATURAL_MEANING || v == CAPPELLETTI || v == ASTRO || v == LANDY || v == HELLO;
    }
    bool mIsCappelletti() const { return m_slotValues[DEFENSE_TO_1NT] == CAPPELLETTI; }
    bool mIsDont() const { return m_slotValues[DEFENSE_TO_1NT] == DONT; }
    bool mIsAstro() const { return m_slotValues[DEFENSE_TO_1NT] == ASTRO; }
    bool mIsBrozel() const { return m_slotValues[DEFENSE_TO_1NT] == BROZEL; }
    bool mIsLandy() const { return m_slotValues[DEFENSE_TO_1NT] == LANDY; }
    bool mIsHello() const { return m_slotValues[DEFENSE_TO_1NT] == HELLO; }
    bool mIsRobinson() const { return m_slotValues[DEFENSE_TO_1NT] == ROBINSON; }
    bool mIsLimitRaises() const { return m_slotValues[ONE_MAJOR_THREE_MAJOR] == LIMIT_RAISES; }
    bool mIsBergenRaises() const { return m_slotValues[ONE_MAJOR_THREE_MAJOR] == BERGEN_RAISES; }
    bool mIsInvertedBergenRaises() const { return m_slotValues[ONE_MAJOR_THREE_MAJOR] == INVERTED_BERGEN_RAISES; }
    bool mIsSplintersOn() const { return m_slotValues[SPLINTERS] == IS_ON; }
    bool mIsForcing1NT() const { return m_slotValues[ONE_MAJOR_ONE_NOTRUMP] == FORCING_1NT; }
    bool mIsSemiforcing1NT() const { return m_slotValues[ONE_MAJOR_ONE_NOTRUMP] == SEMIFORCING_1NT; }
    bool mIsTruscott2NTOn() const { return m_slotValues[TRUSCOTT_2NT_CONVENTION] == IS_ON; }
    bool mIsPreemptiveReraisesOn() const { return m_slotValues[PREEMPTIVE_RERAISES] == IS_ON; }
    bool mHasLongSuitGameTries() const
    {
        const int v = m_slotValues[GAME_TRIES];
        return v == LONG_SUIT_GAME_TRIES || v == BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES;
    }
    bool mHasShortSuitGameTries() const
    {
        const int v = m_slotValues[GAME_TRIES];
        return v == SHORT_SUIT_GAME_TRIES || v == BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES;
    }
    bool mIsDrury() const { return m_slotValues[PASSED_HAND_RESPONSES] == DRURY_CONVENTION; }
    bool mIsReverseDrury() const { return m_slotValues[PASSED_HAND_RESPONSES] == REVERSE_DRURY_CONVENTION; }
    bool mIsInvertedRaises() const { return m_slotValues[ONE_MINOR_THREE_MINOR] == INVERTED_RAISES; }
    bool mIsCheckbackStayman() const { return m_slotValues[AFTER_1X_1M_1NT] == CHECKBACK_STAYMAN; }
    bool mIsNewMinorForcing() const { return m_slotValues[AFTER_1X_1M_1NT] == NEW_MINOR_FORCING_CONVENTION; }
    bool mIsGerman2CRelays() const { return m_slotValues[AFTER_1X_1M_1NT] == GERMAN_2C_RELAYS; }
    bool mIsCrowhurst() const { return m_slotValues[AFTER_1X_1M_1NT] == CROWHURST; }
    bool mIsWeakJumpShifts() const { return m_slotValues[JUMP_SHIFTS] == WEAK_JUMP_SHIFTS; }
    bool mIsDoubleNegative() const { return m_slotValues[RESPONSE_TO_STRONG_TWO_CLUBS] == DOUBLE_NEGATIVE_CONVENTION; }
    bool mIsControlResponses() const { return m_slotValues[RESPONSE_TO_STRONG_TWO_CLUBS] == CONTROL_RESPONSES; }
    bool mIsStepResponses() const { return m_slotValues[RESPONSE_TO_STRONG_TWO_CLUBS] == STEP_RESPONSES; }
    bool mIsFlannery() const { return m_slotValues[ARTIFICIAL_TWO_LEVEL_OPENINGS] == FLANNERY_CONVENTION; }
    bool mIsMulti() const { return m_slotValues[ARTIFICIAL_TWO_LEVEL_OPENINGS] == MULTI; }
    bool mIsMiniMulti() const { return m_slotValues[ARTIFICIAL_TWO_LEVEL_OPENINGS] == MINI_MULTI; }
    bool mIsMultiRoman() const { return m_slotValues[ARTIFICIAL_TWO_LEVEL_OPENINGS] == MULTI_ROMAN; }
    bool mIsMiniRoman() const { return m_slotValues[ARTIFICIAL_TWO_LEVEL_OPENINGS] == MINI_ROMAN; }
    bool mIsOgust() const { return m_slotValues[WEAK_TWO_TWO_NOTRUMPS] == OGUST; }
    bool mIsLebensohlResponsesToWeakTwoDoubledOn() const
    {
        return m_slotValues[LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED] == IS_ON;
    }
    bool mIsPuppetStayman() const { return m_slotValues[RESPONSE_OF_3C_TO_2NT] == PUPPET_STAYMAN; }
    bool mIsGambling3NT() const { return m_slotValues[THREE_NT_OPENING] == GAMBLING_3NT_CONVENTION; }
    bool mIsRkcBlackwood() const { return m_slotValues[BLACKWOOD_TYPE] == RKC_BLACKWOOD; }
    bool mIsRkc1430Blackwood() const { return m_slotValues[BLACKWOOD_TYPE] == RKC1430_BLACKWOOD; }
    bool mIsSpecificKingAsk() const { return m_slotValues[KING_ASK] == SPECIFIC_KING_ASK; }
    bool mIsDopiOn() const { return m_slotValues[DOPI_CONVENTION] == IS_ON; }
    bool mIsGsfOn() const { return m_slotValues[GSF_CONVENTION] == IS_ON; }
    bool mIsVoluntaryOn() const { return m_slotValues[VOLUNTARY_CONVENTION] == IS_ON; }
    bool mIsCuebidsOn() const { return m_slotValues[CUEBIDS_CONVENTION] == IS_ON; }
    bool mIsMatheOn() const { return m_slotValues[MATHE_CONVENTION] == IS_ON; }
    bool mIsCabOn() const { return m_slotValues[CAB_CONVENTION] == IS_ON; }
    bool mIsUnusualNotrumpOn() const { return m_slotValues[UNUSUAL_NT_CONVENTION] == IS_ON; }
    bool mIsMichaelsOn() const { return m_slotValues[MICHAELS_CONVENTION] == IS_ON; }
    bool mIsGhestemTwoSuiters() const
    {
        return m_slotValues[COMPREHENSIVE_TWO_SUITER_CONVENTION] == GHESTEM_TWO_SUITERS;
    }
    bool mIsJackGhestemTwoSuiters() const
    {
        return m_slotValues[COMPREHENSIVE_TWO_SUITER_CONVENTION] == JACK_GHESTEM_TWO_SUITERS;
    }
    bool mIsForumDTwoSuiters() const { return m_slotValues[DELAYED_TWO_SUITER] == FORUM_D_TWO_SUITERS; }
    bool mIsUnusualOverUnusual() const { return m_slotValues[TWO_SUITER_DEFENSE] == UNUSUAL_OVER_UNUSUAL_CONVENTION; }
    bool mIsInvisibleCuebids() const { return m_slotValues[TWO_SUITER_DEFENSE] == INVISIBLE_CUEBIDS; }
    bool mIsWesternCuebids() const { return m_slotValues[OPPONENTS_SUIT_CUEBIDDING] == WESTERN_CUEBIDS; }
    bool mIsEasternCuebids() const { return m_slotValues[OPPONENTS_SUIT_CUEBIDDING] == EASTERN_CUEBIDS; }
    bool mIsLimitRaisePlusCuebid() const { return m_slotValues[OPPONENTS_SUIT_CUEBIDDING] == LIMIT_RAISE_PLUS; }
    bool mIsWeakJumpOvercallsOn() const { return m_slotValues[WEAK_JUMP_OVERCALLS] == IS_ON; }
    bool mIsSandwichNotrumpOn() const { return m_slotValues[SANDWICH_NOTRUMP] == IS_ON; }
    bool mIsNegativeDoublesOn() const { return m_slotValues[NEGATIVE_DOUBLES] == IS_ON; }
    bool mIsSupportDoublesOn() const { return m_slotValues[SUPPORT_DOUBLES] == IS_ON; }
    bool mIsResponsiveDoublesOn() const { return m_slotValues[RESPONSIVE_DOUBLES] == IS_ON; }
    bool mIsMaximalOvercallDoublesOn() const { return m_slotValues[MAXIMAL_OVERCALL_DOUBLES] == IS_ON; }
    bool mIsGammaTrumpAskOn() const { return m_slotValues[GAMMA_TRUMP_ASK] == IS_ON; }
    bool mIsEpsilonControlAskOn() const { return m_slotValues[EPSILON_CONTROL_ASK] == IS_ON; }
    bool mIsUnusualPositive4441() const { return m_slotValues[FOUR_FOUR_FOUR_ONE] == UNUSUAL_POSITIVE; }
    bool mIsImpossibleNegative4441() const { return m_slotValues[FOUR_FOUR_FOUR_ONE] == IMPOSSIBLE_NEGATIVE_TWO_NT; }
    bool mIsTransferStaymanOn() const { return m_slotValues[TRANSFER_STAYMAN] == IS_ON; }
    bool mIsPrecisionTwoOverOneOn() const { return m_slotValues[PRECISION_TWO_OVER_ONE] == IS_ON; }
    bool mIsTolvaneOn() const { return m_slotValues[TOLVANE] == IS_ON; }
    bool mIsJacoby2NTOn() const { return m_slotValues[JACOBY_2NT_CONVENTION] == IS_ON; }
    bool mIsFourCardOvercallsOn() const { return m_slotValues[FOUR_CARD_OVERCALLS] == IS_ON; }
    bool mIsWeakTwoAlwaysFiveCards() const { return m_slotValues[WEAK_TWO_LENGTH] == ALWAYS_FIVE_CARDS; }
    bool mIsWeakTwoFiveCardsInThirdSeat() const { return m_slotValues[WEAK_TWO_LENGTH] == FIVE_CARDS_IN_THIRD_SEAT; }
    bool mIsShortClub() const { return m_slotValues[MINOR_SUIT_OPENINGS] == SHORT_CLUB; }
    bool mIsPreemptAlwaysSixCards() const { return m_slotValues[PREEMPT_LENGTH] == ALWAYS_SIX_CARDS; }
    bool mIsPreemptSixCardsInMinor() const { return m_slotValues[PREEMPT_LENGTH] == SIX_CARDS_IN_MINOR; }
    bool mIsNTDefenseInBalancingSeatOn() const { return m_slotValues[NT_DEFENSE_IN_BALANCING_SEAT] == IS_ON; }
    bool mIsInvitationalJumpTo2NT() const { return m_slotValues[ONE_MINOR_TWO_NOTRUMP] == INVITATIONAL_JUMP_TO_2NT; }
    bool mIsWeakTwoDeniesFourCardMajorOn() const { return m_slotValues[WEAK_TWO_DENIES_FOUR_CARD_MAJOR] == IS_ON; }
    bool mIsTwoSuitersWeakOrStrongOn() const { return m_slotValues[TWO_SUITERS_WEAK_OR_STRONG] == IS_ON; }
    bool mIsDontRunouts() const { return m_slotValues[NOTRUMP_RUNOUTS] == DONT_RUNOUTS; }
    bool mIsRedoubleMinorRunouts() const { return m_slotValues[NOTRUMP_RUNOUTS] == REDOUBLE_MINOR_RUNOUTS; }
    bool mIsHelvicRunouts() const { return m_slotValues[NOTRUMP_RUNOUTS] == HELVIC_RUNOUTS; }
    bool mIsExitTransfers() const { return m_slotValues[NOTRUMP_RUNOUTS] == EXIT_TRANSFERS; }
    bool mIsFourthSuitForcingGame() const { return m_slotValues[FOURTH_SUIT_FORCING] == FOURTH_SUIT_FORCING_GAME; }
    bool mIsFourthSuitForcingOneRound() const
    {
        return m_slotValues[FOURTH_SUIT_FORCING] == FOURTH_SUIT_FORCING_ONE_ROUND;
    }
    bool mIsWalshOn() const { return m_slotValues[WALSH] == IS_ON; }
    bool mIsGarbageStaymanOn() const { return m_slotValues[GARBAGE_STAYMAN] == IS_ON; }

private:
    int mFindPair(int slot, int value) const;
    int mFindCardRow(int number) const;
    int mFindCatalogueRow(int number) const;
    // The slot of the pair row holds the row's value.
    bool mHoldsRow(int row) const;
    int mFindReplacement(int row) const;
    void mRelease(int slot, int value);
    void mApplyImplications(int slot, int value);
    void mApplyRules(int slot, int value);
    void mExcludePair(int slot, int value, TDependency entry);
    void mLockSlot(int slot, TDependency entry);
    void mSetSelectableIfFree(int row);

    CFixedLenVec<int, NUM_CONVENTION_SLOTS> m_slotValues;
    CFixedLenVec<bool, NUM_CONVENTION_PAIRS> m_selectable;
    CFixedLenVec<TDependencyList, NUM_CONVENTION_SLOTS> m_slotDependencies;
    CFixedLenVec<TDependencyList, NUM_CONVENTION_PAIRS> m_pairDependencies;
    // How deep the current set is nested in the propagation.
    int m_depth = 0;
};
