#pragma once

// The computer player of one seat: the table asks it for the seat's calls,
// leads and cards. For calls it hands the request on, unchanged, to the
// bidding engine; the card play comes with the card play engine.
class CComputerPlayer {
public:
};
