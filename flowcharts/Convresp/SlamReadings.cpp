#include "flowcharts/Convresp/Convresp.h"

#include "bidding/ExplanationCodes.h"
#include "bidding/MeaningCodes.h"
#include "flowcharts/Convresp/Readings.h"
#include "model/Call.h"

// What the answers to the slam conventions show: Blackwood and keycard
// Blackwood in both orders with DOPI over interference, the king asks,
// Gerber, the grand slam force, control showing, the control ask, the
// Mathe and Bergen shortness asks, the keycard queen ask and the specific
// king follow-ups. O is the low end of the seat's own shown points: where a
// keycard answer stands for one of two counts, the seat's strength picks the
// count. The first step of a plain count shows none or all four, read both
// ways: the asker tells them apart by its own aces or kings.

using namespace convresp;

namespace {

void KeyCards(CMeaning& w, int count)
{
    w.m_keycardCount = TRange(count, count);
}

void Aces(CMeaning& w, int count)
{
    w.m_aceCount = TRange(count, count);
}

void Kings(CMeaning& w, int count)
{
    w.m_kingCount = TRange(count, count);
}

// None or all four aces (kings): two alternatives.
void NoneOrAll(CEngineCallInfo& result, CMeaning& w, TRange CMeaning::*count)
{
    CMeaning all = w;
    w.*count = TRange(0, 0);
    all.*count = TRange(4, 4);
    result.mSetMeaning(w);
    result.mAddMeaning(all);
}

// Neither the first- nor the second-round control of the suit.
void NoControl(CMeaning& w, int suit)
{
    w.m_firstRoundControl[suit] = CMeaning::DENIED;
    w.m_secondRoundControl[suit] = CMeaning::DENIED;
}

} // namespace

// The answer to partner's ace, keycard or king ask: DOPI over an
// intervening bid below 5NT, else the answer by the ask and our settings.
// A double of an intervening bid is read as the bid it doubles.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadAskAnswer(CEngineCallInfo& result, const TCall& call,
                                                              CMeaning& w)
{
    if (m_callBack1 > DOUBLE && m_callBack1 < FixedCall("5NT") && mSystem().mIsDopiOn()) {
        mReadDopiAnswer(result, call, w);
        return EReading::kWorkingMeaning;
    }
    result.m_meaningCode = MC_ACE_ASK_ANSWER;
    const TCall v = call == DOUBLE ? m_callBack1 : call;
    if (mIsKeycardBlackwood() && m_callBack2 == FixedCall("4NT")) {
        mReadKeycardAnswer(result, v, w);
        return EReading::kWorkingMeaning;
    }
    EReading reading = EReading::kWorkingMeaning;
    if (m_callBack2 == FixedCall("5NT") && mReadKingAnswer(result, v, w, reading))
        return reading;
    // Plain Blackwood: 5C shows none or all four.
    if (v >= FixedCall("5C") && v <= FixedCall("5S")) {
        result.m_secondCode = EXPLAIN_BLACKWOOD_ACE_SHOWING_RESPONSE;
        const int steps = v - FixedCall("5C");
        if (steps == 0) {
            NoneOrAll(result, w, &CMeaning::m_aceCount);
            return EReading::kFinished;
        }
        Aces(w, steps);
    }
    return EReading::kWorkingMeaning;
}

