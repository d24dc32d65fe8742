/*
 * Loads the practice deal patterns that fit the chosen deal types and the partnerships'
 * conventions. The file is decoded to text, the profiles are adjusted on a copy, and one pass over
 * the words reads each pattern into a pending record that reaches the database only once its
 * conventional rules have passed. The adjustment must come before the pass, because those rules
 * are tested against the adjusted profiles. The patterns point to constraints and feedback lists
 * that the database owns, so these must live as long as the patterns do.
 */
#include "practice/PracticeDatabase.h"

#include "bidding/ConventionSettings.h"
#include "model/UtString.h"
#include "practice/HuffPuff.h"
#include "practice/PracticeDatabaseWords.h"

#include <algorithm>

using namespace practicedb;

namespace practicedb {

// Returns a view into the text, not a copy, so the text must outlive the words taken from it. The
// end is reported only when no word was found: the last word of a text still comes back with
// mAtEnd false, and the call after it gives an empty word and true.
std::string_view CWords::mNext()
{
    while (m_at < m_text.size() && CUt::mIsWhiteSpace(m_text[m_at]))
        ++m_at;
    const std::size_t start = m_at;
    while (m_at < m_text.size() && !CUt::mIsWhiteSpace(m_text[m_at]))
        ++m_at;
    m_atEnd = start == m_at;
    return m_text.substr(start, m_at - start);
}

int CWords::mNextNumber() { return CUt::mReadDecimal(mNext()); }

void CWords::mSkipDealSpec()
{
    // The end of the text also stops the skipping, which would otherwise loop forever on a pattern
    // without its end word.
    while (mNext() != "#END_DEAL_SPEC" && !m_atEnd) {
    }
}

} // namespace practicedb

namespace {

// The user makes every fourth call of the longest auction.
constexpr int MAX_KEY_CALL_NUMBER = (MAX_CALLS + 3) / 4;
// More passes in front of a sequence would pass the deal out.
constexpr int MAX_LEADING_PASSES = 3;

} // namespace

// One pass over the decoded text.
class CPracticeDatabase::CParser {
public:
    // The database, the chosen types and the profiles are held by reference and must outlive the
    // parser, which mLoad ensures by running it as a temporary within one statement.
    CParser(CPracticeDatabase& database, std::string_view text, const std::vector<int>& chosen,
            bool wantNearMisses, bool wantTrapDeals, const TPairProfiles& profiles)
        : m_database(database), m_words(text), m_chosen(chosen), m_wantNearMisses(wantNearMisses),
          m_wantTrapDeals(wantTrapDeals), m_profiles(profiles)
    {
    }

    void mRun()
    {
        for (;;) {
            // Words between patterns are passed over, so only the begin word has a meaning at this
            // level.
            const std::string_view word = m_words.mNext();
            if (m_words.mAtEnd())
                return;
            if (word == "#BEGIN_DEAL_SPEC")
                mReadDealSpec();
        }
    }

private:
    // A deal pattern being read, with what it will own once accepted.
    struct TPending {
        // Holds plain pointers to the objects owned by the two lists below; dropping the whole
        // record therefore discards a rejected pattern together with its parts.
        CDealSpec m_spec;
        std::vector<std::unique_ptr<CHandConstraint>> m_constraints;
        std::vector<std::unique_ptr<TFeedbackRuleList>> m_situations;
    };

    void mReadDealSpec();
    void mReadBiddingSequence(TPending& pending);
    void mReadHandConstraint(TPending& pending);
    // Whether the partnership's system passes the rule; the rule is noted
    // in the deal pattern.
    bool mReadConventionalRule(TPending& pending);
    void mReadBiddingSituation(TPending& pending);

    CPracticeDatabase& m_database;
    CWords m_words;
    const std::vector<int>& m_chosen;
    bool m_wantNearMisses;
    bool m_wantTrapDeals;
    const TPairProfiles& m_profiles;
};

