#pragma once

// The notations every test writes its hands, deals and auctions in.
//
//   hand     "AK732.KQ4.T9.J2"   spades first, T for the ten, "-" or nothing
//                                for a void
//   deal     "N:<h> <h> <h> <h>" PBN: the first hand is the named seat's and
//                                the others follow clockwise; a lone "-"
//                                stands for an empty (unknown) hand
//   auction  "1NT P 2C P X XX"   P pass, X double, XX redouble; a bid is its
//                                level and C, D, H, S or NT (N also reads)
//   card     "AS", "TH", "2C"
//
// A malformed text throws std::invalid_argument naming what was wrong.

#include "model/Card.h"
#include "model/Deal.h"
#include "model/Hand.h"
#include "model/Types.h"

#include <string_view>
#include <vector>

namespace test {

CHand HandFromText(std::string_view text);
CDeal DealFromPbn(std::string_view text);
std::vector<TCall> AuctionFromText(std::string_view text);
TCall CallFromText(std::string_view text);
TCard CardFromText(std::string_view text);

} // namespace test