// DOPI: double 0, pass 1, then the steps; under keycard Blackwood double
// 0 or 3 key cards, pass 1 or 4, the cheapest bid 2 or 5. The meaning code
// stays 0. Over a redouble a bid beyond the steps shows nothing more.
void CConvrespSnapshot::mReadDopiAnswer(CEngineCallInfo& result, const TCall& call, CMeaning& w)
{
    result.m_secondCode = EXPLAIN_DOPI_REPONSE;
    const int o = m_ownShownPoints.m_min;
    if (mIsKeycardBlackwood() && m_callBack2 == FixedCall("4NT")) {
        if (call == DOUBLE)
            KeyCards(w, o < 11 ? 0 : 3);
        else if (call == PASS)
            KeyCards(w, o < 15 ? 1 : 4);
        else if (call == m_lowestLegalBid)
            KeyCards(w, o < 19 ? 2 : 5);
        return;
    }
    if (call == DOUBLE) {
        Aces(w, 0);
    } else if (call == PASS) {
        Aces(w, 1);
    } else if (call == m_lowestLegalBid) {
        Aces(w, 2);
    } else if (call == m_lowestLegalBid + 1) {
        Aces(w, 3);
    } else if (call == m_lowestLegalBid + 2) {
        Aces(w, 4);
    } else if (IsBid(call)) {
        // Over 5H and 5S the steps pass notrump: the club bid after it.
        const TStrain over = mStrainOf(m_callBack1);
        if (over == SPADES)
            Aces(w, mStrainOf(call) == CLUBS ? 3 : 4);
        else if (over == HEARTS && mStrainOf(call) == CLUBS)
            Aces(w, 4);
    }
}

// The keycard answers to 4NT: 5C 0 or 3 and 5D 1 or 4 (swapped in 1430),
// 5H and 5S 2 or 5 without and with the trump queen; a pass over an
// intervening bid counts by the bid and the seat's strength.
void CConvrespSnapshot::mReadKeycardAnswer(CEngineCallInfo& result, const TCall& v, CMeaning& w)
{
    const bool order1430 = mSystem().mIsRkc1430Blackwood();
    result.m_secondCode = order1430 ? EXPLAIN_N1430_RKCB_RESPONSE : EXPLAIN_RKCB_KEYCARD_SHOWING_RESPONSE;
    const int o = m_ownShownPoints.m_min;
    const int zeroOrThree = o < 11 ? 0 : 3;
    const int oneOrFour = o < 15 ? 1 : 4;
    const int twoOrFive = mAgreedSuit() == NO_SUIT || o < 19 ? 2 : 5;
    switch (v) {
    case PASS:
        if (m_callBack1 < FixedCall("5S")) {
            if (m_callBack1 == FixedCall("5D"))
                KeyCards(w, order1430 ? oneOrFour : zeroOrThree);
            else if (m_callBack1 == FixedCall("5H"))
                KeyCards(w, o < 3 ? 0 : o < 11 ? 1 : o < 15 ? 3 : 4);
        } else if (o >= 19 && mAgreedSuit() != NO_SUIT) {
            KeyCards(w, 5);
        } else {
            KeyCards(w, o < 3 ? 0 : o < 7 ? 1 : o < 11 ? 2 : o < 15 ? 3 : 4);
        }
        break;
    case FixedCall("5C"):
        KeyCards(w, order1430 ? oneOrFour : zeroOrThree);
        break;
    case FixedCall("5D"):
        KeyCards(w, order1430 ? zeroOrThree : oneOrFour);
        break;
    case FixedCall("5H"):
    case FixedCall("5S"):
        w.m_trumpQueen = v == FixedCall("5S") ? CMeaning::SHOWN : CMeaning::DENIED;
        KeyCards(w, twoOrFive);
        break;
    default:
        break;
    }
}