// Reads one pattern from its deal type to its end word. The header comes in a fixed order, while
// the blocks after it are recognised by their begin words. Each early return first skips to the
// end word, so that mRun goes on with the next pattern.
void CPracticeDatabase::CParser::mReadDealSpec()
{
    TPending pending;
    CDealSpec& spec = pending.m_spec;
    spec.m_dealType = m_words.mNextNumber();
    if (spec.m_dealType < 0 || spec.m_dealType > MAX_DEAL_TYPE)
        mInvalid("invalid database entry. Deal Type Out of Range");
    // Tested before the rest of the header is read, so the remaining fields of a type that was not
    // chosen are not checked at all.
    if (std::find(m_chosen.begin(), m_chosen.end(), spec.m_dealType) == m_chosen.end()) {
        m_words.mSkipDealSpec();
        return;
    }
    const std::string_view kind = m_words.mNext();
    // A word other than these two leaves both flags false, which makes the pattern an ordinary
    // deal that neither of the wishes below filters out.
    spec.m_isNearMiss = kind == "NEAR_MISS";
    spec.m_isHardDeal = kind == "HARD_DEAL";
    spec.m_headerFlag = mReadBool(m_words.mNext());
    spec.m_keyCallNumber = m_words.mNextNumber();
    if (spec.m_keyCallNumber < 1 || spec.m_keyCallNumber > MAX_KEY_CALL_NUMBER)
        mInvalid();
    // Comes after the header checks, so a bad key call number is refused even in a pattern that
    // would be filtered out here.
    if ((spec.m_isNearMiss && !m_wantNearMisses) || (spec.m_isHardDeal && !m_wantTrapDeals)) {
        m_words.mSkipDealSpec();
        return;
    }

    for (;;) {
        const std::string_view word = m_words.mNext();
        if (m_words.mAtEnd() || word == "#END_DEAL_SPEC")
            break;
        if (word == "#BEGIN_BIDDING_SEQUENCE") {
            mReadBiddingSequence(pending);
        } else if (word == "#BEGIN_HAND_CONSTRAINT") {
            mReadHandConstraint(pending);
        } else if (word == "#BEGIN_CONVENTIONAL_RULE") {
            // One failed rule rejects the whole pattern, and the blocks already read vanish with
            // the pending record.
            if (!mReadConventionalRule(pending)) {
                m_words.mSkipDealSpec();
                return;
            }
        } else if (word == "#BEGIN_BIDDING_SITUATION") {
            mReadBiddingSituation(pending);
        }
    }

    // Moving a unique_ptr hands over ownership but leaves the object where it is, so the plain
    // pointers inside the pattern stay valid after the transfer.
    for (auto& constraint : pending.m_constraints)
        m_database.m_constraints.push_back(std::move(constraint));
    for (auto& situation : pending.m_situations)
        m_database.m_situations.push_back(std::move(situation));
    m_database.m_dealSpecs.push_back(spec);
    // A hard deal stands in both lists, and the two copies point to the same constraints and
    // feedback lists.
    if (spec.m_isHardDeal)
        m_database.m_hardDealSpecs.push_back(spec);
}

void CPracticeDatabase::CParser::mReadBiddingSequence(TPending& pending)
{
    CBiddingSequence sequence;
    const int length = m_words.mNextNumber();
    if (length < 1 || length > MAX_CALLS)
        mInvalid();
    // Positions that the block does not mention keep NO_CALL.
    sequence.m_calls.assign(static_cast<std::size_t>(length), NO_CALL);
    sequence.m_firstSeat = mReadPlayer(m_words.mNext());
    if (sequence.m_firstSeat == NOBODY)
        mInvalid("invalid database entry. Invalid dealer specified.");
    sequence.m_leadingPasses = m_words.mNextNumber();
    if (sequence.m_leadingPasses < 0 || sequence.m_leadingPasses > MAX_LEADING_PASSES)
        mInvalid();

    for (;;) {
        const std::string_view word = m_words.mNext();
        if (m_words.mAtEnd() || word == "#END_BIDDING_SEQUENCE")
            break;
        // Words outside parentheses are ignored; an opening one must be followed by a position, a
        // call and the closing one.
        if (word != "(")
            continue;
        const int position = m_words.mNextNumber();
        const TCall call = m_words.mNextNumber();
        if (m_words.mNext() != ")")
            mInvalid("invalid database entry. Bid has too many parameters.");
        // Positions count from 0: in a sequence of length 3, position 2 is the last one and 3 is
        // refused.
        if (position < 0 || position >= length)
            mInvalid();
        sequence.m_calls[static_cast<std::size_t>(position)] = call;
    }
    // A pattern holds one sequence, so a later block replaces an earlier one.
    pending.m_spec.m_sequence = sequence;
}

