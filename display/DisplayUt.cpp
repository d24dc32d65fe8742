/*
 * Turns call codes, contracts, results, ranks and holdings into display text, picking most wording
 * from the string table by adding a small code to a base id. A bid is coded as 16 times its level
 * plus its strain, so division and remainder by 16 take it apart. Both contract texts share one
 * helper for their opening, and the panel version tests its arguments before it calls the full
 * one. No state is kept here; the scratch integers go straight to the store passed in.
 */
#include "display/DisplayUt.h"

#include "model/Call.h"
#include "model/FixedLenVec.h"
#include "platform/StringTable.h"

#include <stdexcept>

namespace {

constexpr const char* kTempSection = "TolvaneTempStored";
constexpr int kPassId = 8045;       // "Pass", then "Dbl", "Rdbl"
constexpr int kSeatNameId = 8037;   // "North" .. "West"
constexpr int kStrainLetterId = 8058; // "C", "D", "H", "S", "NT"
constexpr int kPassedOutId = 7245;  // "Passed Out"
constexpr int kById = 7231;         // " by "
constexpr int kHonourId = 8152;     // "A", "K", "Q", "J"
constexpr int kPairNameId = 8043;   // "North/South", then 8042 "East/West"

constexpr TCall kNoCall = 133;

// Codes 0 to 4 pass too, so callers must still tell them from bids; 5 to 15 fail on the remainder,
// as 21 (16 + 5) does.
void CheckBid(TCall call)
{
    if (call < 0 || call >= kNoCall || call % 16 > 4)
        throw std::out_of_range("BID_LEVEL");
}

// The start of a contract's text, "  4S*", or the whole text "Passed Out"
// (true) for a contract below one club.
bool mContractHead(TCall call, int doubling, std::string& text)
{
    CheckBid(call);
    if (call < 16) {
        text = CUt::mLoadString(kPassedOutId);
        return true;
    }
    // 67 is 4 * 16 + 3, so with doubling 1 the text becomes "  4S*".
    text = "  " + std::to_string(call / 16) + CUt::mLoadString(kStrainLetterId + call % 16);
    text += doubling == 1 ? "*" : doubling == 2 ? "**" : "";
    return false;
}

} // namespace

std::string CUt::mIntText(int value)
{
    return std::to_string(value);
}

int CUt::mVulnerabilityIndex(bool northSouthVulnerable, bool eastWestVulnerable)
{
    return (northSouthVulnerable ? 2 : 0) + (eastWestVulnerable ? 1 : 0);
}

std::string CUt::mCallText(TCall call)
{
    if (call > 15) {
        CheckBid(call);
        return std::to_string(call / 16) + mLoadString(kStrainLetterId + call % 16);
    }
    if (call >= 0 && call <= 2)
        return mLoadString(kPassId + call);
    return {};
}

std::string CUt::mContractText(TCall call, TPlayer declarer, int doubling)
{
    std::string text;
    if (mContractHead(call, doubling, text))
        return text;
    CFixedLenVecPlayer4<std::string> seatNames;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        seatNames[seat] = mLoadString(kSeatNameId + seat);
    // The declarer is used as an index without a test here; a passed-out deal has returned before
    // it is read.
    return text + mLoadString(kById) + seatNames[declarer];
}

std::string CUt::mContractTextByPair(TCall call, int partnership, int doubling)
{
    std::string text;
    if (mContractHead(call, doubling, text))
        return text;
    // The pair names lie in falling order, so East-West is one id below North-South.
    return text + mLoadString(kById) + mLoadString(partnership == 0 ? kPairNameId : kPairNameId - 1);
}

std::string CUt::mResultText(TCall call, int tricks)
{
    // 133 leaves the remainder 5 and is no bid, so it is answered before its level is taken.
    if (call == kNoCall)
        return " ";
    const int level = BID_LEVEL(call);
    if (level == 0)
        return "   =";
    // Four spades with 9 tricks gives 9 - (4 + 6) = -1, shown as "  -1".
    const int over = tricks - (level + 6);
    if (over > 0)
        return "  +" + std::to_string(over);
    return over == 0 ? "   =" : "  -" + std::to_string(-over);
}

std::string CUt::mContractShown(TCall call, TPlayer declarer, int doubling)
{
    // Repeats the limits of CheckBid so that mContractText cannot throw for the code; the declarer
    // matters only for a real bid.
    if (call < 0 || call >= kNoCall || call % 16 > 4 || (call >= 16 && (declarer < NORTH || declarer > WEST)))
        return {};
    const std::string text = mContractText(call, declarer, doubling);
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string CUt::mSeatName(TPlayer seat)
{
    return seat >= NORTH && seat <= WEST ? mLoadString(kSeatNameId + seat) : std::string();
}

std::string CUt::mRankShown(int rankBit)
{
    static const char* const spotRanks[9] = {"2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (int index = 0; index < 13; ++index) {
        if (rankBit != 1 << index)
            continue;
        // The honour strings run down from the ace: the queen's bit index 10 gives 8152 + 2.
        return index < 9 ? std::string(spotRanks[index]) : mLoadString(kHonourId + 12 - index);
    }
    return {};
}

int CUt::mFirstCallShown(int callCount, TPlayer dealer, int rows)
{
    if (dealer + callCount < 4 * rows)
        return 0;
    // With North dealing, 4 rows and 20 calls this is 4 * (4 / 4) - 0 + 3 = 7, a call by West.
    return 4 * ((dealer + callCount - 4 * rows) / 4) - dealer + 3;
}

void CUt::mHoldingText(const CDeal& dealt, TPlayer seat, int suit, std::string& out)
{
    CFixedLenVecSuit4<std::string> letters;
    for (int s = 0; s < 4; ++s)
        letters[s] = mLoadString(kStrainLetterId + s);

    // Replaces whatever the caller's string held.
    out = letters[suit] + ": ";
    const int holding = dealt.mHand(seat).m_holdings[suit];
    // A void is printed as a dash, as bridge columns print it, not as a
    // bare letter that reads like a line cut off.
    if ((holding & 0x1FFF) == 0) {
        out += kVoidShown;
        return;
    }
    for (int index = 12; index >= 0; --index)
        if ((holding & (1 << index)) != 0)
            out += mRankShown(1 << index) + " ";
}

void CUt::mWriteTempInt(CSettingsStore& store, std::string_view name, int value)
{
    store.mWriteInt(kTempSection, name, value);
}

int CUt::mReadTempInt(const CSettingsStore& store, std::string_view name)
{
    return store.mGetInt(kTempSection, name, kNoTempInt);
}