// The answers to 5NT: the specific king ask names the lowest king (six of
// the agreed suit denies every king below it, 6NT shows three); after
// keycards the count leaves the agreed king out, so a step has two
// readings while a suit is agreed; else 6C to 6S count the kings. False
// when the answer is none of these and the plain Blackwood rules read it.
bool CConvrespSnapshot::mReadKingAnswer(CEngineCallInfo& result, const TCall& v, CMeaning& w, EReading& reading)
{
    const int agreed = mAgreedSuit();
    if (mSystem().mIsSpecificKingAsk()) {
        if (!IsBid(v))
            return true;
        const TStrain strain = mStrainOf(v);
        if (v == FixedCall("6NT")) {
            Codes(result, MC_SPECIFIC_KING_ANSWER, EXPLAIN_KING_SHOWING);
            Kings(w, 3);
        } else if (strain == NOTRUMP) {
            // No king of notrump to show: the answer's codes only.
            Codes(result, MC_SPECIFIC_KING_ANSWER, EXPLAIN_KING_SHOWING);
        } else {
            Codes(result, strain == agreed ? MC_OWN_SUIT_REBID : MC_SPECIFIC_KING_ANSWER, EXPLAIN_KING_SHOWING);
            if (strain == agreed)
                w.m_shownStrains[strain] = true;
            else
                w.m_kingMark[strain] = CMeaning::SHOWN;
            for (TSuit s = CLUBS; s < strain; ++s)
                w.m_kingMark[s] = CMeaning::DENIED;
        }
        return true;
    }
    if (v < FixedCall("6C") || v > FixedCall("6S"))
        return false;
    result.m_secondCode = EXPLAIN_BLACKWOOD_KING_SHOWING_RESPONSE;
    const int steps = v - FixedCall("6C");
    if (mIsKeycardBlackwood()) {
        Kings(w, steps);
        if (agreed == NO_SUIT)
            return true;
        if (steps > 0)
            w.m_kingMark[agreed] = CMeaning::DENIED;
        CMeaning withTheAgreedKing;
        Kings(withTheAgreedKing, steps + 1);
        if (steps < 3)
            withTheAgreedKing.m_kingMark[agreed] = CMeaning::SHOWN;
        result.mSetMeaning(w);
        result.mAddMeaning(withTheAgreedKing);
        reading = EReading::kFinished;
        return true;
    }
    if (steps == 0) {
        NoneOrAll(result, w, &CMeaning::m_kingCount);
        reading = EReading::kFinished;
        return true;
    }
    Kings(w, steps);
    return true;
}

// Gerber: 4D to 4NT count the aces, 5D to 5NT the kings; the first step
// shows none or all four.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadGerberAnswer(CEngineCallInfo& result, const TCall& call,
                                                                 CMeaning& w)
{
    result.m_meaningCode = MC_GERBER_ANSWER;
    const TCall v = call == DOUBLE ? m_callBack1 : call;
    const bool aces = v >= FixedCall("4D") && v <= FixedCall("4NT");
    const bool kings = v >= FixedCall("5D") && v <= FixedCall("5NT");
    if (!aces && !kings)
        return EReading::kWorkingMeaning;
    result.m_secondCode = aces ? EXPLAIN_GERBER_ACE_SHOWING_RESPONSE : EXPLAIN_GERBER_KING_SHOWING_RESPONSE;
    TRange CMeaning::*count = aces ? &CMeaning::m_aceCount : &CMeaning::m_kingCount;
    const int steps = v - (aces ? FixedCall("4D") : FixedCall("5D"));
    if (steps == 0) {
        NoneOrAll(result, w, count);
        return EReading::kFinished;
    }
    w.*count = TRange(steps, steps);
    return EReading::kWorkingMeaning;
}

// The grand slam force: seven of the agreed suit shows two of the top three
// honours, the first step one of the top two, the second the queen, and six
// of the suit denies what the steps below it would have shown. With no
// agreed suit the calls carry the answer's code only.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadGrandSlamForceAnswer(CEngineCallInfo& result, const TCall& call,
                                                                         CMeaning& w)
{
    result.m_meaningCode = MC_GRAND_SLAM_FORCE_ANSWER;
    const int agreed = mAgreedSuit();
    if (agreed == NO_SUIT)
        return EReading::kWorkingMeaning;
    const TCall six = BID(6, agreed);
    const TCall firstStep = m_callBack2 == FixedCall("5NT") ? FixedCall("6C") : m_callBack2 + 1;
    if (call == BID(7, agreed)) {
        result.m_secondCode = EXPLAIN_TRUMP_CONTROL_SHOWING;
        w.m_trump23 = CMeaning::SHOWN;
    } else if (call == firstStep && firstStep < six) {
        result.m_secondCode = EXPLAIN_TRUMP_CONTROL_SHOWING;
        w.m_trump23 = CMeaning::DENIED;
        w.m_trump12 = CMeaning::SHOWN;
    } else if (call == firstStep + 1 && firstStep + 1 < six) {
        result.m_secondCode = EXPLAIN_TRUMP_QUEEN_SHOWING;
        w.m_trump23 = CMeaning::DENIED;
        w.m_trump12 = CMeaning::DENIED;
        w.m_trumpQueen = CMeaning::SHOWN;
    } else if (call == six) {
        result.m_secondCode = EXPLAIN_TRUMP_HONOR_DENYING;
        w.m_trump23 = CMeaning::DENIED;
        if (firstStep < call)
            w.m_trump12 = CMeaning::DENIED;
        if (firstStep + 1 < call)
            w.m_trumpQueen = CMeaning::DENIED;
    }
    return EReading::kWorkingMeaning;
}