void CPracticeDatabase::CParser::mReadHandConstraint(TPending& pending)
{
    const int kind = m_words.mNextNumber();
    if (m_words.mNext() != "{")
        mInvalid();
    const std::string_view who = m_words.mNext();
    // The word names either a seat or a side. For a side the seat stays NOBODY; for a seat the
    // side keeps its initial NORTH_SOUTH, which says nothing about the seat.
    TPlayer seat = mReadPlayer(who);
    TPartnership side = NORTH_SOUTH;
    if (seat == NOBODY) {
        if (who == "EAST_WEST")
            side = EAST_WEST;
        else if (who != "NORTH_SOUTH")
            mInvalid();
    }
    // Leaves 0 to 34 and 41 as accepted kinds; of these only 32, 33, 34 and 41 may name a side.
    if (kind < 0 || kind > 41 || (kind >= 35 && kind <= 40))
        mInvalid("invalid database entry. Constraint Type Not Recognized");
    // The seat kinds measure one hand and have no meaning for a side.
    if (kind <= 31 && seat == NOBODY)
        mInvalid();

    // The pending list owns the constraint and the pattern borrows it, so the constraint has to be
    // stored before its pointer is taken.
    pending.m_constraints.push_back(mReadConstraintParameters(kind, seat, side, m_words));
    pending.m_spec.m_constraints.push_back(pending.m_constraints.back().get());

    // The parameters were taken from the same word reader, so a closing brace at this point proves
    // that their number fitted the kind.
    if (m_words.mNext() != "}")
        mInvalid("invalid database entry. Too many parameters for Constraint Type");
    if (m_words.mNext() != "#END_HAND_CONSTRAINT")
        mInvalid();
}

bool CPracticeDatabase::CParser::mReadConventionalRule(TPending& pending)
{
    static const char* const invalid = "invalid database entry.";
    const std::string_view sideWord = m_words.mNext();
    TPartnership side = NORTH_SOUTH;
    if (sideWord == "EAST_WEST")
        side = EAST_WEST;
    else if (sideWord != "NORTH_SOUTH")
        mInvalid(invalid);
    const int slot = m_words.mNextNumber();
    const std::string_view test = m_words.mNext();
    if (test != "SLOT_IS" && test != "SLOT_NOT")
        mInvalid(invalid);
    const int value = m_words.mNextNumber();
    if (m_words.mNext() != "#END_CONVENTIONAL_RULE")
        mInvalid(invalid);
    // A slot is tested for the side the rule names, on the profiles as mAdjustProfiles left them.
    const bool isValue = m_profiles[side].m_conventions.mGetSlot(slot) == value;
    const TConventionalRule rule{side, slot, test == "SLOT_IS", value};
    std::vector<TConventionalRule>& rules = pending.m_spec.m_conventionalRules;
    // Inserting at the upper bound keeps the rules sorted whatever their order in the text, with
    // equal rules side by side.
    rules.insert(std::upper_bound(rules.begin(), rules.end(), rule), rule);
    // SLOT_IS passes when the slot has the value and SLOT_NOT when it has not. With value 2 and a
    // slot at 1, isValue is false, so SLOT_IS fails and SLOT_NOT passes.
    return rule.m_holds == isValue;
}

