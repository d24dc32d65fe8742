#pragma once

// STAND-IN for the sound player (CSounds) until the sounds of calls, cards,
// hints and greetings are built: every sound is silence. The document owns
// one as m_sounds; the real sound player replaces this file.

#include "model/Card.h"
#include "model/Types.h"

class CSoundsStandIn {
public:
    static void mPlayCallSound(TCall) {}
    static void mPlayHintSound() {}
    void mPlayCardSound(int /*suit*/, int /*rankBit*/) {}
    void mPlayApprovalSound() {}
};
