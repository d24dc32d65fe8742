#pragma once

// What the chart's interpretation files share.

#include "flowcharts/Leben/Leben.h"
#include "flowcharts/RespNT/RespNT.h"

namespace respnt {

// The record's codes and flags.
void SetRecord(CEngineCallInfo& result, int code, int second, bool forcing = false, bool gameForcing = false);

// A Jacoby transfer (2D or 2H, 3D or 3H over 2NT): the next suit five long.
void SetJacobyTransfer(CEngineCallInfo& result, const TCall& call);

// The notrump raises past game, by the HCP the responder holds from `base`
// up (the least for 4NT): 4NT base to base + 1, 6NT two above, 5NT (which
// invites 7NT) four above, 7NT six above or more, after partner's 3NT as
// after any other notrump. False for any other call.
bool SetSlamRaise(CMeaningBuilder& meaning, const TCall& call, int base);

} // namespace respnt