// The answer to partner's voluntary five of the agreed suit, which asks
// about the suit u whose control is open: a cue bid below six of the suit
// shows the first-round control of its suit and of u and denies it in the
// suits skipped on the way from the cheapest strain; 5NT second-round
// control; six of the suit second-round control without the first.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadControlShowing(CEngineCallInfo& result, const TCall& call,
                                                                   CMeaning& w)
{
    const int agreed = mAgreedSuit();
    const int u = m_uncontrolledSuit;
    if (u == NO_SUIT || agreed == NO_SUIT)
        return EReading::kWorkingMeaning;
    const TStrain lowest = mStrainOf(m_lowestLegalBid);
    const TSuit start = lowest <= SPADES ? lowest : CLUBS;
    const TCall six = BID(6, agreed);
    const CMeaning& own = m_shownMeanings[m_seat];
    const bool passOrDouble = call == PASS || call == DOUBLE;
    if (u == agreed) {
        if (passOrDouble) {
            if (six >= m_lowestLegalBid)
                NoControl(w, agreed);
        } else if (call == FixedCall("5NT")) {
            Codes(result, MC_CONTROL_CUEBID, EXPLAIN_CONTROL_SHOWING_CUEBID);
            w.m_firstRoundControl[agreed] = CMeaning::SHOWN;
            w.m_secondRoundControl[agreed] = CMeaning::SHOWN;
        } else if (call == FixedCall("6H") || call == FixedCall("6S")) {
            w.m_secondRoundControl[agreed] = CMeaning::SHOWN;
            if (m_lowestLegalBid <= FixedCall("5NT"))
                w.m_firstRoundControl[agreed] = CMeaning::DENIED;
        }
        return EReading::kWorkingMeaning;
    }
    // A suit whose control the seat has not spoken of and whose cue bid
    // would have been cheaper than six of the agreed suit.
    auto deniable = [&](const TSuit& s) {
        return s != u && own.m_firstRoundControl[s] == CMeaning::NOT_STATED && m_lowestLegalBids[s] != 0 &&
               m_lowestLegalBids[s] < six;
    };
    const TStrain strain = mStrainOf(call);
    if (passOrDouble) {
        if (six >= m_lowestLegalBid)
            NoControl(w, u);
    } else if (call == FixedCall("5NT")) {
        Codes(result, MC_VOLUNTARY_ANSWER, EXPLAIN_CONTROL_SHOWING_CUEBID);
        w.m_firstRoundControl[u] = CMeaning::DENIED;
        w.m_secondRoundControl[u] = CMeaning::SHOWN;
        for (TSuit s = CLUBS; s <= SPADES; ++s)
            w.m_lengthRanges[s].m_min = 2;
    } else if (call == six) {
        w.m_firstRoundControl[u] = CMeaning::DENIED;
        w.m_secondRoundControl[u] = CMeaning::SHOWN;
    } else if (call == m_lowestLegalBids[u]) {
        Codes(result, MC_CONTROL_CUEBID, EXPLAIN_CONTROL_SHOWING_CUEBID);
        w.m_firstRoundControl[u] = CMeaning::SHOWN;
        for (int k = 0; k < 4; ++k) {
            const TSuit s = (start + k) % 4;
            if (deniable(s))
                w.m_firstRoundControl[s] = CMeaning::DENIED;
        }
    } else if (IsBid(call) && call < six && strain <= SPADES) {
        Codes(result, MC_CONTROL_CUEBID, EXPLAIN_CONTROL_SHOWING_CUEBID);
        if (own.m_firstRoundControl[strain] != CMeaning::NOT_STATED) {
            for (TSuit s = CLUBS; s <= SPADES; ++s)
                if (s != strain && deniable(s))
                    w.m_firstRoundControl[s] = CMeaning::DENIED;
        } else {
            for (TSuit s = start; s != strain; s = (s + 1) % 4)
                if (deniable(s))
                    w.m_firstRoundControl[s] = CMeaning::DENIED;
        }
        w.m_firstRoundControl[strain] = CMeaning::SHOWN;
        w.m_firstRoundControl[u] = CMeaning::SHOWN;
    }
    // A redouble, a notrump bid other than 5NT and a bid above six of the
    // agreed suit show nothing in particular.
    return EReading::kWorkingMeaning;
}

