#pragma once

// What the two readers of the deal record share: the play rebuilt card by
// card on a working copy of the hands, with the rules checked, and the
// texts of the files turned into UTF-8. Not for use outside deals/.

#include "deals/PPLDeal.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace NPPLDeal {

// Starts the play of the record's contract: declarer's left-hand opponent
// leads trick 0, is the seat to act and wins the empty trick.
void mStartPlay(CPPLDeal& deal);

// Plays the card for the record's seat to act, taking it out of the working
// hands: the trick's winner, the next seat, the leaders and the tricks won
// follow. False, and no change, when the seat does not hold the card, fails
// to follow the suit led while it holds it, or the 13 tricks are over.
bool mPlayCard(CPPLDeal& deal, CDeal& hands, const TCard& card);

// A valid card: a suit 0..3 and one rank bit.
bool mIsCard(const TCard& card);

// A call: pass, double, redouble or a bid of level 1..7 in a strain 0..4.
bool mIsCall(int call);
// A bid of level 1..7 in a strain 0..4.
bool mIsBid(int call);

// The whole file, in one read; false when it cannot be opened or read, is
// no regular file (a folder, a named pipe, a device) or holds more than
// CPPLDeal::kMaxFileBytes.
bool mReadFile(const std::filesystem::path& path, std::string& bytes);

// The names and descriptions that `listIn` finds in the file's bytes; 1,
// both lists empty, when the file cannot be read.
using TListIn = int (*)(std::string_view, std::vector<std::string>&, std::vector<std::string>&);
int mListFile(const std::filesystem::path& path, std::vector<std::string>& names,
              std::vector<std::string>& descriptions, TListIn listIn);

} // namespace NPPLDeal
