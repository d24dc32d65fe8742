#pragma once

// The utilities the table, the windows and the commands of DRAV share:
// texts of numbers, calls, contracts and holdings as the user sees them
// (from the string table), and integers kept in the settings' scratch
// section "TolvaneTempStored".

#include "model/Deal.h"
#include "model/Types.h"
#include "platform/SettingsStore.h"

#include <string>
#include <string_view>

namespace CUt {

// What mReadTempInt gives for a name never written.
inline constexpr int kNoTempInt = -3132;

std::string mIntText(int value);
// 0 neither side vulnerable, 1 East-West only, 2 North-South only, 3 both;
// string 8041 plus the index is its text.
int mVulnerabilityIndex(bool northSouthVulnerable, bool eastWestVulnerable);
// "2H", "Pass", "Dbl", "Rdbl"; the codes 3 to 15 (and negative ones) give an
// empty text; a code of 133 or more, or a bid's strain above notrump, throws
// std::out_of_range "BID_LEVEL".
std::string mCallText(TCall call);
// "  4S* by South"; "Passed Out" for a contract below one club. Throws
// std::out_of_range "BID_LEVEL" for a code below 0, from 133, or with a
// strain above notrump.
std::string mContractText(TCall call, TPlayer declarer, int doubling);
// "  4H* by East/West": a contract as the side that played it (0
// North-South, 1 East-West); "Passed Out" below one club. Throws as
// mContractText.
std::string mContractTextByPair(TCall call, int partnership, int doubling);
// The result of a contract with the tricks its side took: "  +1", "   =",
// "  -2"; "   =" for a deal passed out and " " for 133 (no contract known).
// Throws std::out_of_range "BID_LEVEL" for a code below 0, above 133, or
// with a strain above notrump.
std::string mResultText(TCall call, int tricks);
// The contract as a panel shows it: "4S* by South", "Passed Out"; empty for
// a code that is no contract.
std::string mContractShown(TCall call, TPlayer declarer, int doubling);
// "North" .. "West" (strings 8037 to 8040); empty for nobody.
std::string mSeatName(TPlayer seat);
// The rank of a card as the record windows and the hands show it: "2" to
// "9", "10", "J", "Q", "K", "A" (strings 8155 to 8152); empty for a bit that
// is no rank.
std::string mRankShown(int rankBit);
// The call an auction grid of the given rows, whose rows begin with West,
// paints first: the first call while the auction fits, else West's call of
// the row that leaves the last rows in view.
int mFirstCallShown(int callCount, TPlayer dealer, int rows);
// What a suit the hand lacks shows instead of its cards.
inline constexpr const char* kVoidShown = "\u2014";
// "S: A K 10 3 ": the suit's letter, ": ", then each card of the seat's hand
// as dealt from the ace down, each followed by a blank; "C: \u2014" for a
// void.
void mHoldingText(const CDeal& dealt, TPlayer seat, int suit, std::string& out);

void mWriteTempInt(CSettingsStore& store, std::string_view name, int value);
int mReadTempInt(const CSettingsStore& store, std::string_view name);

} // namespace CUt