// The Mathe ask: 3NT shows a short spade, then four of a suit shortness in
// clubs, diamonds or hearts (each denying the shortness before it); four of
// partner's opened minor or of the seat's hearts is natural instead.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadMatheAnswer(CEngineCallInfo& result, const TCall& call,
                                                                CMeaning& w)
{
    auto shortness = [&](const TSuit& suit) {
        Codes(result, MC_SPLINTER, EXPLAIN_SPLINTER_BID);
        w.m_lengthRanges[suit].m_max = 1;
    };
    if (call == FixedCall("3NT")) {
        shortness(SPADES);
        return EReading::kWorkingMeaning;
    }
    w.m_lengthRanges[SPADES].m_min = 2;
    const bool partnerOpened = m_numberOfCalls > 5 && m_callCodeBack6 == MC_OPENING_BID;
    if (call == FixedCall("4C")) {
        if (partnerOpened && m_callBack6 == FixedCall("1C")) {
            result.m_meaningCode = MC_OWN_SUIT_REBID;
            ShowsWith(w, CLUBS, 5);
            w.m_lengthRanges[DIAMONDS].m_min = 2;
            w.m_lengthRanges[HEARTS].m_min = 2;
        } else {
            shortness(CLUBS);
        }
        return EReading::kWorkingMeaning;
    }
    w.m_lengthRanges[CLUBS].m_min = 2;
    if (call == FixedCall("4D")) {
        if (partnerOpened && m_callBack6 == FixedCall("1D")) {
            result.m_meaningCode = MC_OWN_SUIT_REBID;
            ShowsWith(w, DIAMONDS, 5);
            w.m_lengthRanges[HEARTS].m_min = 2;
        } else {
            shortness(DIAMONDS);
        }
        return EReading::kWorkingMeaning;
    }
    w.m_lengthRanges[DIAMONDS].m_min = 2;
    if (call == FixedCall("4H")) {
        if (m_callBack4 == FixedCall("3H")) {
            result.m_meaningCode = MC_OWN_SUIT_REBID;
            w.m_shownStrains[HEARTS] = true;
        } else {
            shortness(HEARTS);
        }
        return EReading::kWorkingMeaning;
    }
    w.m_lengthRanges[HEARTS].m_min = 2;
    result.m_meaningCode = MC_OWN_SUIT_REBID;
    if (call == PASS)
        w.m_shownStrains[CLUBS] = true;
    else if (call == DOUBLE)
        w.m_shownStrains[DIAMONDS] = true;
    else if (call == REDOUBLE)
        w.m_shownStrains[HEARTS] = true;
    else
        Shows(w, mStrainOf(call));
    return EReading::kWorkingMeaning;
}

