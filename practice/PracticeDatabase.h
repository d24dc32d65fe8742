#pragma once

// The convention-practice database "CPractice/ConvPracticeNewDBDemo.in": for
// every kind of practice deal, what the deal must look like and how the
// user's calls on it are judged. A Huffman-coded file whose decoded text is
// a sequence of words:
//
//   #BEGIN_DEAL_SPEC type header-kind TRUE|FALSE key-call-number
//     #BEGIN_BIDDING_SEQUENCE n first-seat leading-passes ( position call ) ...
//       #END_BIDDING_SEQUENCE
//     #BEGIN_HAND_CONSTRAINT kind { who parameters } #END_HAND_CONSTRAINT
//     #BEGIN_CONVENTIONAL_RULE side slot SLOT_IS|SLOT_NOT value #END_CONVENTIONAL_RULE
//     #BEGIN_BIDDING_SITUATION call-number [expected-call] operation [bid] message ...
//       #END_BIDDING_SITUATION
//   #END_DEAL_SPEC
//
// in any order and number of sections. Only the chosen deal types are read;
// near misses ("NEAR_MISS") and trap deals ("HARD_DEAL") only when wanted. A
// conventional rule that the partnership's system fails drops its
// deal pattern. A malformed entry throws CDataFileError with the entry's
// text ("invalid database entry. Deal Type Out of Range", "Inavlid Boolean",
// ...); a slot number outside the system's slots throws the settings'
// std::out_of_range.

#include "practice/DealSpec.h"
#include "practice/HandConstraint.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CPracticeDatabase {
public:
    // Reads the database file at path. Before that, the East-West profile is
    // adjusted to play the conventions some chosen types need: weak twos for
    // Lebensohl after a double of a weak two (42), Michaels and the Unusual
    // Notrump for the two-suiter defences (57, 58), a natural defence to 1NT
    // for the 1NT runouts (82, 83, 86, 87). The conventional rules are tested
    // against the adjusted profiles. The profiles change only when the whole
    // database has been read; any failure leaves them as they were.
    CPracticeDatabase(const std::string& path, const std::vector<int>& chosenDealTypes,
                      bool wantNearMisses, bool wantTrapDeals, TPairProfiles& profiles);
    // The same from a text that is already decoded.
    static CPracticeDatabase mFromText(std::string_view text, const std::vector<int>& chosenDealTypes,
                                       bool wantNearMisses, bool wantTrapDeals,
                                       TPairProfiles& profiles);

    CPracticeDatabase(CPracticeDatabase&&) = default;
    CPracticeDatabase& operator=(CPracticeDatabase&&) = default;
    CPracticeDatabase(const CPracticeDatabase&) = delete;
    CPracticeDatabase& operator=(const CPracticeDatabase&) = delete;

    // Copies of every accepted deal pattern in file order, and of the hard
    // ones among them. Their constraints and rule lists belong to the
    // database, which must outlive the copies.
    std::vector<CDealSpec> mGetDealSpecs() const { return m_dealSpecs; }
    std::vector<CDealSpec> mGetHardDealSpecs() const { return m_hardDealSpecs; }

    // The word readers, exact and case-sensitive.
    // "TRUE" / "FALSE"; anything else throws "Inavlid Boolean".
    static bool mReadBool(std::string_view word);
    // "CLUBS" .. "SPADES" 0..3, "NOTRUMPS" 4, anything else 5.
    static TSuit mReadSuit(std::string_view word);
    // "NORTH" .. "WEST" 0..3, anything else 4.
    static TPlayer mReadPlayer(std::string_view word);
    // "NO_STOPPER" .. "DOUBLE_STOPPER" 0..3; anything else throws "Invalid Stopper".
    static int mReadStopper(std::string_view word);
    // The five operation words 0..4; anything else throws "Invalid Operation".
    static int mReadOperation(std::string_view word);

private:
    class CParser;

    CPracticeDatabase() = default;
    static void mAdjustProfiles(const std::vector<int>& chosenDealTypes, TPairProfiles& profiles);
    void mLoad(std::string_view text, const std::vector<int>& chosenDealTypes, bool wantNearMisses,
               bool wantTrapDeals, TPairProfiles& profiles);

    std::vector<CDealSpec> m_dealSpecs;
    std::vector<CDealSpec> m_hardDealSpecs;
    // What the deal patterns point to.
    std::vector<std::unique_ptr<CHandConstraint>> m_constraints;
    std::vector<std::unique_ptr<TFeedbackRuleList>> m_situations;
};