// Reads the feedback rules for one call number. It depends on the key call number and the deal
// kind, both of which the header has supplied by then.
void CPracticeDatabase::CParser::mReadBiddingSituation(TPending& pending)
{
    CDealSpec& spec = pending.m_spec;
    const auto key = static_cast<std::size_t>(spec.m_keyCallNumber);
    // Both lists get one place for each call up to the key call. A number without a situation
    // keeps a null list and PASS as its expected call.
    spec.m_situations.resize(key, nullptr);
    spec.m_expectedCalls.resize(key, PASS);

    const int callNumber = m_words.mNextNumber();
    if (callNumber < 1 || callNumber > spec.m_keyCallNumber)
        mInvalid();
    const auto index = static_cast<std::size_t>(callNumber - 1);
    // The text carries an expected call only for the key call of a near miss or hard deal. Reading
    // a number in other cases would swallow the first word of the rules.
    const bool readsExpectedCall =
        (spec.m_isNearMiss || spec.m_isHardDeal) && callNumber == spec.m_keyCallNumber;
    spec.m_expectedCalls[index] = readsExpectedCall ? m_words.mNextNumber() : NO_CALL;

    auto rules = std::make_unique<TFeedbackRuleList>();
    for (;;) {
        const std::string_view word = m_words.mNext();
        // Here the end of the text is an error, since without this test the empty word would go on
        // to be read as an operation.
        if (m_words.mAtEnd())
            mInvalid("Invalid Bidding Situation");
        if (word == "#END_BIDDING_SITUATION")
            break;
        TFeedbackRule rule;
        rule.m_operation = mReadOperation(word);
        // The comparison relies on the order of the operations: the first three are followed by a
        // bid and then a message number, the two defaults by a message number alone.
        if (rule.m_operation <= FEEDBACK_BID_IS_AND_TOLVANE_BID_NOT)
            rule.m_bid = m_words.mNextNumber();
        rule.m_message = m_words.mNextNumber();
        rules->push_back(rule);
    }
    // The list lives on the heap, so this pointer survives the move of its owner on the next line.
    spec.m_situations[index] = rules.get();
    pending.m_situations.push_back(std::move(rules));
}

// Changes only the East-West conventions, and only where the present setting does not already give
// the opponents the methods that a chosen type needs.
void CPracticeDatabase::mAdjustProfiles(const std::vector<int>& chosenDealTypes,
                                        TPairProfiles& profiles)
{
    CConventionSettings& eastWest = profiles[EAST_WEST].m_conventions;
    for (const int type : chosenDealTypes) {
        switch (type) {
        case 42: // Lebensohl after a double of a weak two: the opponents open weak twos.
            // Either opening style will do, so a pair that already plays one keeps it; otherwise
            // weak twos are preferred when they can be selected.
            if (eastWest.mGetSlot(TWO_LEVEL_OPENINGS) != WEAK_TWOS &&
                eastWest.mGetSlot(TWO_LEVEL_OPENINGS) != BENJAMIN)
                eastWest.mSetSlot(TWO_LEVEL_OPENINGS,
                                  eastWest.mIsSelectable(TWO_LEVEL_OPENINGS, WEAK_TWOS) ? WEAK_TWOS
                                                                                        : BENJAMIN,
                                  false);
            break;
        case 57: // Unusual over Unusual and Invisible Cue-Bids: the opponents
        case 58: // show two-suiters.
            // Any one of these four settings is enough, and both conventions are switched on only
            // when none is in force.
            if (eastWest.mGetSlot(MICHAELS_CONVENTION) != IS_ON &&
                eastWest.mGetSlot(UNUSUAL_NT_CONVENTION) != IS_ON &&
                eastWest.mGetSlot(COMPREHENSIVE_TWO_SUITER_CONVENTION) != GHESTEM_TWO_SUITERS &&
                eastWest.mGetSlot(COMPREHENSIVE_TWO_SUITER_CONVENTION) != LA_MAJEURE_TWO_SUITERS) {
                eastWest.mSetSlot(MICHAELS_CONVENTION, IS_ON, false);
                eastWest.mSetSlot(UNUSUAL_NT_CONVENTION, IS_ON, false);
            }
            break;
        case 82: // The 1NT runouts: the opponents double 1NT for penalties.
        case 83:
        case 86:
        case 87:
            // Only these three defences are replaced, so a pair with another setting keeps it.
            if (eastWest.mGetSlot(DEFENSE_TO_1NT) == ROBINSON ||
                eastWest.mGetSlot(DEFENSE_TO_1NT) == DONT ||
                eastWest.mGetSlot(DEFENSE_TO_1NT) == BROZEL)
                eastWest.mSetSlot(DEFENSE_TO_1NT, NATURAL_MEANING, false);
            break;
        default:
            break;
        }
    }
}