// The control ask in suit s: the first step denies any control, the second
// shows second-round control, the third first-round control. Over an
// intervening bid the steps count from that bid.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadControlAskAnswer(CEngineCallInfo& result, const TCall& call,
                                                                     CMeaning& w)
{
    Codes(result, MC_CONTROL_ASK_ANSWER, EXPLAIN_CONTROL_ASKING_RESPONSE);
    const TStrain s = mSuitOf(m_callBack2);
    if (s == CMeaning::NO_STRAIN)
        return EReading::kWorkingMeaning;
    const int d = call - m_callBack2;
    if (d == 1 || d == 12) {
        NoControl(w, s);
    } else if (d == 2 || d == 13) {
        w.m_firstRoundControl[s] = CMeaning::DENIED;
        w.m_secondRoundControl[s] = CMeaning::SHOWN;
    } else if (d == 3 || d == 14) {
        w.m_firstRoundControl[s] = CMeaning::SHOWN;
    } else {
        const int d2 = m_callBack1 - m_callBack2;
        if (d2 == 1 || d2 == 12)
            NoControl(w, s);
        else if (d2 == 2 || d2 == 13)
            w.m_firstRoundControl[s] = CMeaning::DENIED;
    }
    return EReading::kWorkingMeaning;
}

// The short suit of the Bergen raise, by steps from the ask.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadBergenAskAnswer(CEngineCallInfo& result, const TCall& call,
                                                                    CMeaning& w)
{
    if (!IsBid(call))
        return EReading::kWorkingMeaning;
    Codes(result, MC_SPLINTER, EXPLAIN_SPLINTER_BID);
    TSuit shortSuit = HEARTS;
    if (m_callBack2 == FixedCall("3NT"))
        shortSuit = call == FixedCall("4C") ? CLUBS : call == FixedCall("4D") ? DIAMONDS : SPADES;
    else
        shortSuit = call == FixedCall("3NT") ? CLUBS : call == FixedCall("4C") ? DIAMONDS : HEARTS;
    w.m_lengthRanges[shortSuit].m_max = 1;
    return EReading::kWorkingMeaning;
}

// The keycard queen ask: five of the agreed suit denies the queen, the step
// above it shows her. With no agreed suit nothing is read.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadQueenAskAnswer(CEngineCallInfo& result, const TCall& call,
                                                                   CMeaning& w)
{
    const int agreed = mAgreedSuit();
    if (agreed == NO_SUIT)
        return EReading::kWorkingMeaning;
    const TCall five = BID(5, agreed);
    if (call == five) {
        result.m_meaningCode = MC_OWN_SUIT_REBID;
        w.m_shownStrains[agreed] = true;
        w.m_trumpQueen = CMeaning::DENIED;
    } else if (call == five + 1) {
        result.m_meaningCode = MC_ACE_ASK_ANSWER;
        w.m_trumpQueen = CMeaning::SHOWN;
    }
    return EReading::kWorkingMeaning;
}

// After a specific king answer a new suit asks on; the re-ask's answer at
// the six level shows no more kings than the seat has shown, any other one
// a king more.
CConvrespSnapshot::EReading CConvrespSnapshot::mReadSpecificKingFollowUp(CEngineCallInfo& result, const TCall& call,
                                                                         CMeaning& w)
{
    if (m_callCodeBack2 == MC_SPECIFIC_KING_ANSWER) {
        const TStrain suit = mSuitOf(call);
        if (suit != CMeaning::NO_STRAIN && suit != m_partnerKeycardSuit)
            Codes(result, MC_SPECIFIC_KING_FOLLOW_UP, EXPLAIN_SPECIFIC_KING_FOLLOW_UP);
        return EReading::kWorkingMeaning;
    }
    const TRange& ownKings = m_shownMeanings[m_seat].m_kingCount;
    if (IsBid(call) && BID_LEVEL(call) == 6)
        w.m_kingCount.m_max = ownKings.m_max;
    else
        w.m_kingCount.m_min = ownKings.m_min + 1;
    return EReading::kWorkingMeaning;
}
