#include "play/ComputerPlayer.h"

#include "bidding/BiddingSituation.h"

TCall CComputerPlayer::mChooseCall(CBiddingSituation& situation, const CChartContext& context, bool& recordPath,
                                   std::string& shortName, std::string& path)
{
    return situation.mChooseCall(context, recordPath, shortName, path);
}