void CPracticeDatabase::mLoad(std::string_view text, const std::vector<int>& chosenDealTypes,
                              bool wantNearMisses, bool wantTrapDeals, TPairProfiles& profiles)
{
    // Adjusted and tested on copies, handed back only when all is read.
    TPairProfiles adjusted = profiles;
    // If the parser throws, the last assignment is not reached and the caller's profiles remain as
    // they were.
    mAdjustProfiles(chosenDealTypes, adjusted);
    CParser(*this, text, chosenDealTypes, wantNearMisses, wantTrapDeals, adjusted).mRun();
    profiles = adjusted;
}

CPracticeDatabase::CPracticeDatabase(const std::string& path, const std::vector<int>& chosenDealTypes,
                                     bool wantNearMisses, bool wantTrapDeals,
                                     TPairProfiles& profiles)
{
    constexpr std::string_view kWhatFile = "practice database";
    const std::string text = CDataFileError::mDecodeWhole(kWhatFile, path, &CHuffPuff::mDecodeFile);
    // Decoding stays outside the try block, so only errors from the patterns are wrapped here,
    // with the original text kept in the new message.
    try {
        mLoad(text, chosenDealTypes, wantNearMisses, wantTrapDeals, profiles);
    } catch (const CDataFileError& entry) {
        throw CDataFileError::mDamaged(kWhatFile, path,
                                       std::string("a deal pattern cannot be read (") + entry.what() + ")");
    }
}

CPracticeDatabase CPracticeDatabase::mFromText(std::string_view text,
                                               const std::vector<int>& chosenDealTypes,
                                               bool wantNearMisses, bool wantTrapDeals,
                                               TPairProfiles& profiles)
{
    CPracticeDatabase database;
    // Parse errors leave here as they were thrown, since there is no file path to add.
    database.mLoad(text, chosenDealTypes, wantNearMisses, wantTrapDeals, profiles);
    return database;
}

// Only the two exact upper-case words are accepted.
bool CPracticeDatabase::mReadBool(std::string_view word)
{
    if (word == "TRUE")
        return true;
    if (word != "FALSE")
        mInvalid("Inavlid Boolean");
    return false;
}

namespace {

// The index of the word in the list, or the list's size.
template <std::size_t N>
int mIndexOf(std::string_view word, const std::string_view (&words)[N])
{
    // A word that is not found gives N, one past the last valid index, and the readers below
    // depend on that value.
    return static_cast<int>(std::find(words, words + N, word) - words);
}

} // namespace

TSuit CPracticeDatabase::mReadSuit(std::string_view word)
{
    static const std::string_view suits[] = {"CLUBS", "DIAMONDS", "HEARTS", "SPADES", "NOTRUMPS"};
    // An unknown word comes back as 5 without an error, so a caller that needs a real suit has to
    // test for it.
    return mIndexOf(word, suits);
}

TPlayer CPracticeDatabase::mReadPlayer(std::string_view word)
{
    static const std::string_view seats[] = {"NORTH", "EAST", "SOUTH", "WEST"};
    // An unknown word gives 4, and the callers compare the result with NOBODY, so the seat
    // constants must follow this order with NOBODY next after WEST.
    return mIndexOf(word, seats);
}

int CPracticeDatabase::mReadStopper(std::string_view word)
{
    static const std::string_view grades[] = {"NO_STOPPER", "HALF_STOPPER", "FULL_STOPPER",
                                              "DOUBLE_STOPPER"};
    const int grade = mIndexOf(word, grades);
    // The number is the size of the list above and has to grow with it.
    if (grade == 4)
        mInvalid("Invalid Stopper");
    return grade;
}

int CPracticeDatabase::mReadOperation(std::string_view word)
{
    // The index is stored directly as the rule's operation, so this order must match the FEEDBACK
    // constants; the size 5 below marks an unknown word.
    static const std::string_view operations[] = {
        "BID_IS", "BID_IS_AND_TOLVANE_BID_IS", "BID_IS_AND_TOLVANE_BID_NOT", "DEFAULT",
        "DEFAULT_AND_TOLVANE_BID_IS"};
    const int operation = mIndexOf(word, operations);
    if (operation == 5)
        mInvalid("Invalid Operation");
    return operation;
}
