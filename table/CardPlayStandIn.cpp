// StandIn for the card play, claims and the scoring of a deal, which this
// table does not carry out yet: every command entry that needs them (playing
// or computing a card, taking a card back, a claim, scoring the finished
// deal) ends here. It changes nothing and answers
// INTERNAL_ERROR_INTERNAL_STATE_ERROR, so a caller sees the command refused
// and the table stays where it was.

#include "table/TableSupervisor.h"

int CTableSupervisor::mCardPlayStandIn() const
{
    return INTERNAL_ERROR_INTERNAL_STATE_ERROR;
}
